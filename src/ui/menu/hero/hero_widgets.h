#pragma once

#include <string_view>

#include "platform/base/math.h"

// What the hero screen, its cells and its popups draw alike.
namespace Orvane {

class SkeletonGraphic;
class UIBehavior;
struct HeroData;
struct SkillData;

// Where the tutorial's bubble stands while it explains the heroes.
inline constexpr Vector2 kHeroDialoguePlace{0, 1200};
inline constexpr std::string_view kMissingDetailCellError = "MyError: 未能获取组件";

// "heroNameText", and the class's crest on "armsIcon".
void ShowHeroName(const UIBehavior& widgets, const HeroData& hero);
// The name on the quality's plate "heroNameBg", and "qualityText".
void ShowHeroTitle(const UIBehavior& widgets, const HeroData& hero);
// "heroBgSkeleton" and "troopBgSkeleton".
void SetPedestalSkin(const UIBehavior& widgets, std::string_view skin);
// "skillIcon" and "skillDescText".
void ShowSkill(const UIBehavior& widgets, const SkillData& skill, int level = 1);

// Shows the effect for one playing of the animation, from its start.
void PlayEffect(SkeletonGraphic& effect, std::string_view animation);

}  // namespace Orvane
