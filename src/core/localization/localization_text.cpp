/*
 * Swaps a label's font and material for those of the same style in another language.
 * SetLocalFontMap indexes the fixed list by font and material; UpdateLocalTextUI builds the same
 * key from what the label wears now, finds its style and takes the current language's row. The
 * index must be filled first, or each label ends in the error for an unknown key.
 */
#include "core/localization/localization_text.h"

#include "core/assets/asset_caches.h"
#include "platform/base/log.h"
#include "platform/base/service.h"
#include "platform/engine/text/font.h"
#include "platform/widgets/label.h"

namespace Orvane {
namespace {

constexpr std::string_view kEnglishFont = "MontserratAlternates-Black-11 SDF";
constexpr std::string_view kChineseFont = "CangErYuMoW04-CN-Min SDF";

std::string FontKey(std::string_view fontName, std::string_view materialName) {
    return Format("{0}-{1}", fontName, materialName);
}

}  // namespace

// Rows with the same number are one style in different languages. The names must match the assets'
// names exactly, as they serve both to recognise a label's look and to fetch the new one.
const std::vector<LocalizationText::LocalFont> LocalizationText::localFontList = {
    {kEnglishFont, "MontserratAlternates-Black-11 Atlas Material", 1, {WordLanguage::English}},
    {kEnglishFont, "MontserratAlternates-Black-11 dark", 2, {WordLanguage::English}},
    {kEnglishFont, "MontserratAlternates-Black-11 NewOutline", 3, {WordLanguage::English}},
    {kEnglishFont, "MontserratAlternates-Black-11 dungeonColor", 4, {WordLanguage::English}},
    {kChineseFont, "CangErYuMoW04-CN-Min SDF default", 1, {WordLanguage::ChineseSimplified}},
    {kChineseFont, "CangErYuMoW04-CN-Min SDF dark", 2, {WordLanguage::ChineseSimplified}},
    {kChineseFont, "CangErYuMoW04-CN-Min SDF dark-2", 3, {WordLanguage::ChineseSimplified}},
    {kChineseFont, "CangErYuMoW04-CN-Min SDF dungeonColor", 4, {WordLanguage::ChineseSimplified}},
};

void LocalizationText::SetLocalFontMap() {
    LocalizationText& self = Service<LocalizationText>();
    for (const LocalFont& row : localFontList) {
        GroupMap& group = self.groups_[row.Group];
        // The maps keep bare pointers. They stay good because the list is constant and a std::map
        // does not move its elements when others are added.
        for (const WordLanguage language : row.language) group[language] = &row;
        self.localFontMap[FontKey(row.fontName, row.MaterialName)] = &group;
    }
}

void LocalizationText::UpdateLocalTextUI(Label* label) {
    if (!label) return Log::Error("The rich-text label reference is missing.");

    const auto& fontMap = Service<LocalizationText>().localFontMap;
    // A material's name can carry the suffix " (Instance)", which the list does not have, so it is
    // cut off before the lookup.
    const std::string key = FontKey(label->GetFont().name, ReplaceAll(label->FontMaterial().name, " (Instance)", ""));
    const auto group = fontMap.find(key);
    if (group == fontMap.end()) return Log::Error("font key invalid. font_key:{0}", key);

    // For example, the English font with its "dark" material leads to group 2, where
    // ChineseSimplified gives "CangErYuMoW04-CN-Min SDF dark".
    const auto row = group->second->find(WordTable::CurrentLanguage());
    if (row == group->second->end()) return;
    label->SetFont(FontLoadManage::GetFont(row->second->fontName));
    label->SetFontMaterial(FontLoadManage::GetFontMaterial(row->second->MaterialName));
}

}  // namespace Orvane
