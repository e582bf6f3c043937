/*
 * Takes the battle's controller from the payload when an entity is shown, and turns the battle's
 * pause and speed into one clock rate that subclasses apply through SetClockRate.
 */
#include "battle/units/battle_entity.h"

#include "battle/control/level_control.h"
#include "core/game_entry.h"
#include "core/sound/sound_extension.h"
#include "platform/base/log.h"

namespace Orvane {

void EntityLogicWithLevelControl::OnShow(const Parcel& userData) {
    EntityLogicEx::OnShow(userData);
    if (const auto* payload = userData.As<EntityDataWithLevelControl>())
        levelControl = payload->levelControl;
    else
        Log::Error("Entity data is invalid.");
}

void EntityLogicWithLevelControl::ReportWrongPayload(std::string_view kind) const {
    Log::Error("Entity {0} '{1}' entity data invaild.", kind, Id());
}

// An entity that is no longer available is left alone, so a repeated call has no effect.
void EntityLogicWithLevelControl::HideSelf() {
    if (Available()) levelControl->HideEntity(Id());
}

void EntityLogicWithLevelControl::PlaySoundAt(EnumSound sound, Vector2 position) {
    if (sound != EnumSound::None) SoundExtension::PlaySound(GameEntry::Sound(), sound, position);
}

void PausableEntity::Pause() {
    paused_ = true;
    SetClockRate(0);
}

void PausableEntity::Resume() {
    paused_ = false;
    SpeedUp();
}

void PausableEntity::SpeedUp() { SetClockRate(BattleSpeed()); }

// Until a valid payload has brought a controller, the rate is 1.
float PausableEntity::BattleSpeed() const { return levelControl ? levelControl->speedRate : 1; }

}  // namespace Orvane
