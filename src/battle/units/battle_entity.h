#pragma once

#include <string_view>

#include "battle/units/payloads/entity_data_with_level_control.h"
#include "core/entity/entity_logic_ex.h"
#include "core/sound/enum_sound.h"

// The bases of everything that lives on the battle map.
namespace Orvane {

// What stands lower on the map is drawn in front.
inline int SortingOrderAt(Vector2 position) { return static_cast<int>(position.y * -1000); }

// How the battle tells its entities that its pace has changed.
class IPause {
public:
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    // To the battle's speed, leaving the pause as it is.
    virtual void SpeedUp() = 0;

protected:
    ~IPause() = default;
};

// An entity that takes the battle's controller from its payload.
class EntityLogicWithLevelControl : public EntityLogicEx {
public:
    Vector2 Position() const { return Object().Position(); }

protected:
    void OnShow(const Parcel& userData) override;
    // `kind` is what the log calls this entity.
    void ReportWrongPayload(std::string_view kind) const;
    void HideSelf();
    static void PlaySoundAt(EnumSound sound, Vector2 position);

    LevelControl* levelControl = nullptr;
};

// One that follows the battle's pause and speed.
class PausableEntity : public EntityLogicWithLevelControl, public IPause {
public:
    bool IsPause() const { return paused_; }

    void Pause() override;
    void Resume() override;
    void SpeedUp() override;

protected:
    // Runs its animations and tweens at this rate; at 0 they stand still.
    virtual void SetClockRate(float /*rate*/) {}
    void SetPaused(bool paused) { paused_ = paused; }
    float BattleSpeed() const;

private:
    bool paused_ = false;
};

// A pausable entity with a payload of its own kind. With any other it logs an error and does nothing until it is
// hidden. The payload stays readable for the rest of the frame in which the entity is hidden.
template <class OwnData>
class BattleEntity : public PausableEntity {
public:
    OwnData& Data() const { return *data_; }

protected:
    explicit BattleEntity(std::string_view kind) : kind_(kind) {}

    // False once it is hidden, and when it was shown with another payload.
    bool IsRunning() const { return Available() && data_; }

    // It has been shown with its payload. It is not paused, and its clocks are set when this returns.
    virtual void Begin() {}
    // Each frame unless it is paused, with the seconds of battle time.
    virtual void Advance(float /*seconds*/) {}

private:
    void OnShow(const Parcel& userData) final {
        PausableEntity::OnShow(userData);
        data_ = userData.Hold<OwnData>();
        if (!data_) return ReportWrongPayload(kind_);
        SetPaused(false);
        Begin();
        SpeedUp();
    }

    void OnUpdate(float elapseSeconds, float /*realElapseSeconds*/) final {
        if (data_ && !IsPause()) Advance(elapseSeconds * BattleSpeed());
    }

    void OnRecycle() final { data_ = nullptr; }

    Pooled<OwnData> data_;
    std::string_view kind_;
};

}  // namespace Orvane
