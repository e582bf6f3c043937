#pragma once

#include <deque>
#include <optional>
#include <string>

#include "battle/control/battle_hud.h"
#include "core/ui/form_params.h"
#include "core/ui/ui_form.h"
#include "platform/base/ordered_map.h"

namespace Orvane {

class Button;
class CameraControl;
class Graphic;
class Image;
class Label;
class SkeletonGraphic;
class Template;
class UIBattleHeroCell;
class UIBattlePlayerPositionCell;
class UIBehavior;
struct CurrentBattleHeroInfo;

// The heads-up display of one battle, opened with a UIBattlingParam. The battle draws on it through BattleHud; it
// answers with events: the skills that the player fires, and the settlement when the match timer runs out. Its timers
// run on frame time, whatever the battle's speed.
class UIBattlingForm final : public UIFormEx, public BattleHud {
public:
    void AddBuff(int buffId) override;
    void AddOffScreenTips(int id, Vector2 worldPos, PositionType positionType, int bloodLimit) override;
    void UpdateOffScreenTips(int id, Vector2 worldPos, PositionType positionType, int currBooldValue,
                             int currbloodLimit) override;
    void RemoveOffScreenTips(int id, PositionType positionType) override;
    void RefreshHero(int troopId, float bloodRatio, float angerNum, float escapeRatio) override;
    void UpdateLeaveDrugArrow(bool isInDrug, Vector2 centerPos) override;
    // Fixes the finishing place, stops the timer and takes away the leave form.
    void ShowBattleResult() override;
    void OpenSettlementForm(BattleType battleType) override;
    void GuideShowArmsSkill() override;
    void GuideShowHeroSkill() override;

    // Shown at once, or after those before it.
    void AddMessage(const std::string& message);

    // The form calls these itself: the first three when it opens, then every second and every frame.
    void InitArmsSkill();
    void InitHeroList();
    void InitOffScreenTipsHero();
    void RefreshBattleTime();
    void RefreshMessage(float elapseSeconds);
    void RefreshArmsSkillTime(float elapseSeconds);

    void Read(Fields& fields) override;

private:
    static constexpr float MessageFadeTime = 1;

    void OnInit(const Parcel& userData) override;
    void OnOpen(const Parcel& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnClose(bool isShutdown, const Parcel& userData) override;

    bool IsGuide() const { return uIBattlingParam->battleType == BattleType::Guide; }
    void FindWidgets(const UIBehavior& widgets);
    void InitPublicInfo();
    void AddHeroCell(int troopId, const CurrentBattleHeroInfo& hero);
    void RefreshJoystick();
    void ShowBattleTime();
    void ShowSurviveNum();
    void ShowMessage(const std::string& message);
    void StopCountDownSound();
    void OpenLeaveForm();
    void CloseLeaveForm();
    void UseArmsSkill();
    void SetArmsSkillShown(bool shown);
    void ShowSkillSeconds(float seconds);
    // From clear to opaque.
    void Reveal(Graphic& graphic, float seconds);

    const Template *buffCell = nullptr, *heroCell = nullptr;
    const Template *infoPositionCell = nullptr, *playerPositionCell = nullptr, *guidePositionCell = nullptr;

    SceneObject *surviveInfo = nullptr, *buffList = nullptr, *offScreenTips = nullptr, *heroList = nullptr;
    Label *battleCountDownText = nullptr, *surviveNumText = nullptr, *messageText = nullptr;
    Label *skillCountDownText = nullptr, *skillNameText = nullptr, *rankText = nullptr, *titleText = nullptr;
    Image *messageBg = nullptr, *skillIcon = nullptr, *coolCountDownMask = nullptr, *durationCountDownMask = nullptr;
    Button *exitBtn = nullptr, *armsSkillBtn = nullptr;
    SkeletonGraphic *clickSkeleton = nullptr, *rankResultSkeleton = nullptr, *leaveDrugArrow = nullptr;
    SceneObject *escapeTextUpright = nullptr, *escapeTextReversed = nullptr;
    SceneObject *handleCircle = nullptr, *handlePoint = nullptr;  // the joystick's ring, and the dot inside it
    float handleCricleRadial = 0;                                 // in the ring's own units

    Ref<CameraControl> cameraControl;
    Pooled<UIBattlingParam> uIBattlingParam;
    std::deque<std::string> messageQueue;
    OrderedMap<int, Ref<SceneObject>> offScreenTipsPublicDic;               // boss, chest and guide markers
    OrderedMap<int, Ref<UIBattlePlayerPositionCell>> offScreenTipsHeroDic;  // by arms id
    OrderedMap<int, Ref<UIBattleHeroCell>> heroListDic;                     // by troop id

    int battleTimer = -1;  // seconds left in the match
    float time = 0;        // since the timer last ticked
    float messageTimer = -1;
    int surviveNum = -1;  // armies alive, the player's included
    float skillCDTime = -1, skillCDTimer = -1;
    float skillDurationTime = -1, skillDurationTimer = -1;  // -1 for a skill that takes no time
    bool isResultShown_ = false;
    bool isBattleEnd = false;  // the settlement form has taken over
    std::optional<int> battleCountDownSoundId, leaveFormId_;
};

}  // namespace Orvane
