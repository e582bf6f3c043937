/*
 * Queues file contents by path and writes them on one worker thread. The mutex guards the queue,
 * the failures and both flags, and one condition variable announces each change to the worker and
 * to those who wait for it.
 */
#include "platform/base/background_writer.h"

#include "platform/base/files.h"
#include "platform/base/format.h"

namespace Orvane {

BackgroundWriter::~BackgroundWriter() {
    {
        const std::lock_guard lock(mutex_);
        ending_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void BackgroundWriter::Write(const std::string& path, std::string bytes, OldFile old) {
    const std::lock_guard lock(mutex_);
    waiting_.Set(path, {std::move(bytes), old});
    changed_.notify_all();
}

void BackgroundWriter::WaitUntilIdle() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return waiting_.IsEmpty() && !writing_; });
}

std::vector<std::string> BackgroundWriter::TakeFailures() {
    const std::lock_guard lock(mutex_);
    return std::exchange(failures_, {});
}

void BackgroundWriter::Work() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return !waiting_.IsEmpty() || ending_; });
        // Reached with an empty queue only when ending, so whatever waits is written before the
        // thread stops.
        if (waiting_.IsEmpty()) return;
        const std::string path = waiting_.begin()->first;
        const Waiting next = std::move(waiting_.At(path));
        waiting_.Remove(path);
        // Set before the lock is released; otherwise WaitUntilIdle could see an empty queue and
        // return during the write. A Write to the same path meanwhile queues a new entry.
        writing_ = true;
        lock.unlock();

        std::string failure;
        try {
            WriteFileSafely(path, next.bytes, next.old);
        } catch (const std::exception& error) {
            failure = Format("Can not save '{0}': {1}", path, error.what());
        }

        lock.lock();
        if (!failure.empty()) failures_.push_back(std::move(failure));
        writing_ = false;
        changed_.notify_all();
    }
}

}  // namespace Orvane
