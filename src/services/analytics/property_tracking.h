/*
 * Declares the builders for the descriptions and the types they are made of. Properties is a
 * vector of pairs, so it keeps the order in which keys were added, does not stop a key from coming
 * twice, and has to be searched to find one. Strings are taken by reference and copied into the
 * result, which may therefore outlive the arguments. The builders are static and leave AppId,
 * ServerUrl and IsDebug alone.
 */
#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "core/util/date_time.h"
#include "services/scene_singleton.h"

namespace Orvane {

// Describes the player and the game's events for a collector that the game is not connected to. Each operation gives
// its description to the caller, and nothing leaves the game.
class PropertyTracking final : public SceneSingleton<PropertyTracking> {
public:
    using Text = const std::string&;
    using Record = std::vector<std::pair<std::string, std::string>>;
    using Value = std::variant<bool, int, float, std::string, DateTime, Record, std::vector<Record>>;
    using Properties = std::vector<std::pair<std::string, Value>>;

    // Before the player's record has been loaded.
    static Properties SetPlayerDefaultSuperProperties();
    // Needs the player's record, which it reads through DataPlayer when called.
    static Properties SetPlayerSuperProperties();
    static Properties SetPlayerUserProperties();

    static Properties GameStart(DateTime time);
    static Properties GameStartLoad(DateTime time);
    static Properties GameFinishLoad(DateTime time);
    static Properties PlayerRegistEvent(DateTime time);
    // first_login is worked out from the days: true below 2.
    static Properties playerLoginEvent(DateTime time, int loginDays);
    static Properties funtionUnlockEvent(Text name);
    static Properties ChangeSettingEvent(Text name, Text value);
    static Properties ShopItemRefreshEvent(Text name);
    static Properties OpenLabelPageEvent(Text name);

    static Properties MainLineStartEvent(int episode, int level, bool isFirst, float coinRate);
    // Gives the same keys as MainLineStartEvent, as does the dungeon's; the list does not say
    // which of the three it is.
    static Properties BossStartEvent(int episode, int level, bool isFirst, float coinRate);
    static Properties DungeonStartEvent(int episode, int level, bool isFirst, float coinRate);
    // Both times go in as they are, and their difference in whole seconds goes in as text.
    static Properties MainLineEndEvent(DateTime startTime, DateTime endTime, int startEpisode, int passed, bool isWin);
    static Properties BossEndEvent(DateTime startTime, DateTime endTime, int tier, int passed, bool isWin);
    static Properties DungeonEndEvent(DateTime startTime, DateTime endTime, int tier, int passed, bool isWin);
    static Properties MainLineEndRewardEvent(int coins);
    static Properties BossEndRewardEvent(int redBottles, int gems);
    static Properties DungeonEndRewardEvent(int redBottles, int gems);

    static Properties playerResourceNumChangeEvent(Text name, int change, Text reason);
    static Properties BeginnerGuidanceEvent(int stepId, Text stepName);
    static Properties WorkShopUpgradeEvent(Text attribute, int level);
    static Properties ResearchUpgradeEvent(Text unit, Text attribute, int level);
    static Properties CardSummonEvent(Text type, Text result, int diamonds);
    static Properties UnlockCardSlotEvent(int slotNum);
    static Properties CardUpgradeEvent(Text name, int level);

    static Properties AdClickEvent(Text name, Text id);
    static Properties AdFailEvent(Text name, Text id);
    static Properties AdNotReadyEvent(Text name, Text id);
    static Properties AdRewardEvent(Text name, Text id);
    static Properties AdSkipTicketEvent(Text name, Text id);
    // Alone among the ad events in having more than the name and the id.
    static Properties AdSuccessEvent(Text name, Text id, float money, Text unit, Text format);

    static Properties PayClickEvent(Text shopName, Text shopId);
    static Properties PaySuccessEvent(Text shopName, Text shopId);
    static Properties PayFailEvent(Text shopName, Text shopId);
    static Properties PayRewardEvent(Text shopName, Text shopId);
    static Properties PayMoneyEvent(Text shopName, Text shopId, float money, Text currencyType, Text priceText);

    // What stands for a feature that the game does not have.
    static Record ReturnVoidObject() { return {{"void_data1", " "}, {"void_data2", " "}}; }
    // A list of one placeholder record, not an empty list.
    static std::vector<Record> ReturnVoidObjectList() { return {ReturnVoidObject()}; }
    // For reading, not for parsing back: keys and values go in as they are, so a bar inside a
    // value looks like the end of an entry.
    static std::string DictionaryToString(const Properties& properties);
    void OpenDebugSetting() {}

    // Filled by OnStart from the settings, so empty before that.
    std::string AppId, ServerUrl;
    bool IsDebug = false;

private:
    void OnStart() override;
};

}  // namespace Orvane
