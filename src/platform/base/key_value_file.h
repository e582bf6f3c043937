#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "platform/base/files.h"
#include "platform/base/ordered_map.h"

namespace Orvane {

// One flat JSON object of keys and plain values, kept in a file that is written safely. A value of another kind than
// the one asked for reads as the fallback, except that numbers convert.
class KeyValueFile {
public:
    // Reads the file. An unreadable one gives its backup, or nothing, and a warning.
    explicit KeyValueFile(std::string path);
    virtual ~KeyValueFile() = default;

    // The values of this JSON object answer for keys that are not set, and are never saved. False when it is not one.
    bool SetDefaults(std::string_view json);
    // Logs an error and returns false when the file cannot be written. Writes nothing when nothing has changed.
    bool Save();

    bool Has(const std::string& key) const { return Find(key); }
    bool GetBool(const std::string& key, bool fallback = false) const;
    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0) const;
    std::string GetString(const std::string& key, std::string fallback = {}) const;

    void SetBool(const std::string& key, bool value) { Set(key, value); }
    void SetInt(const std::string& key, int value) { Set(key, std::int64_t{value}); }
    void SetFloat(const std::string& key, float value) { Set(key, double{value}); }
    void SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }
    bool Remove(const std::string& key);

    using Value = std::variant<bool, std::int64_t, double, std::string>;

protected:
    // Writes the file as WriteFileSafely does, which is what it does unless a kind of file hands the writing on.
    virtual void Write(const std::string& path, std::string bytes, OldFile old);
    // For a write that was handed on and has failed: the next Save tries again, and treats the old file as before.
    void KeepUnsaved(OldFile old) {
        changed_ = true;
        fileIsGood_ = old == OldFile::KeepAsBackup;
    }

private:
    const Value* Find(const std::string& key) const;
    double GetNumber(const std::string& key, double fallback) const;
    void Set(const std::string& key, Value value);

    std::string path_;
    OrderedMap<std::string, Value> values_, defaults_;
    bool changed_ = false;
    bool fileIsGood_ = false;
};

}  // namespace Orvane
