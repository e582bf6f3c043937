/*
 * Stages the matchmaking screen: the player and random robots arrive one by one, a countdown runs,
 * and the battle starts. OnOpen picks the map and builds the participants, OnUpdate drives
 * arrivals, bar and countdown, and load events report which avatars are ready. Progress is kept in
 * staging_, which OnOpen resets, so a reopened form starts afresh. After StartBattle the form
 * stays up until the battle HUD reports that it has opened.
 */
#include "ui/battle/round/ui_battle_match_form.h"

#include <algorithm>

#include "battle/control/battle_base_data.h"
#include "battle/control/ids.h"
#include "core/assets/asset_caches.h"
#include "core/events/battle_events.h"
#include "core/events/menu_events.h"
#include "core/game_entry.h"
#include "core/ui/form_params.h"
#include "core/ui/ui_extension.h"
#include "core/ui/ui_utility.h"
#include "data/managers/data_division.h"
#include "data/managers/data_hero.h"
#include "data/managers/data_map.h"
#include "data/managers/data_portrait.h"
#include "data/managers/data_robot.h"
#include "data/player/data_player.h"
#include "platform/base/random.h"
#include "platform/engine/fields.h"
#include "platform/engine/text/markup.h"
#include "platform/tween/tween.h"
#include "platform/widgets/label.h"
#include "platform/widgets/slider.h"
#include "ui/battle/round/ui_match_avatar_cell.h"
#include "ui/common/feedback.h"

namespace Orvane {

ORVANE_COMPONENT(UIBattleMatchForm);

namespace {

// The player's camp; robots take the camps from 2 up to the map's player count.
constexpr int kPlayerCamp = 1;
// Time the bar needs for a full run from 0 to 1.
constexpr float kBarSeconds = 5;
constexpr float kTickScale = 2, kTickSeconds = 0.8f;

float FirstArrivalDelay() { return Random::Range(0.6f, 1.1f); }
float NextArrivalDelay() { return Random::Range(0.4f, 0.8f); }

// Side id and colour both derive from the camp, so each camp may be used once per match and needs
// an entry in PlayerColorDic. The last argument marks the player's own side.
std::shared_ptr<BattleBaseData> MakeParticipant(int camp, const std::string& nickname, std::string_view avatar,
                                                HeroType frame, const MapData& map) {
    return std::make_shared<BattleBaseData>(BattleType::Public, kSideIdStep * camp, nickname,
                                            SpriteLoadManage::Sprite("Avatar", avatar),
                                            DataHero::HeroSlotQualityAvatarBg(frame),
                                            BattleBaseData::PlayerColorDic().At(camp), map.Id, camp == kPlayerCamp);
}

}  // namespace

void UIBattleMatchForm::Read(Fields& fields) {
    fields.Require("UIMatchAvatarCellPrefab", UIMatchAvatarCellPrefab);
    fields.Read("isSkip", isSkip);
}

void UIBattleMatchForm::OnInit(const Parcel& userData) {
    UIFormEx::OnInit(userData);
    const UIBehavior& widgets = Object().Require<UIBehavior>();
    enterDownTimeBg = widgets.FindObject("enterDownTimeBg");
    matchList = widgets.FindObject("matchList");
    playerNumText = widgets.FindRichText("playerNumText");
    downTimeText = widgets.FindRichText("downTimeText");
    matchPercentText = widgets.FindRichText("matchPercentText");
    isReadyTipText = widgets.FindRichText("isReadyTipText");
    matchSlider = widgets.FindSlider("matchSlider");
}

void UIBattleMatchForm::OnOpen(const Parcel& userData) {
    UIFormEx::OnOpen(userData);
    // Reset before anything else, since the steps below append to its lists and read its counters.
    staging_ = {};
    staging_.playerEnterCountDown = FirstArrivalDelay();
    const int divisionId = GetData<DataPlayer>().userData.divisionId;
    const std::vector<int>& maps = GetData<DataDivision>().GetDivisionData(divisionId)->Map;
    // A division may list several maps and one is drawn at random. The list must not be empty. The
    // map is needed before ResetWidgets, which already prints its player count.
    mapData = GetData<DataMap>().GetMapData(maps.at(Random::Range(0, static_cast<int>(maps.size()))));
    ResetWidgets();

    // The player goes in first, so index 0 is the player and index i belongs to camp i + 1.
    // EnterNext relies on this.
    AddPlayer();
    for (int camp = kPlayerCamp + 1; camp <= mapData->Player; ++camp) AddRobot(camp);
    RandomEnterLocation();
    LoadMatchAvaterCell();

    Subscribe<UIFormOpenedEventArgs>([this](const UIFormOpenedEventArgs& event) {
        if (event.OpenedUIForm == EnumUIForm::UIBattlingForm) staging_.eventCanClose = true;
    });
    Subscribe<MatchPlayerLoadFinishEventArgs>([this] { OnPlayerLoaded(); });
    GameEntry::Event().Fire<UIFormOpenedEventArgs>(EnumUIForm::UIBattleMatchForm);
}

void UIBattleMatchForm::OnClose(bool isShutdown, const Parcel& userData) {
    UIFormEx::OnClose(isShutdown, userData);
    // With no map, OnUpdate stops before the staging steps.
    mapData = nullptr;
    battleBaseDataList.clear();
}

void UIBattleMatchForm::ResetWidgets() {
    enterDownTimeBg->SetActive(false);
    // The number shown is one less than the counter; UpdateBattleEnterCountDown keeps to the same
    // rule.
    downTimeText->SetText(std::to_string(staging_.battleEnterCountDown - 1));
    downTimeText->Object().SetLocalScale(1);
    downTimeText->color.a = 1;
    ShowWhoIsReady(GetData<DataPlayer>().userData.nickname, 0);
    matchSlider->SetValue(0);
    matchPercentText->SetText("0%");
}

void UIBattleMatchForm::AddPlayer() {
    const UserData& record = GetData<DataPlayer>().userData;
    const HeroData& face = *GetData<DataHero>().GetHeroData(record.currentUseHeroAvatarId);
    battleBaseDataList.push_back(MakeParticipant(kPlayerCamp, record.nickname, face.AvatarIcon, face.Type, *mapData));
}

void UIBattleMatchForm::AddRobot(int camp) {
    const RobotNameData& name = *GetData<DataRobot>().GetRandomRobotNameData();
    // A robot whose portrait is not found still takes part, with an empty icon name and the Melee
    // frame.
    const PortraitData* face = GetData<DataPortrait>().GetPortraitData(name.PortraitId);
    battleBaseDataList.push_back(
        MakeParticipant(camp, name.Name, face ? face->Icon : "", face ? face->Type : HeroType::Melee, *mapData));
}

// Draws places until every participant has a different one, discarding repeats. For 4 players the
// result may be 2, 0, 3, 1, which puts the player in cell 2.
void UIBattleMatchForm::RandomEnterLocation() {
    std::vector<int>& order = staging_.playerMatchPos;
    while (static_cast<int>(order.size()) < mapData->Player) {
        const int place = Random::Range(0, mapData->Player);
        if (std::find(order.begin(), order.end(), place) == order.end()) order.push_back(place);
    }
}

void UIBattleMatchForm::LoadMatchAvaterCell() {
    UIUtility::DestroyImmediateContent(*matchList);
    for (int i = 0; i < mapData->Player; ++i) {
        auto* cell = CreateCell<UIMatchAvatarCell>(*UIMatchAvatarCellPrefab, *matchList);
        if (!cell) continue;
        staging_.uIMatchAvatarCells.push_back(cell);
        cell->ConfigureCell();
    }
    // The player enters at once; the others follow on the timer in OnUpdate.
    EnterNext();
}

void UIBattleMatchForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    UIFormEx::OnUpdate(elapseSeconds, realElapseSeconds);
    // Closing needs both signs: StartBattle has run and the battle HUD is open. Whichever comes
    // first waits for the other. Clearing logicCanClose makes sure that Close is called once.
    if (staging_.eventCanClose && staging_.logicCanClose) {
        staging_.logicCanClose = false;
        Close();
    }
    if (!mapData || static_cast<int>(battleBaseDataList.size()) != mapData->Player) return;
    if (isSkip) {
        // Skipping starts the battle at the first update, and startBattle keeps later updates from
        // starting it again.
        if (!staging_.startBattle) StartBattle();
        return;
    }

    staging_.playerEnterCountDown -= elapseSeconds;
    if (staging_.playerEnterCountDown <= 0) {
        ShowPlayerEnter();
        staging_.playerEnterCountDown = NextArrivalDelay();
    }
    if (IsEveryoneShown()) {
        staging_.time -= elapseSeconds;
        if (staging_.time <= 0) {
            // Adding a second instead of resetting keeps the overshoot: -0.02 becomes 0.98, so the
            // ticks do not drift with the frame rate.
            staging_.time += 1;
            UpdateBattleEnterCountDown();
        }
    }
    UpdateSlider(elapseSeconds);
}

void UIBattleMatchForm::ShowPlayerEnter() {
    // Read before EnterNext advances the counter, so the name below is that of the one who just
    // entered. The timer keeps firing after the last arrival, hence the check.
    const int next = staging_.currentEnterPlayerNum;
    if (next >= mapData->Player) return;
    EnterNext();
    ShowWhoIsReady(battleBaseDataList[next]->nickname, next + 1);
}

void UIBattleMatchForm::EnterNext() {
    // Participants enter in list order, but playerMatchPos decides which cell each one takes.
    const int next = staging_.currentEnterPlayerNum++;
    UIMatchAvatarCell& cell = *staging_.uIMatchAvatarCells.at(staging_.playerMatchPos[next]);
    cell.PlayerEntering(*battleBaseDataList[next], next == 0);
}

void UIBattleMatchForm::ShowWhoIsReady(const std::string& nickname, int entered) {
    // The label reads colour tags, so the nickname is escaped to keep its own characters from
    // acting as markup.
    isReadyTipText->SetText(Format("<color=#f51111>{0}</color> is Ready", EscapeMarkup(nickname)));
    playerNumText->SetText(Format("{0}/{1}", entered, mapData->Player));
}

// Counts avatars that have finished loading, not arrivals. The countdown background appears with
// the last one, when OnUpdate also begins to count.
void UIBattleMatchForm::OnPlayerLoaded() {
    ++staging_.currentLoadFinishPlayerNum;
    enterDownTimeBg->SetActive(IsEveryoneShown());
    Log::Info("Num:{0}", staging_.currentLoadFinishPlayerNum);
}

bool UIBattleMatchForm::IsEveryoneShown() const { return staging_.currentLoadFinishPlayerNum == mapData->Player; }

// Runs once a second. From a counter of 4 the label starts at 3, three ticks show 2, 1 and 0, and
// the fourth starts the battle. At zero the method does nothing more, so the battle starts once.
void UIBattleMatchForm::UpdateBattleEnterCountDown() {
    if (staging_.battleEnterCountDown <= 0) return;
    if (--staging_.battleEnterCountDown > 0) {
        downTimeText->SetText(std::to_string(staging_.battleEnterCountDown - 1));
        // Both tweens run from the given value back to the label's normal look: from double size
        // and from transparent. At 0.8 s they end before the next tick.
        Tween::Scale(this, downTimeText->Object(), kTickScale, kTickSeconds).From();
        Tween::Fade(this, *downTimeText, 0, kTickSeconds).From();
    } else {
        StartBattle();
    }
    // exchange returns the old flag, so the sound plays at the first tick only.
    if (!std::exchange(staging_.soundPlayed, true)) PlayUiSound(EnumSound::Sound_UI_CountDown);
}

void UIBattleMatchForm::UpdateSlider(float seconds) {
    // The bar chases the loaded share at a fifth of its length per second. With 2 of 5 loaded the
    // target is 0.4, reached from empty after 2 s.
    const float shown = static_cast<float>(staging_.currentLoadFinishPlayerNum) / static_cast<float>(mapData->Player);
    if (matchSlider->Value() >= shown) return;
    matchSlider->SetValue(matchSlider->Value() + seconds / kBarSeconds);
    matchPercentText->SetText(Format("{0}%", static_cast<int>(matchSlider->Value() * 100)));
}

// The level is told to load before the HUD opens, and both get the same participants and map. The
// HUD's opened event may arrive before or after the flags below are set, as OnUpdate waits for
// both.
void UIBattleMatchForm::StartBattle() {
    GameEntry::Event().Fire<LoadLevelEventArgs>(BattleType::Public, battleBaseDataList, mapData);
    UIExtension::OpenUIForm(GameEntry::UI(), EnumUIForm::UIBattlingForm,
                            UIBattlingParam::Create(BattleType::Public, battleBaseDataList, mapData));
    GameEntry::Event().Fire<SendTroopEventArgs>(1, false);
    staging_.startBattle = staging_.logicCanClose = true;
}

}  // namespace Orvane
