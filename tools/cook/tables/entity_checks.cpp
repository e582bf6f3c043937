// What the battle's code asks of the things it puts on the map: the parts it looks up, the animations it plays and the
// beats it acts on. A template lacking one would pass every other check and stop the game in the middle of a battle.
#include <algorithm>
#include <initializer_list>

#include "cook/tables/content_checks.h"
#include "core/assets/asset_utility.h"
#include "core/tables/resource_ids.h"
#include "core/tables/resource_rows.h"
#include "data/tables/battle_rows.h"
#include "data/tables/hero_rows.h"
#include "platform/engine/animator.h"
#include "platform/engine/assets.h"
#include "platform/engine/render/sprite.h"
#include "platform/engine/render/sprite_renderer.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/text/world_text.h"
#include "platform/engine/trigger.h"
#include "platform/skeleton/skeleton_data.h"
#include "platform/skeleton/skeleton_renderer.h"

namespace Orvane::Cook {
namespace {

constexpr int kArmyColours = 12;

// An animation that the code plays; `beat` when the code acts on its "attack" event.
struct Played {
    std::string_view name;
    bool beat = false;
};

// A skeleton below the entity's parts, and what is played on it.
struct Part {
    std::string_view path;
    std::initializer_list<Played> played;
};

const Part kEffectSlots[] = {
    {"unit/effect/stun_effect", {{"touyun"}}},          {"unit/effect/red_buff_effect", {{"buff"}}},
    {"unit/effect/yellow_buff_effect", {{"buff"}}},     {"unit/effect/blue_buff_effect", {{"buff"}}},
    {"unit/effect/normal_hit_effect", {{"effect"}}},    {"unit/effect/skill_4001_effect", {{"affect"}}},
    {"unit/effect/skill_202_effect", {{"effect"}}},     {"unit/effect/recovery_effect", {{"effect"}}},
};

// What a skill's object plays; those that fly or sweep also need their axis.
struct SkillObject {
    EnumEntity entity;
    std::initializer_list<Played> played;
    bool pointed = false;
};

const SkillObject kSkillObjects[] = {
    {EnumEntity::hero_1_skill_1, {{"attack_01"}, {"attack_02"}}, true},
    {EnumEntity::hero_1_skill_3, {{"effect", true}}},
    {EnumEntity::hero_2_skill_3, {}},
    {EnumEntity::hero_3_skill_1, {{"attack"}}, true},
    {EnumEntity::hero_3_skill_3, {{"attack"}}, true},
    {EnumEntity::hero_4_skill_1, {{"effect_01"}, {"effect_02"}}},
    {EnumEntity::hero_4_skill_3, {{"animation"}}, true},
};

const EnumEntity kEffects[] = {EnumEntity::EffectSmoke, EnumEntity::EffectDeathUnit, EnumEntity::EffectSkill0403Hit,
                               EnumEntity::EffectArmySkill};

// The skills that the heroes of these rows wind up, each acting on its beat.
struct HeroSkills {
    int heroId;
    std::initializer_list<Played> played;
};

const HeroSkills kHeroSkills[] = {
    {2, {{"skill_01", true}, {"skill_02", true}}},
    {3, {{"skill_01", true}, {"skill_02", true}}},
    {4, {{"skill_01", true}, {"skill_03", true}}},
};

constexpr std::string_view kNumberWays[] = {"up", "left", "right", "far_left", "far_right"};

void CheckSkeleton(const TableSet& tables, const DataRow& row, const SkeletonData* skeleton, std::string_view what,
                   std::initializer_list<Played> played) {
    for (const Played& animation : played) {
        const SkeletonAnimation* found = skeleton ? skeleton->FindAnimation(animation.name) : nullptr;
        tables.Require(row, found, Format("{0} has no animation '{1}'", what, animation.name));
        const auto isBeat = [](const SkeletonEvent& event) { return event.name == "attack"; };
        tables.Require(row, !animation.beat || std::any_of(found->events.begin(), found->events.end(), isBeat),
                       Format("{0} has no event 'attack' in '{1}'", what, animation.name));
    }
}

// A copy of the entity's template, gone again when the check is over.
class Specimen {
public:
    Specimen(const TableSet& tables, const DREntity& row)
        : tables_(tables),
          row_(row),
          path_(tables.Follow<DRAssetsPath>(row, row.AssetId).AssetPath),
          root_(Instantiate(tables, row, path_)) {}
    ~Specimen() { root_.DestroyNow(); }
    Specimen(const Specimen&) = delete;
    Specimen& operator=(const Specimen&) = delete;

    SceneObject& Root() const { return root_; }

    SceneObject& Object(const SceneObject& below, std::string_view path) const {
        SceneObject* found = below.Find(path);
        tables_.Require(row_, found, Format("{0} has no '{1}'", path_, path));
        return *found;
    }
    template <class T>
    T& Component(const SceneObject& object, std::string_view kind) const {
        T* found = object.Get<T>();
        tables_.Require(row_, found, Format("{0} has no {1} on '{2}'", path_, kind, object.Name()));
        return *found;
    }
    void Skeleton(const SceneObject& below, const Part& part) const {
        const SkeletonRenderer& skeleton = Component<SkeletonRenderer>(Object(below, part.path), "skeleton");
        CheckSkeleton(tables_, row_, skeleton.Data(), Format("{0}: '{1}'", path_, part.path), part.played);
    }

private:
    static SceneObject& Instantiate(const TableSet& tables, const DREntity& row, const std::string& path) {
        tables.Require(row, Assets::Exists(path), "there is no " + path);
        return Assets::Load<Template>(path).Instantiate();
    }

    const TableSet& tables_;
    const DREntity& row_;
    const std::string path_;
    SceneObject& root_;
};

const DREntity& EntityRow(const TableSet& tables, EnumEntity entity) {
    const DREntity* row = tables.Find<DREntity>(static_cast<int>(entity));
    if (!row) tables.Fail(DREntity::kTable, Format("{0} needs row {1}", EnumName(entity), static_cast<int>(entity)));
    return *row;
}

// Which of the parts that a unit may do without each kind must have: a hero may lead its army, whose health it shows
// over a circle of the army's colour with the buffs that monsters gave, and a monster shows its own health.
enum class Shows { Nothing, Health, Army };

// A hero, a soldier or a monster. Only a monster's template brings its own skeleton; the others take theirs from their
// rows, whose checks ask the same of it.
void CheckUnit(const TableSet& tables, const DREntity& row, bool ownSkeleton, Shows shows) {
    const Specimen unit(tables, row);
    unit.Component<CircleTrigger>(unit.Root(), "CircleTrigger");
    const SceneObject* monsterParts = unit.Root().Find("BaseMonster");
    const SceneObject& parts = monsterParts ? *monsterParts : unit.Root();
    if (ownSkeleton)
        unit.Skeleton(parts, {"unit", {{"idle"}, {"move"}, {"attack", true}}});
    else
        unit.Skeleton(parts, {"unit", {}});
    unit.Object(parts, "be_hit_point");
    unit.Component<SpriteRenderer>(unit.Object(parts, "unit/effect/skill_2003_effect"), "SpriteRenderer");
    for (const Part& slot : kEffectSlots) unit.Skeleton(parts, slot);
    if (shows != Shows::Nothing) unit.Object(parts, "health");
    if (shows == Shows::Army) {
        unit.Object(parts, "side_circle");
        unit.Object(parts, "buff");
    }
    if (const SceneObject* bar = parts.Find("health")) {
        unit.Component<WorldText>(*bar, "WorldText");
        unit.Component<SpriteRenderer>(unit.Object(*bar, "health_fill"), "SpriteRenderer");
    }
    if (const SceneObject* circle = parts.Find("side_circle"))
        unit.Component<SpriteRenderer>(unit.Object(*circle, "circle_sprite"), "SpriteRenderer");
    if (const SceneObject* rings = parts.Find("temp_circles"))
        for (std::string_view ring : {"own_circle", "atk_circle", "alert_circle", "pur_circle"}) unit.Object(*rings, ring);
}

void CheckShot(const TableSet& tables, int entityId) {
    const DREntity* row = tables.Find<DREntity>(entityId);
    if (!row) return;  // the row that names it has been refused already
    const Specimen shot(tables, *row);
    shot.Object(shot.Root(), "ballistic_skeleton");
}

void CheckSkillObject(const TableSet& tables, const SkillObject& skill) {
    const Specimen object(tables, EntityRow(tables, skill.entity));
    object.Skeleton(object.Root(), {"skill_skeleton", skill.played});
    if (skill.pointed) {
        object.Object(object.Root(), "start_point");
        object.Object(object.Root(), "end_point");
    }
    if (skill.entity == EnumEntity::hero_1_skill_1) object.Component<BoxTrigger>(object.Root(), "BoxTrigger");
}

void CheckNumber(const TableSet& tables) {
    const Specimen number(tables, EntityRow(tables, EnumEntity::NumberWords));
    Animator& animator = number.Component<Animator>(number.Object(number.Root(), "Animator"), "Animator");
    for (std::string_view way : kNumberWays)
        tables.Require(EntityRow(tables, EnumEntity::NumberWords), animator.Play(way),
                       Format("its Animator has no state '{0}'", way));
    number.Component<WorldText>(number.Object(number.Root(), "Animator/number_text"), "WorldText");
}

// The circle under an army's leader takes the army's colour by name, and a monster's buffs show by one template.
void CheckSideLooks(const TableSet& tables) {
    const DREntity& hero = EntityRow(tables, EnumEntity::BaseHero);
    for (int army = 1; army <= kArmyColours; ++army) {
        const std::string sprite = Format("renwudiquan_{0}", army);
        tables.Require(hero, SpriteAtlas::Named("UnitAtk").Find(sprite),
                       Format("atlas UnitAtk has no sprite '{0}' for the circle of army {1}", sprite, army));
    }
    const std::string icon = AssetUtility::GetPrefabAsset("SceneDynamic/buff_icon");
    tables.Require(hero, Assets::Exists(icon), "there is no " + icon + " for the buff icons");
    SceneObject& copy = Assets::Load<Template>(icon).Instantiate();
    const bool drawn = copy.Get<SpriteRenderer>();
    copy.DestroyNow();
    tables.Require(hero, drawn, icon + " has no SpriteRenderer");
}

}  // namespace

void CheckBattleEntities(const TableSet& tables) {
    CheckUnit(tables, EntityRow(tables, EnumEntity::BaseHero), false, Shows::Army);
    CheckUnit(tables, EntityRow(tables, EnumEntity::BaseUnit), false, Shows::Nothing);
    CheckUnit(tables, EntityRow(tables, EnumEntity::BaseMonster), true, Shows::Health);
    for (const DRNeuts* monster : tables.Rows<DRNeuts>())
        CheckUnit(tables, tables.Follow<DREntity>(*monster, monster->EntityId), true, Shows::Health);

    for (const DRHero* hero : tables.Rows<DRHero>()) {
        CheckShot(tables, hero->BallisticEntityId);
        for (const HeroSkills& skills : kHeroSkills)
            if (hero->Id == skills.heroId)
                CheckSkeleton(tables, *hero, &SkeletonData::Named(hero->HeroSkeleton),
                              Format("skeleton {0}", hero->HeroSkeleton), skills.played);
    }
    for (const DRTroop* troop : tables.Rows<DRTroop>()) CheckShot(tables, troop->BallisticEntityId);

    for (const SkillObject& skill : kSkillObjects) CheckSkillObject(tables, skill);
    for (const EnumEntity effect : kEffects) {
        const Specimen shown(tables, EntityRow(tables, effect));
        shown.Skeleton(shown.Root(), {"effect_skeleton", {{"effect"}}});
    }
    CheckNumber(tables);
    const Specimen pile(tables, EntityRow(tables, EnumEntity::FreeUnit));
    pile.Skeleton(pile.Root(), {"unit", {}});
    CheckSideLooks(tables);
}

}  // namespace Orvane::Cook
