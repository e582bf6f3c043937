/*
 * Holds the current language's texts by key and fills them through a parser that is plugged in
 * from outside. ReadData passes the loaded text to ParseData, so both need SetParser to have been
 * called before the text is parsed.
 */
#include "platform/framework/localization.h"

#include "platform/framework/data_reading.h"
#include "platform/framework/framework_exception.h"

namespace Orvane {

std::string_view NameOf(DictionaryLanguage language) {
    switch (language) {
        case DictionaryLanguage::ChineseSimplified: return "ChineseSimplified";
        case DictionaryLanguage::ChineseTraditional: return "ChineseTraditional";
        case DictionaryLanguage::English: return "English";
        default: return "Unspecified";
    }
}

bool Localization::ParseData(std::string_view text, const Parcel& userData) {
    if (!parser_) throw FrameworkException("You must set the dictionary parser first.");
    return parser_(*this, text, userData);
}

void Localization::ReadData(const std::string& assetName, const Parcel& userData) {
    ReadDataAsset<LoadDictionarySuccessEventArgs, LoadDictionaryFailureEventArgs>(
        "dictionary", life_, assetName, 0, userData,
        [this, userData](std::string_view text) { return ParseData(text, userData); });
}

bool Localization::AddRawString(const std::string& key, std::string text) {
    // The first text under a key stays: a dictionary read later can add keys but not replace them.
    if (key.empty() || HasRawString(key)) return false;
    texts_.Set(key, std::move(text));
    return true;
}

std::string Localization::GetString(const std::string& key) const {
    const std::string* text = texts_.Find(key);
    // The pointer is tested, not the text, so a key stored with an empty text gives that empty
    // text, while a missing "Title" gives "[Title]".
    return text ? *text : '[' + key + ']';
}

}  // namespace Orvane
