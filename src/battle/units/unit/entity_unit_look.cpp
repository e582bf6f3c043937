// What a unit shows: its skeleton, its health bar, its side's circle and its buffs.
#include "battle/control/buff.h"
#include "battle/control/level_control.h"
#include "battle/units/unit/entity_unit_logic_base.h"
#include "core/assets/asset_caches.h"
#include "core/ui/ui_utility.h"
#include "core/util/int_string_utility.h"
#include "data/tables/battle_views.h"
#include "platform/base/format.h"
#include "platform/engine/render/give_way.h"
#include "platform/engine/render/sprite_renderer.h"
#include "platform/engine/template.h"
#include "platform/engine/text/world_text.h"
#include "platform/skeleton/skeleton_renderer.h"

namespace Orvane {
namespace {

// Binds a unit's template parts to fields once, and dresses them anew for each show. FindParts
// must run first: many parts are optional and stay null when the template lacks them, so their
// users test for that. DressUp then puts back whatever an earlier show may have left behind, such
// as colours, icons, flash and ranks. Later calls refresh single parts, and SetHealthPreference
// passes a soldier's change on to its side's main hero, whose bar stands for the army.
constexpr float kFlashSeconds = 0.075f, kFlashAmount = 0.7f;
constexpr float kBuffIconSpacing = 0.5f;
// Above the others' labels and the player's own heroes' marks.
constexpr int kOwnLabelRank = 2;
// The player's ring lies over the other armies' rings where they cross.
constexpr int kOwnRingRaise = 1;

// Rings that a template may carry to show the unit's ranges.
void ScaleRangeRings(const SceneObject& rings, const BattlingUnit& stats, float bodyRadius) {
    // The attack ring leaves out the body radius because CanReach measures from the unit's centre.
    // With a body of 0.5, an attack range of 3 and a search range of 6, the radii are 3 for attack
    // and 6.5 for alert.
    const std::pair<std::string_view, float> radii[] = {{"own_circle", bodyRadius},
                                                        {"atk_circle", stats.AttackRange},
                                                        {"alert_circle", stats.SearchEnemyRange + bodyRadius},
                                                        {"pur_circle", stats.PursuitRange + bodyRadius}};
    // The scale is the diameter, so a radius of 6.5 gives a scale of 13.
    for (const auto& [name, radius] : radii) rings.Require(name).SetLocalScale(2 * radius);
}

void CentreInRow(const SceneObject& row) {
    // Cast before halving, so that an even row is centred too: two icons have their middle at 0.5
    // and stand at -0.25 and 0.25, three stand at -0.5, 0 and 0.5.
    const float middle = static_cast<float>(row.ChildCount() - 1) / 2;
    for (int i = 0; i < row.ChildCount(); ++i)
        row.Child(i).SetLocalPosition({(static_cast<float>(i) - middle) * kBuffIconSpacing, 0});
}

}  // namespace

void EntityUnitLogicBase::FindParts() {
    // Some templates keep their parts below a child of this name; otherwise they hang on the
    // object itself.
    const SceneObject* monsterParts = Object().Find("BaseMonster");
    const SceneObject& parts = monsterParts ? *monsterParts : Object();
    unitSkeleton = &parts.Require<SkeletonRenderer>("unit");
    effects.FindBelow(parts.Require("unit/effect"));
    beHitPoint = &parts.Require("be_hit_point");

    healthPreference = parts.Find("health");
    if (healthPreference) {
        healthText = &healthPreference->Require<WorldText>();
        healthFill = &healthPreference->Require<SpriteRenderer>("health_fill");
        healthWay = healthPreference->Get<GiveWay>();
        // The template's own rank is kept apart, so that DressUp adds to this and not to the sum
        // of an earlier show.
        if (healthWay) healthRank = healthWay->rank;
    }
    ownMark = parts.Find<SpriteRenderer>("own_mark");
    sideCircle = parts.Find("side_circle");
    if (sideCircle) {
        sideCircleRenderer = &sideCircle->Require<SpriteRenderer>("circle_sprite");
        // Kept for the same reason as the label's rank.
        ringOrder = sideCircleRenderer->sortingOrder;
    }
    tempCircles = parts.Find("temp_circles");
    tempTargetV2 = parts.Find("temp_target_v2s");
    buffIcons = parts.Find("buff");
    autoRecoveHealthAni = parts.Find("auto_recovery");
}

void EntityUnitLogicBase::DressUp() {
    effects.HideAll();
    // Also clears isInHit, which ResetState leaves alone; a unit hidden in mid-flash would
    // otherwise come back white.
    SetFlash(false);
    for (SceneObject* part : {buffIcons, sideCircle, autoRecoveHealthAni})
        if (part) part->SetActive(false);
    if (buffIcons) UIUtility::DestroyImmediateContent(*buffIcons);
    if (tempCircles) ScaleRangeRings(*tempCircles, Stats(), ignoreBodyDistance);
    if (sideCircle) {
        sideCircleRenderer->SetSprite(
            SpriteLoadManage::Sprite("UnitAtk", Format("renwudiquan_{0}", sideId_ / kSideIdStep)));
        sideCircleRenderer->color = side_ ? side_->SideColor : kWhite;
    }
    // True only with a side, so the uses of side_ under it need no test of their own.
    const bool own = side_ && !side_->IsAI;
    if (sideCircleRenderer) sideCircleRenderer->sortingOrder = ringOrder + (own ? kOwnRingRaise : 0);
    if (ownMark) {
        ownMark->Object().SetActive(own);
        if (own) ownMark->color = side_->SideColor;
    }
    // Set from the kept rank each time: a template rank of 1 gives 3 for the player's units and 1
    // for others, however often the unit is shown.
    if (healthWay) healthWay->rank = healthRank + (own ? kOwnLabelRank : 0);
    // Shows the present health, so Begin has to set health and maxHealth before it calls DressUp.
    SetHealthPreference();
    DressSkeleton();
}

// A monster's template names its skeleton; heroes and soldiers share their templates.
void EntityUnitLogicBase::DressSkeleton() {
    unitSkeleton->Object().SetLocalScale(Stats().Scale);
    unitSkeleton->Object().SetLocalRotation({});
    unitSkeleton->State().ClearTracks();
    if (!Data().IsMonster) {
        // When no skeleton is found, the renderer keeps the data it has.
        if (const SkeletonData* data = SkeletonLoadManage::Skeleton(Stats().SkeletonName, {}, {}))
            unitSkeleton->SetData(data);
        // Follows SetData because a skin is looked up by name in the skeleton's data. The number
        // is padded to three digits, so 7 becomes 007.
        unitSkeleton->SetSkin(Format("{0:03}", sideId_ / kSideIdStep));
    }
    unitSkeletonAtkSlots.clear();
    // Collects bullet, bullet2, bullet3 and so on, and stops at the first name that is missing:
    // with bullet, bullet2 and bullet4 the list holds two slots. The list is emptied before, since
    // slot numbers belong to one skeleton.
    for (int slot = unitSkeleton->FindSlot("bullet"); slot != SkeletonSlot::kNone;) {
        unitSkeletonAtkSlots.push_back(slot);
        slot = unitSkeleton->FindSlot(Format("bullet{0}", unitSkeletonAtkSlots.size() + 1));
    }
}

void EntityUnitLogicBase::SetFlash(bool on) {
    // CheckAbnormalStateTime ends the flash. At 0.02 seconds a frame, 0.075 falls to 0.055, 0.035,
    // 0.015 and then below zero, so it goes off in the fourth frame. ReceiveDamage does not start
    // it again while it runs, so quick hits cannot keep a unit white.
    isInHit = on;
    inHitLastTime = on ? kFlashSeconds : 0;
    unitSkeleton->material.fillColor = kWhite;
    unitSkeleton->material.fillPhase = on ? kFlashAmount : 0;
}

void EntityUnitLogicBase::SetHealthPreference() {
    if (!side_) return;
    Side& side = *side_;
    if (Data().IsHero && belongToHeroId == side.MainCampId) {
        const BIorF &total = side.GetAllSideCurrentHealth(), &limit = side.GetAllSideMaxHealth();
        ShowHealthBar(total, side.HealthRate());
        // Tested by itself, because ShowHealthBar returns quietly when the unit has no bar.
        if (healthFill) healthFill->color = side.SideColor;
        if (side.IsRobotArmy())
            levelControl->UpdateOffScreenTips(sideId_, Position(), PositionType::Player, static_cast<int>(total),
                                              static_cast<int>(limit));
    } else if (Data().IsMonster) {
        ShowHealthBar(health, GetCurrentHealthRate());
        // DressUp comes here too, so the marker is touched only while the boss is listed among the
        // monsters.
        if (Data().IsBoss && levelControl->dicMonsters.Contains(Id()))
            levelControl->UpdateOffScreenTips(Id(), Position(), PositionType::Boss, static_cast<int>(health));
    } else {
        if (healthPreference) healthPreference->SetActive(false);
        // The main hero's own call takes the first branch when it belongs to the main camp, so
        // this goes one step deep. With the main hero gone, no bar is refreshed.
        if (EntityUnitLogicBase* mainHero = side.MainHero()) mainHero->SetHealthPreference();
    }
    // Takes this hero's own share of health, even when the bar above shows the whole army's.
    if (Data().IsHero && !side.IsAI) levelControl->RefreshHeroUIInfo(belongToHeroId, GetCurrentHealthRate(), 0, 0);
}

void EntityUnitLogicBase::ShowHealthBar(const BIorF& amount, float share) {
    // Text and fill are found only together with the bar, so this one test covers all three.
    if (!healthPreference) return;
    healthPreference->SetActive(true);
    healthText->SetText(IntStringUtility::BigIntegerToString02(amount.bi));
    // Held between 0 and 1, so that a share such as 1.2 does not draw the bar beyond its frame.
    healthFill->Object().SetLocalScale({Clamp01(share), 1});
}

void EntityUnitLogicBase::SetSideCircle(Vector2 offset, float scale) {
    if (!sideCircle) return;
    sideCircle->SetActive(true);
    sideCircle->SetLocalPosition(offset);
    sideCircle->SetLocalScale(scale);
    // Turns the circle the way the unit last went; the heading that ResetState sets, straight up,
    // gives an angle of 0.
    sideCircle->SetLocalAngle(SignedAngle({0, 1}, heading_));
}

void EntityUnitLogicBase::UpdateBuffIcon() {
    if (!buffIcons || !side_) return;
    buffIcons->SetActive(true);
    // The old icons must be gone at once, because CentreInRow counts the children of the row.
    UIUtility::DestroyImmediateContent(*buffIcons);
    const Template* icon = PrefabLoadManage::Prefab("SceneDynamic/buff_icon");
    // Buffs from other sources get no icon, and a missing icon template leaves the row empty.
    for (const std::unique_ptr<Buff>& buff : side_->SideBuffs)
        if (icon && buff->buffSourceType == BuffSourceType::Monster)
            icon->Instantiate(buffIcons).Require<SpriteRenderer>().SetSprite(
                SpriteLoadManage::Sprite("SceneBuffIcon", buff->buffBaseData->BuffIcon));
    CentreInRow(*buffIcons);
}

void EntityUnitLogicBase::ShowGetBuffEffect(int level) {
    using enum EnumPreferenceEffect;
    // Any level other than 1 and 2 shows the yellow effect.
    effects.PreferenceTrigger(level == 2 ? Red_buff : level == 1 ? Blue_buff : Yellow_buff);
}

}  // namespace Orvane
