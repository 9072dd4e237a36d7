/*
 * Runs one writer thread that waits for busy_ or ending_ and writes the handed span outside the
 * lock. It then clears busy_ and wakes the waiters. Start, Wait and the destructor first wait for
 * busy_ to clear, so at most one buffer is in flight, and failed_ stays set once any write has
 * failed.
 */
#include "formats/background_writer.h"

#include <unistd.h>

#include <cerrno>

namespace kw {

bool WriteAll(int descriptor, ConstBytes bytes) {
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t count = ::write(descriptor, bytes.data() + written, bytes.size() - written);
    // An EINTR write is retried. A write of zero bytes counts as a failure, so the loop cannot
    // spin forever.
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return false;
    written += static_cast<std::size_t>(count);
  }
  return true;
}

BackgroundWriter::BackgroundWriter(int descriptor) : descriptor_(descriptor), thread_([this] { Run(); }) {}

BackgroundWriter::~BackgroundWriter() {
  {
    std::unique_lock lock(mutex_);
    WaitIdle(lock);
    ending_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

bool BackgroundWriter::Start(ConstBytes bytes) {
  {
    std::unique_lock lock(mutex_);
    WaitIdle(lock);
    if (failed_) return false;
    inFlight_ = bytes;
    busy_ = true;
  }
  changed_.notify_all();
  return true;
}

bool BackgroundWriter::Wait() {
  std::unique_lock lock(mutex_);
  WaitIdle(lock);
  return !failed_;
}

void BackgroundWriter::WaitIdle(std::unique_lock<std::mutex>& lock) {
  changed_.wait(lock, [this] { return !busy_; });
}

void BackgroundWriter::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return busy_ || ending_; });
    // ending_ stops the thread only when nothing is busy; the destructor has already waited for
    // idle before setting it.
    if (!busy_) return;
    const ConstBytes bytes = inFlight_;
    // The lock is dropped during the write so that Start and Wait can be called meanwhile; they
    // block in WaitIdle until it ends.
    lock.unlock();
    const bool written = WriteAll(descriptor_, bytes);
    lock.lock();
    failed_ = failed_ || !written;
    busy_ = false;
    changed_.notify_all();
  }
}

}  // namespace kw
