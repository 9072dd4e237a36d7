// Writes a file's buffers on a thread of its own, one buffer at a time, so
// that a conversion fills its next buffer while the last one is copied into
// the file system's cache: on a machine with a second core the conversion
// no longer waits for that copy.
#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

#include "formats/byte_fields.h"

namespace kw {

// Writes all of `bytes` to the descriptor, again after an interruption;
// false on an error or a write that takes nothing.
bool WriteAll(int descriptor, ConstBytes bytes);

class BackgroundWriter {
 public:
  explicit BackgroundWriter(int descriptor);
  // Waits for the write in flight and ends the thread.
  ~BackgroundWriter();
  BackgroundWriter(const BackgroundWriter&) = delete;
  BackgroundWriter& operator=(const BackgroundWriter&) = delete;

  // Waits for the write in flight, then hands `bytes` to the thread. They
  // must stay as they are until the next Start or Wait has returned. False,
  // and nothing handed over, when an earlier write has failed.
  bool Start(ConstBytes bytes);
  // Waits until nothing is in flight; false when any write has failed.
  bool Wait();

 private:
  void Run();
  // With the lock held: waits until the write in flight has ended.
  void WaitIdle(std::unique_lock<std::mutex>& lock);

  const int descriptor_;
  std::mutex mutex_;
  std::condition_variable changed_;
  ConstBytes inFlight_;
  bool busy_ = false;
  bool failed_ = false;
  bool ending_ = false;
  std::thread thread_;  // last: starts once everything above is set
};

}  // namespace kw
