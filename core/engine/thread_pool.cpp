/*
 * Runs submitted tasks on worker threads whose number can grow but falls only at the end. Submit
 * queues a task under the mutex and wakes one worker; the workers loop in Work, taking from the
 * front. Stop raises a flag that lets them leave once the queue is empty, then joins them.
 */
#include "engine/thread_pool.h"

#include <stdexcept>
#include <string>
#include <system_error>

namespace parlavo {

namespace {

std::runtime_error CannotStart(unsigned threads, const std::system_error& error) {
  return std::runtime_error("cannot start " + std::to_string(threads) + " threads (" + error.what() +
                            "): ask for fewer jobs");
}

}  // namespace

ThreadPool::ThreadPool(unsigned threads) {
  try {
    for (unsigned i = 0; i < threads; ++i) threads_.emplace_back([this] { Work(); });
  } catch (const std::system_error& error) {
    Stop();  // no destructor runs for a pool that was never made
    throw CannotStart(threads, error);
  }
}

void ThreadPool::Grow(unsigned threads) {
  const std::lock_guard lock(mutex_);
  try {
    while (threads_.size() < threads) threads_.emplace_back([this] { Work(); });
  } catch (const std::system_error& error) {
    throw CannotStart(threads, error);
  }
}

unsigned ThreadPool::size() const {
  const std::lock_guard lock(mutex_);
  return static_cast<unsigned>(threads_.size());
}

ThreadPool::~ThreadPool() { Stop(); }

void ThreadPool::Stop() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  work_.notify_all();
  // Each jthread joins as it is destroyed. The mutex must be free by now: a worker needs it to see
  // the flag.
  threads_.clear();
}

void ThreadPool::Submit(std::function<void()> task) {
  {
    const std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
  }
  work_.notify_one();
}

void ThreadPool::Work() {
  for (;;) {
    std::function<void()> task;
    {
      std::unique_lock lock(mutex_);
      work_.wait(lock, [&] { return stopping_ || !tasks_.empty(); });
      // Tasks still queued when stopping are run first; a worker leaves only when none is left.
      if (tasks_.empty()) return;
      task = std::move(tasks_.front());
      tasks_.pop_front();
    }
    // Run without the lock, so other workers can take tasks meanwhile and a task may itself call
    // Submit.
    task();
  }
}

}  // namespace parlavo
