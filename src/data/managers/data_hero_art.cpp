/*
 * Picks the art for a hero's quality or type by building a sprite name from a stem and the
 * enumerator's number. Each picker checks its value first, because an unknown number would name a
 * sprite outside the set. The check also does the logging, so the pickers only choose a fallback.
 */
#include "data/managers/data_hero.h"

#include "core/assets/asset_caches.h"
#include "platform/base/log.h"

namespace Orvane {

namespace {

constexpr std::string_view kPlainFrame = "ui_fight_heroka_epic3";

// Compares only with the two ends, so the enumerators between `first` and `last` must have no
// gaps.
template <class Enum>
bool IsMemberOrLog(Enum value, Enum first, Enum last) {
    if (value >= first && value <= last) return true;
    Log::Error("MyError :错误的品质类型");
    return false;
}

bool IsQuality(HeroQuality quality) { return IsMemberOrLog(quality, HeroQuality::Uncommon, HeroQuality::Myth); }

template <class Number>
const Sprite* Numbered(std::string_view atlas, std::string_view stem, Number number) {
    return SpriteLoadManage::Sprite(atlas, Format("{0}{1}", stem, static_cast<int>(number)));
}

// The fallback frame. HeroQualityBg asks for it in its own atlas, the others take it from
// PublicIcon.
const Sprite* PlainFrame(std::string_view atlas = "PublicIcon") { return SpriteLoadManage::Sprite(atlas, kPlainFrame); }

}  // namespace

const Sprite* DataHero::BattleHeroQualityBg(HeroQuality quality) {
    return IsQuality(quality) ? Numbered("PublicIcon", "ui_fight_heroka_1_", quality) : PlainFrame();
}

const Sprite* DataHero::BattleHeroQualityTitleBg(HeroQuality quality) {
    // Falls back to the lowest quality's title, not to the plain frame.
    return Numbered("PublicIcon", "ui_yxxq_pinzhi_", IsQuality(quality) ? quality : HeroQuality::Uncommon);
}

const Sprite* DataHero::RewardHeroQualityBg(HeroQuality quality) {
    return IsQuality(quality) ? Numbered("6_SettlementForm", "ui_zdjs_jiangli_2_", quality) : PlainFrame();
}

const Sprite* DataHero::HeroQualityBg(HeroQuality quality) {
    return IsQuality(quality) ? Numbered("1_MainForm", "ui_zhuye_ka_1_", quality) : PlainFrame("1_MainForm");
}

const Sprite* DataHero::HeroSlotQualityLight(HeroQuality quality) {
    // This art uses even numbers: quality 2 gives "ui_guang_4".
    return IsQuality(quality) ? Numbered("2_HeroForm", "ui_guang_", 2 * static_cast<int>(quality)) : PlainFrame();
}

const Sprite* DataHero::HeroSlotQualityAvatarBg(HeroType type) {
    if (!IsMemberOrLog(type, HeroType::Melee, HeroType::Mage)) type = HeroType::Melee;
    // The art is numbered one above the enumerator's value.
    return Numbered("Avatar", "ui_touxiang_3_", static_cast<int>(type) + 1);
}

std::string DataHero::HeroSlotQualityBg(HeroQuality quality) {
    // Indexed by quality minus 1, so valid qualities must run from 1 to 5. Quality 2 gives "lan".
    constexpr const char* kSkins[] = {"lv", "lan", "zi", "huang", "hong"};
    return IsQuality(quality) ? kSkins[static_cast<int>(quality) - 1] : "hui";
}

}  // namespace Orvane
