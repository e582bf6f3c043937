#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Orvane {

class Localization;
class Parcel;

// One entry of a dictionary file: the texts of one language, by key, in the file's order.
struct LocalizationSerializableObject {
    std::string language;
    std::vector<std::pair<std::string, std::string>> dic;
};

// The localization module's parser. A dictionary is [{"language": "English", "dic": {"Key": "Text"}}, ...].
class JsonLocallizationHelper {
public:
    // Adds the pairs of the module's language. Warns and gives false for a text that is no dictionary, and at the first
    // key that is refused; the pairs before that one stay.
    static bool ParseData(Localization& localizationManager, std::string_view dictionaryString, const Parcel& userData);
};

}  // namespace Orvane
