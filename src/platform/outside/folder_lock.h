#pragma once

#include <string>

namespace Orvane {

// Claims a folder, making it if need be, until this object or its process ends, however it ends.
class FolderLock {
public:
    explicit FolderLock(const std::string& folder);
    FolderLock(const FolderLock&) = delete;
    ~FolderLock();

    // A folder that cannot be opened or locked at all counts as free: that is no reason not to play.
    bool IsHeldByAnother() const { return heldByAnother_; }

private:
    int descriptor_ = -1;
    bool heldByAnother_ = false;
};

}  // namespace Orvane
