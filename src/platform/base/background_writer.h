#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/base/files.h"
#include "platform/base/ordered_map.h"

namespace Orvane {

// Writes files safely on a thread of its own. Of several contents that wait for one file, only the latest is written.
class BackgroundWriter {
public:
    BackgroundWriter() : thread_([this] { Work(); }) {}
    // Writes what still waits.
    ~BackgroundWriter();

    void Write(const std::string& path, std::string bytes, OldFile old = OldFile::KeepAsBackup);
    void WaitUntilIdle();
    // One text for each write that has failed since the last call.
    std::vector<std::string> TakeFailures();

private:
    void Work();

    struct Waiting {
        std::string bytes;
        OldFile old;
    };

    std::mutex mutex_;
    std::condition_variable changed_;
    OrderedMap<std::string, Waiting> waiting_;  // by path
    std::vector<std::string> failures_;
    bool writing_ = false, ending_ = false;
    std::thread thread_;
};

}  // namespace Orvane
