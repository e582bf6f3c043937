/*
 * Loads a JSON object into values_, answers typed reads from there and then from defaults_, and
 * writes values_ back whole on Save. changed_ tells whether there is anything to write, and
 * fileIsGood_ whether the file on disk may become the backup. The typed setters go through Set,
 * which marks real changes, and numeric reads go through GetNumber.
 */
#include "platform/base/key_value_file.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/base/files.h"
#include "platform/base/log.h"

namespace Orvane {
namespace {

using Json = nlohmann::ordered_json;
using Values = OrderedMap<std::string, KeyValueFile::Value>;

std::optional<Values> ParseValues(std::string_view text) {
    // With exceptions off, bad JSON gives a discarded value, which is no object either. Nulls,
    // arrays and nested objects match none of the tests below and are left out.
    const Json object = Json::parse(text, nullptr, false);
    if (!object.is_object()) return std::nullopt;
    Values values;
    for (const auto& [key, value] : object.items()) {
        if (value.is_boolean()) values.Set(key, value.get<bool>());
        if (value.is_number_integer()) values.Set(key, value.get<std::int64_t>());
        if (value.is_number_float()) values.Set(key, value.get<double>());
        if (value.is_string()) values.Set(key, value.get<std::string>());
    }
    return values;
}

std::optional<Values> ReadValues(const std::string& path) {
    const std::optional<std::string> text = ReadFile(path);
    return text ? ParseValues(*text) : std::nullopt;
}

template <class Number>
Number Saturated(double value) {
    using Limits = std::numeric_limits<Number>;
    // Clamps first, because casting a double that is out of range is undefined: 3e9 as an int
    // gives 2147483647.
    return static_cast<Number>(std::clamp<double>(value, Limits::lowest(), Limits::max()));
}

}  // namespace

KeyValueFile::KeyValueFile(std::string path) : path_(std::move(path)) {
    std::optional<Values> values = ReadValues(path_);
    fileIsGood_ = values.has_value();
    // A missing file gives no warning, and its backup is not read. For an unreadable one, changed_
    // makes the next Save replace it even if nothing is set, and fileIsGood_ stays false so that
    // the bad file does not overwrite the backup.
    if (!fileIsGood_ && FileExists(path_)) {
        values = ReadValues(BackupPath(path_));
        Log::Warning("'{0}' cannot be read; using {1}.", path_, values ? "its backup" : "the defaults");
        changed_ = true;
    }
    if (values) values_ = std::move(*values);
}

bool KeyValueFile::SetDefaults(std::string_view json) {
    std::optional<Values> values = ParseValues(json);
    if (values) defaults_ = std::move(*values);
    return values.has_value();
}

bool KeyValueFile::Save() {
    if (!changed_) return true;
    Json object = Json::object();
    for (const auto& entry : values_) std::visit([&](const auto& value) { object[entry.first] = value; }, entry.second);
    try {
        // Invalid UTF-8 is replaced, as dump would otherwise throw an exception that the catch
        // below does not take.
        Write(path_, object.dump(2, ' ', false, Json::error_handler_t::replace) + '\n',
              fileIsGood_ ? OldFile::KeepAsBackup : OldFile::Drop);
    } catch (const std::system_error& error) {
        Log::Error("Can not save '{0}': {1}", path_, error.what());
        return false;
    }
    // When Write throws, both flags stay as they were and the next Save tries again. KeepUnsaved
    // must not be called from inside Write, because these lines would undo it.
    changed_ = false;
    fileIsGood_ = true;
    return true;
}

void KeyValueFile::Write(const std::string& path, std::string bytes, OldFile old) { WriteFileSafely(path, bytes, old); }

bool KeyValueFile::GetBool(const std::string& key, bool fallback) const {
    const bool* value = std::get_if<bool>(Find(key));
    // A number is true unless it is 0. A string or a missing key gives the fallback, which passes
    // through GetNumber as 1 or 0.
    return value ? *value : GetNumber(key, fallback) != 0;
}

int KeyValueFile::GetInt(const std::string& key, int fallback) const {
    return Saturated<int>(GetNumber(key, fallback));
}

float KeyValueFile::GetFloat(const std::string& key, float fallback) const {
    return Saturated<float>(GetNumber(key, fallback));
}

std::string KeyValueFile::GetString(const std::string& key, std::string fallback) const {
    const std::string* value = std::get_if<std::string>(Find(key));
    return value ? *value : fallback;
}

bool KeyValueFile::Remove(const std::string& key) {
    const bool removed = values_.Remove(key);
    changed_ |= removed;
    return removed;
}

const KeyValueFile::Value* KeyValueFile::Find(const std::string& key) const {
    const Value* value = values_.Find(key);
    return value ? value : defaults_.Find(key);
}

double KeyValueFile::GetNumber(const std::string& key, double fallback) const {
    const Value* value = Find(key);
    if (const auto* whole = std::get_if<std::int64_t>(value)) return static_cast<double>(*whole);
    const double* number = std::get_if<double>(value);
    return number && std::isfinite(*number) ? *number : fallback;
}

void KeyValueFile::Set(const std::string& key, Value value) {
    const Value* old = values_.Find(key);
    // The variant compares kinds too, so an integer 1 set over 1.0 is a change.
    if (old && *old == value) return;
    values_.Set(key, std::move(value));
    changed_ = true;
}

}  // namespace Orvane
