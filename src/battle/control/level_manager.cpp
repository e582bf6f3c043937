/*
 * Builds the map's background from a preloaded template and closes four poison clouds over it. The
 * free area is not stored anywhere: it is measured from where the clouds stand at that moment.
 * ChangeLevelBg must come first, because the birth markers, the cloud moves and the border all use
 * the background and the cloud pointers that it sets. Markers and moves belong to that background,
 * so a new one starts without them.
 */
#include "battle/control/level_manager.h"

#include "core/assets/asset_caches.h"
#include "core/ui/ui_utility.h"
#include "data/tables/battle_views.h"
#include "platform/base/format.h"
#include "platform/engine/fields.h"
#include "platform/engine/rect_transform.h"
#include "platform/engine/render/sprite_renderer.h"
#include "platform/engine/template.h"
#include "platform/engine/trigger.h"
#include "platform/tween/tween.h"

namespace Orvane {
namespace {

// A template that was not preloaded is an error in the content, so it throws here and the callers
// need no null test.
SceneObject& InstantiatePreloaded(const std::string& name, SceneObject* parent) {
    const Template* prefab = PrefabLoadManage::Prefab(name);
    if (!prefab) throw ContentError(Format("The template '{0}' is not preloaded.", name));
    return prefab->Instantiate(parent);
}

// A cloud is half as deep as the map: at `closed` it reaches the middle, and at three times that only the map's edge.
void Schedule(SceneObject& owner, SceneObject& cloud, Vector2 closed, const MapData& map) {
    const Sequence moves(owner);
    int secondsLeft = map.BattleTime;
    for (std::size_t stage = 0; stage < map.ShrinkTime.size(); ++stage) {
        // ShrinkRatio is the share left free. On a map 60 high `closed` is 15 and the start 45; a
        // ratio of 0.5 gives 30, and the cloud, 30 deep, then has its edge at 15, half of the 30
        // it began with.
        const Vector2 goal = Lerp(closed * 3, closed, Clamp01(1 - map.ShrinkRatio.at(stage)));
        // ShrinkTime counts seconds left, so it must fall from stage to stage. With a BattleTime
        // of 180 and stages at 120 and 60, each move takes 60 seconds.
        moves.Append(Tween::Move(owner, cloud, goal, static_cast<float>(secondsLeft - map.ShrinkTime[stage])));
        secondsLeft = map.ShrinkTime[stage];
    }
}

}  // namespace

ORVANE_COMPONENT(LevelManager);

void LevelManager::Read(Fields& fields) {
    fields.Read("baseCircleNum", _baseCircleNum);
    fields.Read("baseCircleNumFor5Camp", _baseCircleNumFor5Camp);
    fields.Read("heroCircleRadius", _heroCircleRadius);
    fields.Read("unitDiameter", _unitDiameter);
    fields.Read("heroCenterDistance", _heroCenterDistance);
}

void LevelManager::OnCreate() {
    levelBg = &Object().Require("level_bg");
    levelEdge = &Object().Require("level_edge");
    // These three are looked up with Find and may be missing, so their getters can return null.
    ourBase = Object().Find("our_born_point");
    enemyBase = Object().Find("enemy_born_point");
    defaultTargetPoint = Object().Find("default_target_point");
}

void LevelManager::ChangeLevelBg(const std::string& levelMapName) {
    // The old clouds go at once, and the four pointers to them are stale until they are found
    // again below.
    UIUtility::DestroyImmediateContent(*levelBg);
    levelBgGO = &InstantiatePreloaded(levelMapName, levelBg);
    upClouds = FindCloud("up_clouds");
    leftClouds = FindCloud("left_clouds");
    downClouds = FindCloud("down_clouds");
    rightClouds = FindCloud("right_clouds");
}

RectTransform* LevelManager::FindCloud(std::string_view name) const {
    return &levelBgGO->Require("clouds").Require(name).EnsureRectangle();
}

void LevelManager::SetBornBottom(const std::vector<Vector2>& list, const std::string& spriteName) {
    const Sprite* sprite = SpriteLoadManage::Sprite("BattleBg", spriteName);
    for (Vector2 point : list) {
        SceneObject& marker = InstantiatePreloaded("BattleBg/born_bottom", levelBgGO);
        marker.Require<SpriteRenderer>("born_img").SetSprite(sprite);
        marker.SetPosition(point);
    }
}

void LevelManager::SetDrugCloudRule(const MapData& map) {
    // A cloud is placed by its centre. Being half the map deep, it touches the middle when its
    // centre is a quarter of the map away.
    const Vector2 quarter = Vector2{static_cast<float>(map.Size.first), static_cast<float>(map.Size.second)} / 4;
    Schedule(*levelBgGO, upClouds->Object(), {0, quarter.y}, map);
    Schedule(*levelBgGO, leftClouds->Object(), {-quarter.x, 0}, map);
    Schedule(*levelBgGO, downClouds->Object(), {0, -quarter.y}, map);
    Schedule(*levelBgGO, rightClouds->Object(), {quarter.x, 0}, map);
}

// Works because Schedule names the background as owner of its moves; one call stops all four
// clouds.
void LevelManager::StopDrugCloudTween() { Tween::KillAll(levelBgGO); }

// Two clouds are enough, as the left and lower ones mirror them in goal and timing.
Vector2 LevelManager::GetDrugCloudPos() const {
    return {rightClouds->Object().Position().x - rightClouds->Size().x / 2,
            upClouds->Object().Position().y - upClouds->Size().y / 2};
}

// The height of a cloud is half that of the map, so free half-height over cloud height is the free
// share: 15 of 30 gives 0.5.
float LevelManager::GetCurrentdrugRate() const { return GetDrugCloudPos().y / upClouds->Size().y; }

void LevelManager::ChangeLevelEdge(float left, float right, float top, float bottom) {
    // The first corner comes again at the end to close the outline.
    levelEdge->GetOrAdd<EdgeOutline>().points = {
        {left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}};
}

}  // namespace Orvane
