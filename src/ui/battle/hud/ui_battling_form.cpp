// The HUD's life from opening to closing, and what it does by itself: the match timer, the joystick and the messages.
#include "ui/battle/hud/ui_battling_form.h"

#include "battle/control/battle_base_data.h"
#include "battle/control/camera_control.h"
#include "core/events/battle_events.h"
#include "core/events/menu_events.h"
#include "core/sound/sound_extension.h"
#include "core/ui/ui_extension.h"
#include "core/ui/ui_utility.h"
#include "data/player/data_player.h"
#include "data/tables/battle_views.h"
#include "data/tables/hero_views.h"
#include "platform/engine/fields.h"
#include "platform/engine/render/camera.h"
#include "platform/framework/form_module.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/skeleton_graphic.h"
#include "ui/battle/hud/position_cells.h"
#include "ui/battle/hud/ui_battle_hero_cell.h"
#include "ui/common/feedback.h"
#include "ui/common/form_param.h"

namespace Orvane {

ORVANE_COMPONENT(UIBattlingForm);

namespace {
constexpr int kLastSeconds = 20;
// A pulse is shorter than the second between two ticks, so it normally ends before the next
// begins.
constexpr float kPulseScale = 2.5f, kPulseSeconds = 0.8f;
constexpr float kRankFadeOutSeconds = 0.5f;
}  // namespace

void UIBattlingForm::Read(Fields& fields) {
    fields.Require("buffCell", buffCell);
    fields.Require("heroCell", heroCell);
    fields.Require("infoPositionCell", infoPositionCell);
    fields.Require("playerPositionCell", playerPositionCell);
    fields.Require("guidePositionCell", guidePositionCell);
}

void UIBattlingForm::OnInit(const Parcel& userData) {
    UIFormEx::OnInit(userData);
    FindWidgets(Object().Require<UIBehavior>());
    // Half the ring's width is its radius, the farthest that RefreshJoystick lets the dot go.
    handleCricleRadial = handleCircle->Rectangle()->Size().x / 2;
}

void UIBattlingForm::FindWidgets(const UIBehavior& widgets) {
    surviveInfo = widgets.FindObject("surviveInfo");
    battleCountDownText = widgets.FindRichText("battleCountDownText");
    surviveNumText = widgets.FindRichText("surviveNumText");
    messageText = widgets.FindRichText("messageText");
    skillCountDownText = widgets.FindRichText("skillCountDownText");
    skillNameText = widgets.FindRichText("skillNameText");
    rankText = widgets.FindRichText("rankText");
    titleText = widgets.FindRichText("titleText");
    buffList = widgets.FindObject("buffList");
    offScreenTips = widgets.FindObject("offScreenTips");
    heroList = widgets.FindObject("heroList");
    messageBg = widgets.FindImage("messageBg");
    skillIcon = widgets.FindImage("skillIcon");
    coolCountDownMask = widgets.FindImage("coolCountDownMask");
    durationCountDownMask = widgets.FindImage("durationCountDownMask");
    exitBtn = widgets.FindButton("exitBtn");
    armsSkillBtn = widgets.FindButton("armsSkillBtn");
    clickSkeleton = widgets.FindSkeletonUI("clickSkeleton");
    rankResultSkeleton = widgets.FindSkeletonUI("rankResultSkeleton");
    leaveDrugArrow = widgets.FindSkeletonUI("leave_drug_arrow");
    escapeTextUpright = widgets.FindObject("escape_text_upright");
    escapeTextReversed = widgets.FindObject("escape_text_reversed");
    handleCircle = widgets.FindObject("handle_circle");
    handlePoint = widgets.FindObject("handle_point");
}

void UIBattlingForm::OnOpen(const Parcel& userData) {
    UIFormEx::OnOpen(userData);
    uIBattlingParam = ParamOrClose<UIBattlingParam>(*this, userData);
    // Everything below reads the parameters, so without them nothing is set up.
    if (!uIBattlingParam) return;
    cameraControl = Camera::Main()->Object().Get<CameraControl>();

    InitPublicInfo();
    InitArmsSkill();
    InitHeroList();
    InitOffScreenTipsHero();
    OnTap(*exitBtn, this, &UIBattlingForm::OpenLeaveForm);
    OnTap(*armsSkillBtn, this, &UIBattlingForm::UseArmsSkill);

    // Sent only after the cells exist and the buttons are wired, so that a listener receives a HUD
    // it can draw on at once.
    GameEntry::Event().Fire<UIBattleFormOpenedEventArgs>(this);
    GameEntry::Event().Fire<UIFormOpenedEventArgs>(EnumUIForm::UIBattlingForm);
    Subscribe<BattleStateChangedEventArgs>([this](const BattleStateChangedEventArgs& change) {
        // Only the step from Settlement to Stop closes the HUD; reaching Stop from another state
        // leaves it open.
        if (change.StateBeforeChange == BattleState::Settlement && change.StateAfterChange == BattleState::Stop)
            Close();
    });
    SoundExtension::PlayMusic(GameEntry::Sound(), EnumSound::BattleBGM);
    PlayUiSound(EnumSound::Sound_UI_Start);
}

// Puts the form back to its starting state, because a form opened again would still carry the red
// colour, the timers and the flags of the match before.
void UIBattlingForm::InitPublicInfo() {
    isResultShown_ = isBattleEnd = false;
    time = 0;
    messageTimer = -1;
    battleTimer = uIBattlingParam->mapData->BattleTime;
    surviveNum = uIBattlingParam->mapData->Player;
    battleCountDownText->color = kWhite;
    battleCountDownText->Object().SetLocalScale(1);
    ShowBattleTime();
    ShowSurviveNum();

    // At -1 RefreshBattleTime returns at once, so a guide battle never runs out of time. The
    // number already written to the text does not matter, as the text is hidden below.
    if (IsGuide()) battleTimer = -1;
    exitBtn->interactable = true;
    // The timer's parent is the plate that it stands on.
    for (SceneObject* matchOnly :
         {surviveInfo, &exitBtn->Object(), &battleCountDownText->Object(), battleCountDownText->Object().Parent()})
        matchOnly->SetActive(!IsGuide());
    for (SceneObject* later : {&messageBg->Object(), buffList, &leaveDrugArrow->Object(), &rankResultSkeleton->Object(),
                               &titleText->Object(), handleCircle})
        later->SetActive(false);
    rankText->SetText("");
    Tween::Fade(this, *rankText, 0, kRankFadeOutSeconds);
}

void UIBattlingForm::InitHeroList() {
    UIUtility::DestroyImmediateContent(*heroList);
    heroListDic.Clear();
    heroList->SetActive(!IsGuide());

    // Entry 0 is the player; InitOffScreenTipsHero treats the entries from 1 on as opponents.
    const auto& heroes = uIBattlingParam->battleBaseDataList.at(0)->currentBattleHeroInfoDic;
    if (IsGuide()) {
        // Returns in its first pass, so a guide battle gets a cell for the first hero only, and
        // none when there are no heroes.
        for (const auto& [troopId, hero] : heroes) return AddHeroCell(troopId, hero);
    } else if (uIBattlingParam->battleType == BattleType::Public) {
        // The slots form the outer loop so that the cells follow the order of the player's slots,
        // not that of the battle's dictionary. A slot that is not equipped, or whose hero is not
        // in this battle, adds no cell.
        for (const CurrentHeroSlotInfo& slot : GetData<DataPlayer>().userData.currentHeroSlotInfos)
            for (const auto& [troopId, hero] : heroes)
                if (slot.heroSlotState == HeroSlotState::Equipped && slot.heroId == hero.heroData->Id)
                    AddHeroCell(troopId, hero);
    } else {
        Log::Error("MyError: 错误的数据类型");
    }
}

void UIBattlingForm::AddHeroCell(int troopId, const CurrentBattleHeroInfo& hero) {
    auto* cell = CreateCell<UIBattleHeroCell>(*heroCell, *heroList);
    if (!cell) return;
    heroListDic.Set(troopId, cell);
    cell->ConfigureCell(hero.heroData->Id, troopId);
}

void UIBattlingForm::InitOffScreenTipsHero() {
    const Participants& battleBaseDataList = uIBattlingParam->battleBaseDataList;
    for (std::size_t i = 1; i < battleBaseDataList.size(); ++i) {
        const BattleBaseData& opponent = *battleBaseDataList[i];
        auto* marker = CreateCell<UIBattlePlayerPositionCell>(*playerPositionCell, *offScreenTips);
        // An opponent whose marker could not be made has no entry in offScreenTipsHeroDic, so a
        // lookup by arms id may find nothing.
        if (!marker) continue;
        offScreenTipsHeroDic.Set(opponent.armsId, marker);
        marker->ConfigureCell(opponent.armsId, opponent.nickname, opponent.color, *offScreenTips->Rectangle());
    }
}

void UIBattlingForm::OnClose(bool isShutdown, const Parcel& userData) {
    UIFormEx::OnClose(isShutdown, userData);
    if (!isShutdown) StopCountDownSound();
    uIBattlingParam = {};
    messageQueue.clear();
    // The dictionaries are emptied before the marker cells go, so that no entry outlives its cell.
    // The hero cells themselves stay until InitHeroList clears the list at the next opening.
    offScreenTipsPublicDic.Clear();
    offScreenTipsHeroDic.Clear();
    heroListDic.Clear();
    // Destroying a UIBattleBuffCell fires its end-of-buff event, so closing the HUD also announces
    // the end of buffs that still had time left.
    UIUtility::DestroyImmediateContent(*buffList);
    UIUtility::DestroyImmediateContent(*offScreenTips);
}

// A guide battle gets only the joystick and the arms skill; the match timer, messages and buff
// list are for real matches. Once isBattleEnd is set, all of it stands still.
void UIBattlingForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    UIFormEx::OnUpdate(elapseSeconds, realElapseSeconds);
    if (isBattleEnd) return;
    RefreshJoystick();
    RefreshArmsSkillTime(elapseSeconds);
    if (IsGuide()) return;

    time += elapseSeconds;
    if (time > 1) {
        // The surplus is kept, and a frame gives one tick at most: a frame of 2.5 seconds ticks
        // once and leaves 1.5, which ticks again in the next frame.
        time -= 1;
        RefreshBattleTime();
    }
    RefreshMessage(elapseSeconds);
    // Checked each frame because buff cells remove themselves without telling the form.
    buffList->SetActive(buffList->ChildCount() > 0);
}

void UIBattlingForm::RefreshJoystick() {
    handleCircle->SetActive(cameraControl && cameraControl->isCatch);
    if (!handleCircle->IsActive()) return;

    handleCircle->SetPosition(cameraControl->touchBeginPos);
    // In the ring's own units, so that the dot reaches its edge on a screen of any size.
    const Vector2 drag = handleCircle->LocalToWorld().Inverse().Direction(cameraControl->movePoint);
    // Caps the drag at the radius but keeps its direction: with a radius of 100, a drag of (300,
    // 0) puts the dot at (100, 0), while (30, 40) is used as it is.
    const Vector2 dot = MoveTowards({}, drag, handleCricleRadial);
    handlePoint->SetLocalPosition(dot);
    handlePoint->SetLocalAngle(SignedAngle({0, 1}, dot));
}

void UIBattlingForm::RefreshBattleTime() {
    // Stops the clock at zero and once the result is shown. As zero returns here, the settlement
    // below is asked for only once.
    if (battleTimer <= 0 || isResultShown_) return;
    --battleTimer;
    ShowBattleTime();
    // The tick from 21 to 20 is the first to pass, and from then on each tick turns the text red
    // and pulses it.
    if (battleTimer > kLastSeconds) return;

    battleCountDownText->color = kRed;
    Tween::Scale(this, battleCountDownText->Object(), kPulseScale, kPulseSeconds).From();
    Reveal(*battleCountDownText, kPulseSeconds);
    // The id marks the sound as started, so later ticks do not start a second one over it.
    if (!battleCountDownSoundId)
        battleCountDownSoundId = SoundExtension::PlaySound(GameEntry::Sound(), EnumSound::Sound_UI_CountDown);
    if (battleTimer > 0) return;

    StopCountDownSound();
    GameEntry::Event().Fire<ChangeBattleStateEventArgs>(BattleState::Settlement);
}

void UIBattlingForm::StopCountDownSound() {
    // The id is cleared as it is read, so a second call, such as OnClose after the timer has run
    // out, does nothing.
    if (const auto sound = std::exchange(battleCountDownSoundId, std::nullopt)) GameEntry::Sound().StopSound(*sound);
}

void UIBattlingForm::ShowBattleTime() { battleCountDownText->SetText(Format("{0}S", battleTimer)); }

void UIBattlingForm::ShowSurviveNum() { surviveNumText->SetText(std::to_string(surviveNum)); }

void UIBattlingForm::AddMessage(const std::string& message) {
    // A positive timer means that a message is on display; at zero or below the line is free and
    // the new one need not wait.
    if (messageTimer > 0)
        messageQueue.push_back(message);
    else
        ShowMessage(message);
}

void UIBattlingForm::RefreshMessage(float elapseSeconds) {
    if (messageTimer <= 0) return;
    messageTimer -= elapseSeconds;
    if (messageTimer > 0) return;
    if (messageQueue.empty()) return messageBg->Object().SetActive(false);
    // Has to come before pop_front: ShowMessage takes a reference to the front element, which
    // popping would destroy.
    ShowMessage(messageQueue.front());
    messageQueue.pop_front();
}

void UIBattlingForm::ShowMessage(const std::string& message) {
    // Each message gets the full time, and its fade-in counts towards it.
    messageTimer = DataPlayer::MessageShowTime;
    messageText->SetText(message);
    Reveal(*messageBg, MessageFadeTime);
    Reveal(*messageText, MessageFadeTime);
}

void UIBattlingForm::Reveal(Graphic& graphic, float seconds) {
    graphic.Object().SetActive(true);
    // Cleared first so that a graphic which is already opaque, as when one message follows
    // another, fades in again.
    graphic.color.a = 0;
    Tween::Fade(this, graphic, 1, seconds);
}

void UIBattlingForm::OpenLeaveForm() {
    // The id is replaced only when opening returned one, so a failed attempt does not lose track
    // of a leave form opened earlier.
    if (const auto id = UIExtension::OpenUIForm(GameEntry::UI(), EnumUIForm::UIBattleExitForm)) leaveFormId_ = id;
}

void UIBattlingForm::CloseLeaveForm() {
    FormModule& ui = GameEntry::UI();
    const std::optional<int> id = std::exchange(leaveFormId_, std::nullopt);
    // The player may have closed the form already, so the id is checked first; one that is still
    // loading is closed too, or it would appear later.
    if (id && (ui.HasUIForm(*id) || ui.IsLoadingUIForm(*id))) ui.CloseUIForm(*id);
}

}  // namespace Orvane
