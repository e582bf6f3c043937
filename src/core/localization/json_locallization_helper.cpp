/*
 * Turns a dictionary text into entries and adds the pairs of the module's current language.
 * ParseData drives it: ReadEntries parses the whole text by way of ReadEntry, and AddPairs then
 * hands the matching pairs to the module. The reading helpers throw on a wrong shape, and
 * ParseData turns that into a warning and false.
 */
#include "core/localization/json_locallization_helper.h"

#include <stdexcept>

#include "platform/base/log.h"
#include "platform/framework/localization.h"
#include "platform/outside/save_value.h"

namespace Orvane {
namespace {

using Kind = SaveValue::Kind;

// Gives back the reference it was passed, so callers can go straight on to .text or .items without
// a copy. The complaint ends up in ParseData's warning.
const SaveValue& Expect(const SaveValue& value, Kind kind, const char* complaint) {
    if (value.kind != kind) throw std::invalid_argument(complaint);
    return value;
}

LocalizationSerializableObject ReadEntry(const SaveValue& value) {
    Expect(value, Kind::Object, "an entry is not an object");
    LocalizationSerializableObject entry;
    // A missing language is accepted and leaves the name empty, whereas a missing dic refuses the
    // whole text.
    if (const SaveValue* language = value.Find("language"))
        entry.language = Expect(*language, Kind::Text, "a language is not a string").text;
    const SaveValue* dic = value.Find("dic");
    if (!dic) throw std::invalid_argument("an entry has no dic");
    for (const SaveValue& pair : Expect(*dic, Kind::Object, "a dic is not an object").items)
        entry.dic.emplace_back(pair.key, Expect(pair, Kind::Text, "a text is not a string").text);
    return entry;
}

std::vector<LocalizationSerializableObject> ReadEntries(std::string_view json) {
    const std::optional<SaveValue> root = SaveValue::FromJson(json);
    if (!root) throw std::invalid_argument("the text is not JSON");
    std::vector<LocalizationSerializableObject> entries;
    for (const SaveValue& item : Expect(*root, Kind::List, "the text is not an array").items)
        entries.push_back(ReadEntry(item));
    return entries;
}

bool AddPairs(Localization& localization, const LocalizationSerializableObject& entry) {
    for (const auto& [key, text] : entry.dic) {
        if (localization.AddRawString(key, text)) continue;
        Log::Warning("Can not add raw string with key '{0}' which may be invalid or duplicate.", key);
        return false;
    }
    return true;
}

}  // namespace

bool JsonLocallizationHelper::ParseData(Localization& localizationManager, std::string_view dictionaryString,
                                        const Parcel& /*userData*/) {
    try {
        const std::string_view language = NameOf(localizationManager.language);
        // ReadEntries is done before the first pair is added, so a malformed entry of another
        // language also refuses the text. With English current, a good English entry followed by a
        // French one without a dic adds nothing.
        for (const LocalizationSerializableObject& entry : ReadEntries(dictionaryString))
            if (entry.language == language && !AddPairs(localizationManager, entry)) return false;
        return true;
    } catch (const std::exception& exception) {
        Log::Warning("Can not parse dictionary data with exception '{0}'.", exception.what());
        return false;
    }
}

}  // namespace Orvane
