/*
 * Builds lists of named values that describe the player or one event, and can turn such a list
 * into text. The event methods work from their arguments alone; the two that describe the loaded
 * player read the player's record at the time of the call. Several events share a shape, and those
 * call one another instead of repeating the keys. DictionaryToString and AsText call each other
 * for values that are themselves records.
 */
#include "services/analytics/property_tracking.h"

#include "data/player/data_player.h"
#include "platform/base/format.h"
#include "platform/framework/settings.h"

namespace Orvane {
namespace {

using Properties = PropertyTracking::Properties;
using Record = PropertyTracking::Record;

// Whole seconds as text, with the fraction cut off: 90.9 seconds give "90". An end that is a
// second or more before the start gives a negative number.
std::string Between(DateTime start, DateTime end) {
    return std::to_string((end.Ticks - start.Ticks) / DateTime::kTicksPerSecond);
}

std::string Progress(int tier, int level) { return Format("Tier:{0}, Level:{1}", tier, level); }

// One overload for each kind of value that needs its own text; std::visit picks by the type that
// the Value holds. A type added to Value falls to the first overload unless it gets its own, so
// Format must be able to print it.
struct AsText {
    std::string operator()(const auto& plain) const { return Format("{0}", plain); }
    std::string operator()(const DateTime& time) const { return std::to_string(time.LocalToUnixSeconds()); }
    std::string operator()(const Record& record) const {
        // Copies the record into Properties, its texts becoming Values, and writes it by the same
        // rules. A record's values are plain text, so this goes no deeper than one level.
        return PropertyTracking::DictionaryToString({record.begin(), record.end()});
    }
    std::string operator()(const std::vector<Record>& records) const {
        std::string text;
        // Nothing is put between records; the bar that ends each entry is all that parts them. An
        // empty list gives an empty text.
        for (const Record& record : records) text += (*this)(record);
        return text;
    }
};

}  // namespace

ORVANE_COMPONENT(PropertyTracking);

void PropertyTracking::OnStart() {
    AppId = GameEntry::Setting().GetString("Analytics.AppId");
    ServerUrl = GameEntry::Setting().GetString("Analytics.ServerUrl");
}

// Stands in for SetPlayerSuperProperties without reading the player's record: its keys are all
// here, with blanks, zeros or the present time. A blank is one space, not an empty text.
Properties PropertyTracking::SetPlayerDefaultSuperProperties() {
    const std::string blank = " ";
    Properties properties{{"user_id", blank}, {"current_highest_episode", 0}, {"current_episode_highest_level", 0}};
    for (const char* key : {"start_time", "MainLine_last_start_time"}) properties.emplace_back(key, DateTime::Now());
    for (const char* key :
         {"boss_progress", "dungeon_progress", "gold_sum", "diamond_sum", "admission_fee_sum", "ad_fee_sum"})
        properties.emplace_back(key, blank);
    // These keys, and the two lists below, have no counterpart in SetPlayerSuperProperties.
    for (const char* key :
         {"Work_Shop_at_unlock", "Work_Shop_hp_unlock", "Work_Shop_food_unlock", "tmp_items_detail", "Card_warehouse"})
        properties.emplace_back(key, ReturnVoidObject());
    for (const char* key : {"unit_list", "Unlock_Card_Slot_info"}) properties.emplace_back(key, ReturnVoidObjectList());
    return properties;
}

// Reads the record afresh, so two calls may differ. The coins go in as text from ToString, and
// start_time is the moment of the call, not a stored time.
Properties PropertyTracking::SetPlayerSuperProperties() {
    const UserData& user = GetData<DataPlayer>().userData;
    return {{"user_id", user.userId},
            {"current_highest_episode", user.currentHighestEpisode},
            {"current_episode_highest_level", user.currentEpisodeHighestLevel},
            {"start_time", DateTime::Now()},
            {"MainLine_last_start_time", user.lastMainLineBattleTime},
            {"boss_progress", Progress(user.currentBossEventTier, user.currentBossEventHighestLevel)},
            {"dungeon_progress", Progress(user.currentDungeonEventTier, user.currentDungeonEventHighestLevel)},
            {"gold_sum", user.coinNum.ToString()},
            {"diamond_sum", user.gem},
            {"admission_fee_sum", user.dungeonKey},
            {"ad_fee_sum", user.ticketSkipAd}};
}

Properties PropertyTracking::SetPlayerUserProperties() {
    const UserData& user = GetData<DataPlayer>().userData;
    return {{"total_play_num", user.totalPlayNum},
            {"total_purchase_money", user.totalPurchaseMoney},
            {"last_payment_time", user.lastPaymentTime}};
}

Properties PropertyTracking::GameStart(DateTime time) { return {{"game_start_time", time}}; }

Properties PropertyTracking::GameStartLoad(DateTime time) { return {{"game_start_Load_time", time}}; }

Properties PropertyTracking::GameFinishLoad(DateTime time) { return {{"game_finish_Load_time", time}}; }

Properties PropertyTracking::PlayerRegistEvent(DateTime time) { return {{"regist_time", time}}; }

// Only the count of days matters, the time is not used: 1 gives first_login true, and 2 gives
// false. Zero counts as a first login too.
Properties PropertyTracking::playerLoginEvent(DateTime, int loginDays) {
    return {{"login_days", loginDays}, {"first_login", loginDays < 2}};
}

Properties PropertyTracking::funtionUnlockEvent(Text name) { return {{"unlock_funtion_name", name}}; }

Properties PropertyTracking::ChangeSettingEvent(Text name, Text value) {
    return {{"setting_name", name}, {"setting_value", value}};
}

Properties PropertyTracking::ShopItemRefreshEvent(Text name) { return {{"item_name", name}}; }

Properties PropertyTracking::OpenLabelPageEvent(Text name) { return {{"label_page_name", name}}; }

// Takes the episode before the level, though the list has the level first. Both are ints, so
// swapped arguments would compile.
Properties PropertyTracking::MainLineStartEvent(int episode, int level, bool isFirst, float coinRate) {
    return {
        {"current_Level_id", level}, {"Episode_id", episode}, {"is_first", isFirst}, {"coin_magnification", coinRate}};
}

Properties PropertyTracking::BossStartEvent(int episode, int level, bool isFirst, float coinRate) {
    return MainLineStartEvent(episode, level, isFirst, coinRate);
}

Properties PropertyTracking::DungeonStartEvent(int episode, int level, bool isFirst, float coinRate) {
    return MainLineStartEvent(episode, level, isFirst, coinRate);
}

// The start and the end must be times of the same kind, since consumption_time is their plain
// difference: 12:00:00 to 12:01:30 gives "90".
Properties PropertyTracking::MainLineEndEvent(DateTime startTime, DateTime endTime, int startEpisode, int passed,
                                              bool isWin) {
    return {{"mainLine_start_time", startTime}, {"mainLine_end_time", endTime},
            {"start_Episode", startEpisode},    {"consumption_time", Between(startTime, endTime)},
            {"pass_Level_Num", passed},         {"is_win", isWin}};
}

Properties PropertyTracking::BossEndEvent(DateTime startTime, DateTime endTime, int tier, int passed, bool isWin) {
    return {{"boss_start_time", startTime},
            {"boss_end_time", endTime},
            {"tier", tier},
            {"consumption_time", Between(startTime, endTime)},
            {"pass_Boss_Num", passed},
            {"is_win", isWin}};
}

// Laid out as BossEndEvent, but with keys of its own for the times and the count, so it cannot
// simply call that one.
Properties PropertyTracking::DungeonEndEvent(DateTime startTime, DateTime endTime, int tier, int passed, bool isWin) {
    return {{"Dungeon_start_time", startTime},
            {"Dungeon_end_time", endTime},
            {"tier", tier},
            {"consumption_time", Between(startTime, endTime)},
            {"pass_level_Num", passed},
            {"is_win", isWin}};
}

Properties PropertyTracking::MainLineEndRewardEvent(int coins) { return {{"coin_Num", coins}}; }

Properties PropertyTracking::BossEndRewardEvent(int redBottles, int gems) {
    return {{"red_Bottle_Num", redBottles}, {"gem_Num", gems}};
}

Properties PropertyTracking::DungeonEndRewardEvent(int redBottles, int gems) {
    return BossEndRewardEvent(redBottles, gems);
}

Properties PropertyTracking::playerResourceNumChangeEvent(Text name, int change, Text reason) {
    return {{"Resource_Name", name}, {"Resource_Change_Num", change}, {"Resource_Change_Reason", reason}};
}

Properties PropertyTracking::BeginnerGuidanceEvent(int stepId, Text stepName) {
    return {{"guide_Step_id", stepId}, {"guide_Step_Name", stepName}};
}

Properties PropertyTracking::WorkShopUpgradeEvent(Text attribute, int level) {
    return {{"attribute_Name", attribute}, {"attribute_level", level}};
}

Properties PropertyTracking::ResearchUpgradeEvent(Text unit, Text attribute, int level) {
    return {{"unit_Name", unit}, {"attribute_name", attribute}, {"attribute_level", level}};
}

Properties PropertyTracking::CardSummonEvent(Text type, Text result, int diamonds) {
    return {{"lottery_type", type}, {"lottery_result", result}, {"lottery_diamonds_consume", diamonds}};
}

Properties PropertyTracking::UnlockCardSlotEvent(int slotNum) { return {{"Card_Slot_Num", slotNum}}; }

Properties PropertyTracking::CardUpgradeEvent(Text name, int level) {
    return {{"Card_Name", name}, {"Card_Level", level}};
}

// The shape that the four ad events below share: a key changed here changes in all of them.
// AdSuccessEvent spells out its own list and has to be changed apart.
Properties PropertyTracking::AdClickEvent(Text name, Text id) { return {{"Ad_Name", name}, {"Ad_Id", id}}; }

Properties PropertyTracking::AdFailEvent(Text name, Text id) { return AdClickEvent(name, id); }

Properties PropertyTracking::AdNotReadyEvent(Text name, Text id) { return AdClickEvent(name, id); }

Properties PropertyTracking::AdRewardEvent(Text name, Text id) { return AdClickEvent(name, id); }

Properties PropertyTracking::AdSkipTicketEvent(Text name, Text id) { return AdClickEvent(name, id); }

Properties PropertyTracking::AdSuccessEvent(Text name, Text id, float money, Text unit, Text format) {
    return {{"Ad_Name", name}, {"Ad_Id", id}, {"Ad_Money", money}, {"Ad_Unit_Identifier", unit}, {"Ad_Format", format}};
}

// PaySuccessEvent, PayFailEvent and PayRewardEvent return this same list, so the caller has to
// keep track of which event it is.
Properties PropertyTracking::PayClickEvent(Text shopName, Text shopId) {
    return {{"shop_Name", shopName}, {"shop_Id", shopId}};
}

Properties PropertyTracking::PaySuccessEvent(Text shopName, Text shopId) { return PayClickEvent(shopName, shopId); }

Properties PropertyTracking::PayFailEvent(Text shopName, Text shopId) { return PayClickEvent(shopName, shopId); }

Properties PropertyTracking::PayRewardEvent(Text shopName, Text shopId) { return PayClickEvent(shopName, shopId); }

// Money is put in as text here, whereas Ad_Money above stays a float.
Properties PropertyTracking::PayMoneyEvent(Text shopName, Text shopId, float money, Text currencyType, Text priceText) {
    return {{"shop_Name", shopName},
            {"shop_Id", shopId},
            {"Money", Format("{0}", money)},
            {"currency_type", currencyType},
            {"money_and_currency_type_info", priceText}};
}

std::string PropertyTracking::DictionaryToString(const Properties& properties) {
    std::string text;
    // Each entry ends with a bar, the last one too: tier 3 and pass_Boss_Num 2 give "Key:tier
    // Value:3 |Key:pass_Boss_Num Value:2 |". The order is that of the list, and an empty list
    // gives an empty text.
    for (const auto& [key, value] : properties) text += Format("Key:{0} Value:{1} |", key, std::visit(AsText(), value));
    return text;
}

}  // namespace Orvane
