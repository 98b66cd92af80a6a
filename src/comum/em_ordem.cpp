#include "comum/em_ordem.h"

#include <algorithm>
#include <cassert>
#include <condition_variable>
#include <exception>
#include <limits>
#include <mutex>
#include <thread>

namespace medidas {

namespace {

constexpr std::size_t nenhuma = std::numeric_limits<std::size_t>::max();

// The run's state, under one lock; entregues and falha are also read
// without it, by the jobs' questions.
struct estado {
  std::mutex m;
  std::condition_variable mudou;
  std::vector<char> feitos;
  std::vector<std::exception_ptr> erros;
  std::size_t proximo = 0;  // the next job to start
  int rodando = 0;
  double em_uso = 0.0;
  std::atomic<std::size_t> entregues{0};
  std::atomic<std::size_t> falha{nenhuma};  // the first job that threw, or the caller's stop
};

void trabalhador(estado& e, const std::vector<double>& memoria, double limite,
                 const std::function<void(std::size_t, const vez&)>& trabalho) {
  const std::size_t n = memoria.size();
  std::unique_lock<std::mutex> trava(e.m);
  for (;;) {
    // The next job in order, once the memory allows it: jobs never start
    // out of order, so a job that waits for memory holds back the others.
    e.mudou.wait(trava, [&] {
      return e.proximo >= n || e.falha.load() <= e.proximo || e.rodando == 0 ||
             e.em_uso + memoria[e.proximo] <= limite;
    });
    if (e.proximo >= n || e.falha.load() <= e.proximo) return;
    const std::size_t i = e.proximo++;
    ++e.rodando;
    e.em_uso += memoria[i];
    trava.unlock();
    std::exception_ptr x;
    try {
      trabalho(i, vez(i, e.entregues, e.falha));
    } catch (...) {
      x = std::current_exception();
    }
    trava.lock();
    --e.rodando;
    e.em_uso -= memoria[i];
    if (x) {
      e.erros[i] = x;
      if (i < e.falha.load()) e.falha.store(i);
    } else {
      e.feitos[i] = 1;
    }
    e.mudou.notify_all();
  }
}

}  // namespace

void em_ordem(int fios, const std::vector<double>& memoria, double limite,
              const std::function<void(std::size_t, const vez&)>& trabalho,
              const std::function<void(std::size_t)>& entrega) {
  assert(fios >= 1);
  const std::size_t n = memoria.size();
  if (fios == 1 || n <= 1) {
    const std::atomic<std::size_t> sem_falha{nenhuma};
    for (std::size_t i = 0; i < n; ++i) {
      const std::atomic<std::size_t> entregues{i};
      trabalho(i, vez(i, entregues, sem_falha));
      entrega(i);
    }
    return;
  }
  estado e;
  e.feitos.assign(n, 0);
  e.erros.resize(n);
  std::vector<std::thread> fs;
  const std::size_t quantos = std::min<std::size_t>(static_cast<std::size_t>(fios), n);
  // Stops every job not yet handed on and waits for the threads: a thread
  // still running when its std::thread is destroyed would end the program.
  const auto encerra = [&](std::size_t desde) {
    {
      const std::lock_guard<std::mutex> t(e.m);
      if (desde < e.falha.load()) e.falha.store(desde);
      e.mudou.notify_all();
    }
    for (std::thread& f : fs) f.join();
    fs.clear();
  };
  try {
    for (std::size_t k = 0; k < quantos; ++k)
      fs.emplace_back(trabalhador, std::ref(e), std::cref(memoria), limite, std::cref(trabalho));
    for (std::size_t i = 0; i < n; ++i) {
      {
        std::unique_lock<std::mutex> trava(e.m);
        e.mudou.wait(trava, [&] { return e.feitos[i] != 0 || e.erros[i] != nullptr; });
        if (e.erros[i]) {
          const std::exception_ptr x = e.erros[i];
          trava.unlock();
          encerra(i);
          std::rethrow_exception(x);
        }
      }
      entrega(i);
      e.entregues.store(i + 1);
    }
  } catch (...) {
    if (!fs.empty()) encerra(0);
    throw;
  }
  encerra(n);
}

}  // namespace medidas
