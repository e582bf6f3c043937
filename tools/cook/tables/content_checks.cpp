/*
 * Checks the configuration's values and runs the checks of the hero, battle and progress tables.
 * The configuration is parsed first, because the progress check reads it too, and a text that does
 * not parse stops everything before any table is looked at. CheckConfig sorts the keys by the kind
 * of value they need and passes each through CheckKey, which turns any fault into a ContentError
 * naming the file and the key.
 */
#include "cook/tables/content_checks.h"

#include "data/tables/cell_values.h"
#include "data/tables/progress_views.h"
#include "platform/base/data_node.h"
#include "platform/framework/config.h"

namespace Orvane::Cook {
namespace {

// Keys whose value must be a whole number of at least 1.
constexpr std::string_view kCountKeys[] = {"battle_refresh_troop_interval",
                                           "battle_refresh_monster_interval",
                                           "battle_die_troop_model",
                                           "battle_shrink_interval",
                                           "stamina_recovery",
                                           "power_ad",
                                           "power_buy",
                                           "power_cost",
                                           "power_ad_limit",
                                           "power_buy_limit"};
// Keys whose value only has to read as a number. No range is checked, so 0 and negative values
// pass.
constexpr std::string_view kNumberKeys[] = {"battle_neuts_spawn_range",
                                            "battle_magnet_range",
                                            "battle_die_troop_ratio",
                                            "battle_attackrange_troop",
                                            "battle_attack_rage",
                                            "battle_damage_Kd",
                                            "battle_hp_k_troops",
                                            "battle_recover_start_time",
                                            "battle_recover_interval",
                                            "battle_recover_ratio",
                                            "battle_shrink_damage",
                                            "battle_ui_tips_range",
                                            "robot_a_enemy",
                                            "robot_a_freetroop",
                                            "robot_a_monster",
                                            "robot_a_poison",
                                            "robot_a_poison_active",
                                            "robot_no_poison",
                                            "battle_ai_escape_k",
                                            "battle_ai_escape_p",
                                            "battle_ai_escape_kstop"};
// Keys that hold a list of numbers with at least three entries; further ones are accepted.
constexpr std::string_view kPowerKeys[] = {"bp_melee", "bp_cavalry", "bp_archer", "bp_mage"};
// Keys that only have to be present. Their text is not looked into here.
constexpr std::string_view kTextKeys[] = {"power_ad_placement", "robot_quality_weight"};

// `parse` takes the value, and throws std::invalid_argument unless it is fit.
template <class Parse>
void CheckKey(const Config& config, std::string_view key, Parse parse) {
    // A missing key is reported as such and never reaches the parser. FaultOf catches both a
    // thrown std::invalid_argument and an error that a parser merely logs, so a list with a
    // malformed entry fails even when its parser carries on.
    const std::optional<std::string> fault =
        config.HasConfig(key) ? FaultOf([&] { parse(config.GetString(key)); }) : "the key is missing";
    if (fault) throw ContentError(Format("{0}: {1}: {2}", kConfigSource, key, *fault));
}

void CheckConfig(const TableSet& tables, const Config& config) {
    for (std::string_view key : kCountKeys)
        CheckKey(config, key, [](std::string_view value) {
            // Text that is not a number is left to Cell::Int to refuse; this line adds the lower
            // limit, so "0" fails and "1" passes.
            if (Cell::Int(value) < 1) Cell::Refuse(value, "at least 1");
        });
    // The number itself is thrown away; what counts is whether Cell::Float accepts the text.
    for (std::string_view key : kNumberKeys) CheckKey(config, key, Cell::Float);
    for (std::string_view key : kPowerKeys)
        CheckKey(config, key, [](std::string_view value) {
            if (Cell::Floats(value).size() < 3) Cell::Refuse(value, "three weights");
        });
    for (std::string_view key : kTextKeys) CheckKey(config, key, [](std::string_view) {});
    CheckKey(config, "guide_settlement_reward", [&](std::string_view value) {
        // The list must parse, and each of its rewards must be one that can be paid. The reason is
        // rethrown as std::invalid_argument, the type FaultOf catches, so that the final message
        // still names the key.
        for (const RewardItemInfo& line : RewardItemInfo::ParseList(value))
            if (const auto fault = RewardFault(tables, line)) throw std::invalid_argument(*fault);
    });
}

}  // namespace

void CheckContentTables(const TableSet& tables, std::string_view configText) {
    Config config;
    if (!config.ParseData(configText))
        throw ContentError(Format("{0}: a line is malformed, or repeats a key", kConfigSource));
    // Each check throws at its first fault, so a fault in the hero tables hides later ones until
    // it is mended.
    CheckHeroTables(tables);
    CheckBattleTables(tables);
    CheckConfig(tables, config);
    CheckProgressTables(tables, config);
}

}  // namespace Orvane::Cook
