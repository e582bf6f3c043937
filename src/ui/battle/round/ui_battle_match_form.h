#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/participants.h"
#include "core/ui/ui_form.h"

namespace Orvane {

class Label;
class Slider;
class Template;
class UIMatchAvatarCell;
struct MapData;

// The matchmaking. There is no server: it draws a map of the player's division, makes up the rival armies, lets them
// arrive one by one, counts down and starts the battle. It closes once the HUD has opened.
class UIBattleMatchForm final : public UIFormEx {
public:
    // Starts the battle at once, with no arrivals and no countdown.
    bool isSkip = false;

    void Read(Fields& fields) override;

private:
    static constexpr int kCountDownTicks = 4;

    // What every opening starts afresh.
    struct Staging {
        std::vector<int> playerMatchPos;  // participant k is shown in cell playerMatchPos[k]
        std::vector<UIMatchAvatarCell*> uIMatchAvatarCells;
        int currentEnterPlayerNum = 0;       // have begun to arrive
        int currentLoadFinishPlayerNum = 0;  // have their avatar shown
        float playerEnterCountDown = 0;      // seconds to the next arrival
        int battleEnterCountDown = kCountDownTicks;
        float time = 1;  // seconds to the next tick
        bool soundPlayed = false;
        bool startBattle = false;
        bool eventCanClose = false, logicCanClose = false;
    };

    void OnInit(const Parcel& userData) override;
    void OnOpen(const Parcel& userData) override;
    void OnClose(bool isShutdown, const Parcel& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    void ResetWidgets();
    void AddPlayer();
    void AddRobot(int camp);
    void RandomEnterLocation();
    void LoadMatchAvaterCell();
    void ShowPlayerEnter();
    void EnterNext();
    void ShowWhoIsReady(const std::string& nickname, int entered);
    void OnPlayerLoaded();
    bool IsEveryoneShown() const;
    void UpdateBattleEnterCountDown();
    void UpdateSlider(float seconds);
    void StartBattle();

    const Template* UIMatchAvatarCellPrefab = nullptr;
    const MapData* mapData = nullptr;
    Participants battleBaseDataList;
    Staging staging_;

    SceneObject *enterDownTimeBg = nullptr, *matchList = nullptr;
    Label *playerNumText = nullptr, *downTimeText = nullptr, *matchPercentText = nullptr, *isReadyTipText = nullptr;
    Slider* matchSlider = nullptr;
};

}  // namespace Orvane
