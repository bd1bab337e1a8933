// A worker that runs and is joined at once; an end of input inside it comes back out on the calling thread.
#pragma once

#include <exception>
#include <system_error>
#include <thread>
#include <utility>

// Runs `work` on a thread of its own and waits for it; where no thread can start, runs it here.
template <class Work>
void run_joined(Work&& work) {
  std::exception_ptr failure;
  try {
    std::thread worker([&work, &failure] {
      try {
        work();
      } catch (...) {
        failure = std::current_exception();
      }
    });
    worker.join();
  } catch (const std::system_error&) {
    work();
    return;
  }
  if (failure) std::rethrow_exception(failure);
}
