// Independent jobs run on several threads, their results handed on in the
// jobs' own order: a table of nuclei computed two or more at a time reads,
// byte for byte, as one computed a nucleus after another.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <vector>

namespace medidas {

// What a running job may ask of the run, from its own thread.
class vez {
 public:
  vez(std::size_t indice, const std::atomic<std::size_t>& entregues,
      const std::atomic<std::size_t>& falha)
      : indice_(indice), entregues_(entregues), falha_(falha) {}
  // A job before this one has failed: its result will never be used.
  bool parar() const { return falha_.load() < indice_; }
  // Every job before this one has been handed on: the one a reader waits for.
  bool primeiro() const { return entregues_.load() == indice_; }

 private:
  std::size_t indice_;
  const std::atomic<std::size_t>& entregues_;
  const std::atomic<std::size_t>& falha_;
};

// Runs trabalho(i, v) for every i < memoria.size() on up to fios threads,
// starting the jobs in the order of i, each only while the memory of those
// running plus memoria[i] is at most limite (a job alone always starts), and
// calls entrega(i) on the calling thread, in the order of i, as soon as job i
// and every job before it are done: a job keeps its result where entrega
// finds it (slot i of the caller's vector). When job i throws, entrega runs
// for the jobs before i, no job after i starts, those running are told by
// parar(), every thread is joined, and i's exception is rethrown; an
// exception of entrega likewise ends the run. fios == 1 runs every job on
// the calling thread, one after the other. Precondition: fios >= 1.
void em_ordem(int fios, const std::vector<double>& memoria, double limite,
              const std::function<void(std::size_t, const vez&)>& trabalho,
              const std::function<void(std::size_t)>& entrega);

}  // namespace medidas
