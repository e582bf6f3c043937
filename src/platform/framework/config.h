#pragma once

#include <string>
#include <string_view>

#include "platform/base/ordered_map.h"
#include "platform/framework/parcel.h"

namespace Orvane {

// The balance values, by key. The text form is one `key<TAB>value` a line, with an optional `<TAB>note`; empty lines
// and lines that start with "#" are skipped. Values are converted once, and a lookup allocates nothing.
class Config {
public:
    // Loads and parses the asset, then fires LoadConfigSuccessEventArgs or LoadConfigFailureEventArgs. An asset whose
    // last line has no line break was cut short, and is refused.
    void ReadData(const std::string& assetName, const Parcel& userData = {});
    // False, with a warning, at the first malformed line or repeated key.
    bool ParseData(std::string_view text);
    // False when the key is empty or taken.
    bool AddConfig(std::string_view key, std::string_view value);
    bool RemoveConfig(std::string_view key);

    int Count() const { return entries_.Size(); }
    bool HasConfig(std::string_view key) const { return entries_.Contains(key); }
    // These throw for an unknown key. A value that is not of the kind asked for reads as false or 0; GetInt cuts off a
    // fraction.
    bool GetBool(std::string_view key) const { return At(key).flag; }
    int GetInt(std::string_view key) const { return At(key).whole; }
    float GetFloat(std::string_view key) const { return At(key).number; }
    const std::string& GetString(std::string_view key) const { return At(key).text; }

    bool GetBool(std::string_view key, bool fallback) const { return HasConfig(key) ? GetBool(key) : fallback; }
    int GetInt(std::string_view key, int fallback) const { return HasConfig(key) ? GetInt(key) : fallback; }
    float GetFloat(std::string_view key, float fallback) const { return HasConfig(key) ? GetFloat(key) : fallback; }

private:
    struct Entry {
        std::string key, text;
        bool flag = false;
        int whole = 0;
        float number = 0;
    };

    const Entry& At(std::string_view key) const;

    OrderedMap<std::string_view, std::unique_ptr<Entry>> entries_;  // the keys point into the entries
    std::string readFrom_;  // the assets read, for the message about a key that none of them has
    Lifetime life_;
};

}  // namespace Orvane
