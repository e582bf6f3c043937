#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/base/ordered_map.h"
#include "platform/framework/parcel.h"

namespace Orvane {

// The language of the dictionary and of the resource variant. The word table has a language of its own.
enum class DictionaryLanguage { Unspecified = 0, ChineseSimplified = 8, ChineseTraditional = 9, English = 14 };

// The value's own name: "English".
std::string_view NameOf(DictionaryLanguage language);

// The dictionary of the current language: texts by key.
class Localization {
public:
    // Adds a dictionary text's pairs through AddRawString; false when the text is not fit.
    using Parser = std::function<bool(Localization&, std::string_view text, const Parcel& userData)>;

    DictionaryLanguage language = DictionaryLanguage::English;

    void SetParser(Parser parser) { parser_ = std::move(parser); }
    // Throws when no parser is set.
    bool ParseData(std::string_view text, const Parcel& userData = {});
    // Loads and parses the asset, then fires LoadDictionarySuccessEventArgs or LoadDictionaryFailureEventArgs.
    void ReadData(const std::string& assetName, const Parcel& userData = {});

    int DictionaryCount() const { return texts_.Size(); }
    bool HasRawString(const std::string& key) const { return texts_.Contains(key); }
    // False when the key is empty or taken.
    bool AddRawString(const std::string& key, std::string text);
    // An unknown key stands for itself, in brackets.
    std::string GetString(const std::string& key) const;

private:
    Parser parser_;
    OrderedMap<std::string, std::string> texts_;
    Lifetime life_;
};

}  // namespace Orvane
