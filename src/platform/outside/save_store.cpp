/*
 * Keeps each save file in memory as a tree of records and writes it out whole through a background
 * writer. Load reads the file afresh and Save changes the tree in memory, reading the file only if
 * it has not been read before. Both go through Read, which falls back to the backup and decides
 * whether the file may be replaced. The folder lock guards all of this: without it Load finds
 * nothing and Save does nothing.
 */
#include "platform/outside/save_store.h"

#include "platform/base/background_writer.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/engine/engine.h"
#include "platform/outside/folder_lock.h"

namespace Orvane {
namespace {

// Nothing unless the file is an object in which the key, if it is there, holds an object.
std::optional<SaveValue> ReadContents(const std::string& path, const std::string& key) {
    const std::optional<std::string> json = ReadFile(path);
    std::optional<SaveValue> contents = json ? SaveValue::FromJson(*json) : std::nullopt;
    if (!contents || contents->kind != SaveValue::Kind::Object) return std::nullopt;
    const SaveValue* record = contents->Find(key);
    if (record && record->kind != SaveValue::Kind::Object) return std::nullopt;
    return contents;
}

// False when the file is still in the way.
bool SetUnreadableAside(const std::string& path) {
    if (!FileExists(path)) return true;
    const std::optional<std::string> aside = SetFileAside(path);
    if (aside)
        Log::Warning("'{0}' is unreadable and was set aside as '{1}'.", path, *aside);
    else
        Log::Warning("'{0}' is unreadable and could not be set aside.", path);
    return aside.has_value();
}

}  // namespace

SaveStore::SaveStore()
    : folder_(Engine::Current().DataFolder()),
      lock_(std::make_unique<FolderLock>(folder_)),
      writer_(std::make_unique<BackgroundWriter>()) {
    Engine& engine = Engine::Current();
    if (lock_->IsHeldByAnother()) engine.Fail(Format("The game is already running on the data folder '{0}'.", folder_));
    engine.On(Phase::Framework).Add(Owner::Forever(), [this](float) { ReportFailures(); });
    engine.onBackground.Add(Owner::Forever(), [this](bool) { Flush(); });
}

SaveStore::~SaveStore() { Flush(); }

std::string SaveStore::PathOf(const std::string& file) const { return folder_ + "/" + file + ".json"; }

std::optional<SaveValue> SaveStore::Load(const std::string& key, const std::string& file) {
    if (lock_->IsHeldByAnother()) return std::nullopt;
    // A write may still be on its way, and reading before it lands would bring back the older
    // contents and put them in files_.
    Flush();
    const std::string path = PathOf(file);
    const SaveValue* record = files_.Set(path, Read(path, key)).contents.Find(key);
    return record ? std::optional(*record) : std::nullopt;
}

void SaveStore::Save(const std::string& key, SaveValue record, const std::string& file) {
    if (lock_->IsHeldByAnother()) return;
    const std::string path = PathOf(file);
    File& stored = files_.Contains(path) ? files_.At(path) : files_.Set(path, Read(path, key));
    // Goes by what Read found: as long as the file could not be moved, saving would destroy what
    // the player might still recover.
    if (!stored.mayBeReplaced) return Log::Error("Can not save '{0}': an unreadable file is in the way.", path);
    // Removes every item with this key, even duplicates from the file, and adds the new one at the
    // end: saving "a" over "a", "b" leaves "b", "a".
    std::erase_if(stored.contents.items, [&](const SaveValue& item) { return item.key == key; });
    stored.contents.Add(key, std::move(record));
    // The text is made here, on the calling thread, so the writer never reads a tree that a later
    // Save is changing.
    writer_->Write(path, stored.contents.ToJson());
}

void SaveStore::Flush() {
    // Waiting comes first, so that a failure of the last write is among those reported.
    writer_->WaitUntilIdle();
    ReportFailures();
}

SaveStore::File SaveStore::Read(const std::string& path, const std::string& key) {
    if (std::optional<SaveValue> contents = ReadContents(path, key)) return {std::move(*contents)};
    const std::string backup = BackupPath(path);
    if (!FileExists(path) && !FileExists(backup)) return {};

    // A backup without its file counts too: that is what a start leaves which set the file aside and never saved.
    File file;
    // True as well when the file is absent and only the backup exists, so a later Save can create
    // it.
    file.mayBeReplaced = SetUnreadableAside(path);
    if (std::optional<SaveValue> contents = ReadContents(backup, key)) {
        Log::Warning("The backup '{0}' was loaded.", backup);
        file.contents = std::move(*contents);
    } else {
        // The result is not needed, because mayBeReplaced concerns the file itself and not its
        // backup.
        SetUnreadableAside(backup);
        Log::Warning("There is no usable backup of '{0}': a new record is started.", path);
    }
    return file;
}

void SaveStore::ReportFailures() {
    for (const std::string& failure : writer_->TakeFailures()) Log::Error(failure);
}

}  // namespace Orvane
