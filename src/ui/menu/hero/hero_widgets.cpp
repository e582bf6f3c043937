/*
 * Draws hero and skill data onto widgets found by name, so screens with quite different layouts
 * can share it as long as they use the same widget names. Nothing is kept between calls.
 */
#include "ui/menu/hero/hero_widgets.h"

#include "core/assets/asset_caches.h"
#include "core/ui/ui_behavior.h"
#include "data/managers/data_hero.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/skeleton_graphic.h"
#include "ui/common/skill_description.h"

namespace Orvane {

void ShowHeroName(const UIBehavior& widgets, const HeroData& hero) {
    widgets.FindRichText("heroNameText")->SetText(hero.Name);
    // The sprite is looked up by the enum value's name with "1" added, so renaming a value needs a
    // matching sprite.
    widgets.FindImage("armsIcon")->sprite = SpriteLoadManage::Sprite("PublicIcon", EnumName(hero.Type) + "1");
}

void ShowHeroTitle(const UIBehavior& widgets, const HeroData& hero) {
    ShowHeroName(widgets, hero);
    widgets.FindRichText("qualityText")->SetText(EnumName(hero.Quality));
    widgets.FindImage("heroNameBg")->sprite = DataHero::BattleHeroQualityTitleBg(hero.Quality);
}

void SetPedestalSkin(const UIBehavior& widgets, std::string_view skin) {
    for (std::string_view name : {"heroBgSkeleton", "troopBgSkeleton"}) widgets.FindSkeletonUI(name)->SetSkin(skin);
}

void ShowSkill(const UIBehavior& widgets, const SkillData& skill, int level) {
    widgets.FindImage("skillIcon")->sprite = SpriteLoadManage::Sprite("PublicIcon", skill.SkillIcon);
    widgets.FindRichText("skillDescText")->SetText(DescribeSkill(skill, level));
}

void PlayEffect(SkeletonGraphic& effect, std::string_view animation) {
    SceneObject& object = effect.Object();
    // Hiding it first also restarts any frame animation that goes with it.
    object.SetActive(false);
    object.SetActive(true);
    // The end of the animation hides the whole object, so playing the effect again takes this
    // method and not Play alone.
    effect.Play(animation).OnComplete(object, [&object](const TrackEntry&) { object.SetActive(false); });
}

}  // namespace Orvane
