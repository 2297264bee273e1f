#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace parlavo {

// Threads started once and kept for many runs: a program that translates
// many short texts (a library's caller) does not pay for starting threads at
// each call. Tasks run in the order given, on whichever thread is free.
class ThreadPool {
 public:
  // Throws std::runtime_error, with every thread it started joined, when
  // the system cannot start `threads` threads.
  explicit ThreadPool(unsigned threads);
  ThreadPool(const ThreadPool&) = delete;
  ThreadPool& operator=(const ThreadPool&) = delete;
  ~ThreadPool();

  // Starts threads until it has `threads`, while others use it. Throws
  // std::runtime_error when the system cannot; those started stay.
  void Grow(unsigned threads);
  void Submit(std::function<void()> task);
  unsigned size() const;

 private:
  void Work();
  void Stop();

  mutable std::mutex mutex_;
  std::condition_variable work_;
  std::deque<std::function<void()>> tasks_;
  bool stopping_ = false;
  std::vector<std::jthread> threads_;  // last: they stop before what they read goes
};

}  // namespace parlavo
