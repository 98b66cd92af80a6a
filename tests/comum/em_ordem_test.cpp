// Jobs on several threads, results in order: what a table computed two
// nuclei at a time relies on.
#include "comum/em_ordem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace medidas {
namespace {

void espera_ms(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// Later jobs finish first (they sleep less), yet every result is handed on
// in the jobs' order, on the calling thread, whatever the count of threads.
TEST(EmOrdem, ResultsInTheJobsOrder) {
  for (const int fios : {1, 2, 3, 8, 20}) {
    const std::vector<double> memoria(12, 1.0);
    const std::thread::id chamador = std::this_thread::get_id();
    std::vector<std::string> r(12);
    std::vector<std::size_t> ordem;
    std::string juntos;
    em_ordem(
        fios, memoria, 100.0,
        [&](std::size_t i, const vez&) {
          espera_ms(static_cast<int>(12 - i));
          r[i] = '<';
          r[i] += std::to_string(i);
          r[i] += '>';
        },
        [&](std::size_t i) {
          EXPECT_EQ(std::this_thread::get_id(), chamador);
          ordem.push_back(i);
          juntos += r[i];
        });
    EXPECT_EQ(juntos, "<0><1><2><3><4><5><6><7><8><9><10><11>") << fios;
    EXPECT_EQ(ordem.size(), 12u) << fios;
  }
}

// The memory of the jobs running at once stays within the limit, and a job
// larger than the limit still runs, alone.
TEST(EmOrdem, MemoryOfTheJobsRunningAtOnce) {
  struct caso {
    std::vector<double> memoria;
    double limite;
    int fios;
    double maior_soma;  // the most the jobs running at once may hold
  };
  const caso casos[] = {
      {{1, 1, 1, 1, 1, 1, 1, 1}, 2.0, 8, 2.0},
      {{1, 1, 1, 1, 1, 1, 1, 1}, 3.0, 2, 2.0},  // the threads bound it first
      {{3, 1, 1, 3, 1}, 2.0, 4, 3.0},           // a 3 alone, the 1s two at a time
      {{5, 5, 5}, 1.0, 3, 5.0},
  };
  for (const caso& c : casos) {
    std::mutex m;
    double em_uso = 0, maior = 0;
    std::size_t feitos = 0;
    em_ordem(
        c.fios, c.memoria, c.limite,
        [&](std::size_t i, const vez&) {
          {
            const std::lock_guard<std::mutex> t(m);
            em_uso += c.memoria[i];
            maior = std::max(maior, em_uso);
          }
          espera_ms(15);
          const std::lock_guard<std::mutex> t(m);
          em_uso -= c.memoria[i];
        },
        [&](std::size_t) { ++feitos; });
    EXPECT_EQ(feitos, c.memoria.size());
    EXPECT_LE(maior, c.maior_soma) << c.limite << " " << c.fios;
  }
}

// A job that throws: the results before it are handed on, none after it,
// the jobs still running are told to stop, and its exception comes out.
TEST(EmOrdem, AFailingJobEndsTheRun) {
  for (const int fios : {1, 2, 4}) {
    std::string juntos;
    std::atomic<int> pararam{0};
    try {
      em_ordem(
          fios, std::vector<double>(10, 1.0), 100.0,
          [&](std::size_t i, const vez& v) {
            if (i == 3) {
              espera_ms(20);
              throw std::runtime_error("núcleo 4 falhou");
            }
            // A job after the failure runs until it is told to stop.
            if (i > 3) {
              while (!v.parar()) espera_ms(1);
              ++pararam;
              throw std::logic_error("parou");
            }
          },
          [&](std::size_t i) { juntos += std::to_string(i); });
      ADD_FAILURE() << "no exception with " << fios << " threads";
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "núcleo 4 falhou");
    }
    EXPECT_EQ(juntos, "012") << fios;
    // Every job after 3 that started was running when 3 failed: fios - 1 at most.
    EXPECT_LE(pararam.load(), fios - 1) << fios;
  }
}

// An exception of the delivery (a reader gone, a full disk) ends the run too,
// with every thread joined.
TEST(EmOrdem, AFailingDeliveryEndsTheRun) {
  std::atomic<int> comecados{0};
  EXPECT_THROW(em_ordem(
                   3, std::vector<double>(50, 1.0), 100.0,
                   [&](std::size_t, const vez& v) {
                     ++comecados;
                     for (int k = 0; k < 50 && !v.parar(); ++k) espera_ms(1);
                   },
                   [](std::size_t i) {
                     if (i == 1) throw std::runtime_error("escrita falhou");
                   }),
               std::runtime_error);
  EXPECT_LT(comecados.load(), 50);
}

// primeiro() holds for the job whose turn it is: jobs that wait for their
// turn still finish, in order, on every count of threads.
TEST(EmOrdem, TheJobWhoseTurnItIs) {
  for (const int fios : {1, 2, 5}) {
    std::mutex m;
    std::vector<std::size_t> terminados;
    em_ordem(
        fios, std::vector<double>(8, 1.0), 100.0,
        [&](std::size_t i, const vez& v) {
          while (!v.primeiro()) espera_ms(1);
          const std::lock_guard<std::mutex> t(m);
          terminados.push_back(i);
        },
        [](std::size_t) {});
    EXPECT_EQ(terminados, (std::vector<std::size_t>{0, 1, 2, 3, 4, 5, 6, 7})) << fios;
  }
}

}  // namespace
}  // namespace medidas
