/*
 * Reads settings from tab-separated text and answers lookups by key. ReadData loads an asset and
 * passes its text to ParseData, which hands the key and value of each line to AddConfig. AddConfig
 * stores the string together with its bool, int and float readings, so that At has nothing to
 * parse.
 */
#include "platform/framework/config.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "platform/framework/data_reading.h"
#include "platform/framework/framework_exception.h"

namespace Orvane {
namespace {

// Takes the word in any letter case, such as TRUE, and nothing else: 1 gives false.
bool IsTrue(std::string_view text) {
    constexpr std::string_view kTrue = "true";
    return std::equal(text.begin(), text.end(), kTrue.begin(), kTrue.end(),
                      [](unsigned char given, char wanted) { return std::tolower(given) == wanted; });
}

// Goes through double so that fractions and oversized numbers still give an int: 2.9 becomes 2,
// 3000000000 becomes 2147483647, and text that is no number becomes 0.
int WholePart(std::string_view text) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<double>(ParseNumber<double>(text).value_or(0), Limits::min(), Limits::max()));
}

}  // namespace

void Config::ReadData(const std::string& assetName, const Parcel& userData) {
    readFrom_ += Format("{0}'{1}'", readFrom_.empty() ? "" : ", ", assetName);
    ReadDataAsset<LoadConfigSuccessEventArgs, LoadConfigFailureEventArgs>(
        "config", life_, assetName, 0, userData, [this](std::string_view text) {
            if (!text.empty() && !text.ends_with('\n')) {
                Log::Warning("Can not parse config: its last line has no end, so the file was cut short.");
                return false;
            }
            return ParseData(text);
        });
}

bool Config::ParseData(std::string_view text) {
    for (std::string_view line : Split(text, '\n')) {
        // The emptiness test also keeps front() off an empty line. A # after leading spaces does
        // not make a comment.
        if (Trim(line).empty() || line.front() == '#') continue;
        const std::vector<std::string_view> cells = Split(line, '\t');
        if (cells.size() < 2) {
            Log::Warning("Can not parse config line '{0}': a tab must follow the key.", line);
            return false;
        }
        if (!AddConfig(Trim(cells[0]), Trim(cells[1]))) {
            Log::Warning("Can not add config with key '{0}' which may be invalid or duplicate.", cells[0]);
            // Entries from the lines before this one stay added.
            return false;
        }
    }
    return true;
}

bool Config::AddConfig(std::string_view key, std::string_view value) {
    if (key.empty() || HasConfig(key)) return false;
    auto entry = std::make_unique<Entry>(Entry{std::string(key), std::string(value), IsTrue(value), WholePart(value),
                                               ParseNumber<float>(value).value_or(0)});
    // Views the entry's own string, which stays in place when the pointer moves, whereas the
    // caller's key may not last.
    const std::string_view keptKey = entry->key;
    entries_.Set(keptKey, std::move(entry));
    return true;
}

bool Config::RemoveConfig(std::string_view key) { return entries_.Remove(key); }

const Config::Entry& Config::At(std::string_view key) const {
    const auto* entry = entries_.Find(key);
    if (!entry && readFrom_.empty()) throw FrameworkException("Config name '{0}' is not exist.", key);
    if (!entry) throw FrameworkException("Config name '{0}' is not exist in {1}.", key, readFrom_);
    return **entry;
}

}  // namespace Orvane
