#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/base/ordered_map.h"
#include "platform/outside/save_value.h"

namespace Orvane {

class BackgroundWriter;
class FolderLock;

// Keeps records, each an object under a key, in named files of the player's data folder: `Service<SaveStore>()`.
// A kill or a power cut at any moment leaves a file's old contents or its new ones, whole.
class SaveStore {
public:
    // Claims the data folder. When another copy of the game has it, this one fails (Engine::Fail) and the store
    // touches no file.
    SaveStore();
    // Waits for the last write.
    ~SaveStore();

    // Nothing when the file or the key is absent. An unreadable file is set aside and its backup is read, with a
    // warning that says what happened.
    std::optional<SaveValue> Load(const std::string& key, const std::string& file);
    // Takes the record now; the disk is waited for on another thread, so that no frame does. A write that fails is
    // logged as an error and leaves the old file.
    void Save(const std::string& key, SaveValue record, const std::string& file);
    // Returns once all that was saved is on disk, or has been reported as failed. The store does this itself when the
    // game ends or goes to the background.
    void Flush();

    // "player" is <data folder>/player.json.
    std::string PathOf(const std::string& file) const;

private:
    struct File {
        SaveValue contents{SaveValue::Kind::Object};
        bool mayBeReplaced = true;  // false for an unreadable one that could not be set aside
    };

    File Read(const std::string& path, const std::string& key);
    void ReportFailures();

    std::string folder_;
    std::unique_ptr<FolderLock> lock_;
    std::unique_ptr<BackgroundWriter> writer_;
    OrderedMap<std::string, File> files_;  // by path
};

}  // namespace Orvane
