/*
 * Gives the cook steps their access to disk: names become paths below the content or build folder,
 * and files are read, listed and replaced whole. Write leaves equal files alone, while IfChanged
 * goes further and skips the work itself, by keeping a fingerprint of the inputs in a ledger.
 * Kitchen holds just two paths and its methods change neither, so parallel jobs can share one.
 */
#include "cook/kitchen.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/base/files.h"
#include "platform/base/format.h"
#include "platform/engine/assets.h"

namespace Orvane::Cook {
namespace {

namespace fs = std::filesystem;

// Sixteen hex digits, padded with zeros, which serve both as the name of a ledger entry and as its
// content.
std::string Fingerprint(std::string_view bytes) { return Format("{0:016x}", std::hash<std::string_view>{}(bytes)); }

}  // namespace

Kitchen::Kitchen(std::string contentFolder, std::string buildFolder)
    : contentFolder_(std::move(contentFolder)), buildFolder_(std::move(buildFolder)) {}

std::string Kitchen::SourcePath(std::string_view source) const { return Format("{0}/{1}", contentFolder_, source); }

std::vector<std::string> Kitchen::Sources(std::string_view folder, std::string_view extension) const {
    std::vector<std::string> sources;
    // The directory iterator would throw on a folder that is not there.
    if (!fs::is_directory(SourcePath(folder))) return sources;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(SourcePath(folder)))
        if (entry.is_regular_file() && entry.path().string().ends_with(extension))
            sources.push_back(entry.path().lexically_relative(contentFolder_));
    // Directories are listed in no particular order; sorting makes each run cook in the same one.
    std::sort(sources.begin(), sources.end());
    return sources;
}

std::string Kitchen::Read(std::string_view source) const {
    std::optional<std::string> bytes = ReadFile(SourcePath(source));
    if (!bytes) throw ContentError(Format("content/{0}: the file is missing or cannot be read", source));
    return std::move(*bytes);
}

DataNode Kitchen::ReadYaml(std::string_view source) const {
    return ParseYaml(Read(source), Format("content/{0}", source));
}

void Kitchen::Write(std::string_view asset, std::string_view bytes) const {
    const std::string path = AssetPath(asset);
    // An unreadable or absent file gives an empty optional, which differs from any bytes, so even
    // an empty asset gets written.
    if (ReadFile(path) != bytes) WriteFile(path, bytes);
}

std::string Kitchen::AssetPath(std::string_view asset) const {
    return Format("{0}/{1}{2}", buildFolder_, Assets::kRoot, asset);
}

std::string Kitchen::ScratchPath(std::string_view name) const {
    return Format("{0}/cook-scratch/{1}", buildFolder_, name);
}

void Kitchen::IfChanged(const std::string& product, std::string_view inputs, const std::function<void()>& cook) const {
    const std::string entry = Format("{0}/cook-ledger/{1}", buildFolder_, Fingerprint(product));
    const std::string fingerprint = Fingerprint(inputs);
    if (FileExists(product) && ReadFile(entry) == fingerprint) return;
    // The entry goes before the work starts. Say inputs A were cooked, then B failed halfway and A
    // came back: the old entry would match and the half-made product of B would pass as up to
    // date.
    fs::remove(entry);
    cook();
    WriteFile(entry, fingerprint);
}

std::string NameBelow(std::string_view folder, std::string_view source) {
    return fs::path(source).lexically_relative(folder).replace_extension();
}

void WriteFile(const std::string& path, std::string_view bytes) {
    fs::create_directories(fs::absolute(path).parent_path());
    // Written beside the target and renamed over it, so that a run cut short never leaves half a
    // file under the real name.
    const std::string next = path + ".new";
    std::ofstream file(next, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    // Closing flushes what is still buffered, so a full disk shows in the check below.
    file.close();
    if (!file) throw std::runtime_error(path + ": the file cannot be written");
    fs::rename(next, path);
}

void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& job) {
    // One slot for each job, so threads record failures without a lock. A failure does not stop
    // the other jobs.
    std::vector<std::exception_ptr> failures(count);
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t i; (i = next++) < count;) {
            try {
                job(i);
            } catch (...) {
                failures[i] = std::current_exception();
            }
        }
    };
    std::vector<std::thread> workers;
    // The calling thread works too: 3 jobs on 8 cores start 2 threads. When the number of cores is
    // reported as 0, none start and this thread does everything.
    while (workers.size() + 1 < std::min<std::size_t>(count, std::thread::hardware_concurrency()))
        workers.emplace_back(work);
    work();
    // The workers use the locals above by reference, so all must have ended before the failures
    // are read or thrown.
    for (std::thread& worker : workers) worker.join();
    for (const std::exception_ptr& failure : failures)
        if (failure) std::rethrow_exception(failure);
}

}  // namespace Orvane::Cook
