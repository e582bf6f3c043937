/*
 * Builds each new file under a temporary name beside the target, flushes it, and renames it over
 * the target once the old file has been linked or copied to its backup name. Failures before that
 * rename throw std::system_error; reading and setting aside report theirs as an empty result. The
 * temporary names are fixed, so two writes to one path must not overlap.
 */
#include "platform/base/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "platform/base/format.h"

namespace Orvane {
namespace {

namespace fs = std::filesystem;

// Must come straight after the failing call, since a later one could change errno.
[[noreturn]] void ThrowLastError(const std::string& path) {
    throw std::system_error(errno, std::generic_category(), path);
}

class Descriptor {
public:
    Descriptor(const std::string& path, int flags) : number_(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (IsOpen()) close(number_);
    }

    bool IsOpen() const { return number_ >= 0; }
    int Number() const { return number_; }

private:
    int number_;
};

void WriteAndFlush(const std::string& path, std::string_view bytes) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file.IsOpen()) ThrowLastError(path);
    // A write may take only part of the bytes, so the rest goes round again; an interrupted one
    // has taken none and is repeated.
    while (!bytes.empty()) {
        const ssize_t written = write(file.Number(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) ThrowLastError(path);
        if (written > 0) bytes.remove_prefix(written);
    }
    if (fsync(file.Number()) != 0) ThrowLastError(path);
}

// The file keeps its own name throughout, and the backup is replaced in one step.
void BackUp(const std::string& path) {
    const std::string next = BackupPath(path) + ".new";
    std::error_code error;
    // A leftover from an interrupted backup would make create_hard_link fail, so it goes first.
    fs::remove(next, error);
    fs::create_hard_link(path, next, error);
    // Reached where hard links do not work, but also when there is no old file; ReadFile then
    // gives nothing and there is nothing to back up.
    if (error) {
        const std::optional<std::string> bytes = ReadFile(path);
        if (!bytes) return;
        WriteAndFlush(next, *bytes);
    }
    fs::rename(next, BackupPath(path), error);
    // Renaming a file onto another name of itself leaves both names.
    fs::remove(next, error);
}

}  // namespace

bool FileExists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

std::optional<std::string> ReadFile(const std::string& path) {
    const Descriptor file(path, O_RDONLY);
    if (!file.IsOpen()) return std::nullopt;
    std::string bytes;
    std::error_code error;
    if (const auto size = fs::file_size(path, error); !error) bytes.reserve(size);
    char buffer[1 << 16];
    for (;;) {
        const ssize_t count = read(file.Number(), buffer, sizeof buffer);
        if (count == 0) return bytes;
        if (count < 0 && errno != EINTR) return std::nullopt;
        if (count > 0) bytes.append(buffer, count);
    }
}

void WriteFileSafely(const std::string& path, std::string_view bytes, OldFile old) {
    // A bare file name has no parent folder until it is made absolute.
    const fs::path folder = fs::absolute(path).parent_path();
    fs::create_directories(folder);
    const std::string next = path + ".new";
    try {
        WriteAndFlush(next, bytes);
        // The backup comes before the rename, while `path` still names the old contents.
        if (old == OldFile::KeepAsBackup) BackUp(path);
        fs::rename(next, path);
    } catch (const std::system_error&) {
        unlink(next.c_str());
        throw;
    }
    // The rename itself is only on disk once the folder is.
    if (const Descriptor entries(folder, O_RDONLY | O_DIRECTORY); entries.IsOpen()) fsync(entries.Number());
}

std::optional<std::string> SetFileAside(const std::string& path) {
    std::string aside;
    for (int number = 1; aside.empty() || FileExists(aside); ++number)
        aside = Format("{0}.unreadable-{1}", path, number);
    std::error_code error;
    fs::rename(path, aside, error);
    return error ? std::nullopt : std::optional(aside);
}

bool StaysInsideFolder(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    if (path.find('\\') != path.npos || path.find('\0') != path.npos) return false;
    // Only a whole piece counts: a/../b is refused, while a..b passes.
    for (std::string_view piece : Split(path, '/'))
        if (piece == "..") return false;
    return true;
}

}  // namespace Orvane
