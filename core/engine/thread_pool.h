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

  void Submit(std::function<void()> task);
  unsigned size() const { return static_cast<unsigned>(threads_.size()); }

 private:
  void Work();
  void Stop();

  std::mutex mutex_;
  std::condition_variable work_;
  std::deque<std::function<void()>> tasks_;
  bool stopping_ = false;
  std::vector<std::jthread> threads_;  // last: they stop before what they read goes
};

}  // namespace parlavo
