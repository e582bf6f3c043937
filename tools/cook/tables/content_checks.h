#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "cook/tables/table_set.h"
#include "platform/base/log.h"

namespace Orvane {
class Config;
struct RewardItemInfo;
}  // namespace Orvane

// What the game's rules expect of the content tables and the configuration. Each check throws a ContentError.
namespace Orvane::Cook {

inline constexpr std::string_view kConfigSource = "config/DefaultConfig.txt";

// The sprites, skeletons, templates, sounds and words that rows name. It looks at cooked assets, so it comes last.
void CheckTableArt(const TableSet& tables);
// The parts, animations and beats that the battle's code asks of its heroes' skills and of the templates of its map's
// objects. Part of the art check.
void CheckBattleEntities(const TableSet& tables);

// The text of the configuration, and the three checks that follow.
void CheckContentTables(const TableSet& tables, std::string_view configText);

void CheckHeroTables(const TableSet& tables);
void CheckBattleTables(const TableSet& tables);
void CheckProgressTables(const TableSet& tables, const Config& config);
// Why the line cannot be paid; nothing when it can.
std::optional<std::string> RewardFault(const TableSet& tables, const RewardItemInfo& line);

// Runs the game's own parser on a cell, and gives what it threw or logged as an error.
template <class Parse>
std::optional<std::string> FaultOf(Parse parse) {
    std::optional<std::string> fault;
    const Log::Listener listener([&](Log::Level level, std::string_view text) {
        if (level >= Log::Level::Error) fault = Format("a list has a malformed entry ({0})", text);
    });
    try {
        parse();
    } catch (const std::invalid_argument& error) {
        fault = error.what();
    }
    return fault;
}

// The row's view as the game builds it.
template <class View, class Row, class... Extra>
View ViewOf(const TableSet& tables, const Row& row, const Extra&... extra) {
    std::optional<View> view;
    if (const auto fault = FaultOf([&] { view.emplace(row, extra...); })) tables.Fail(row, *fault);
    return *view;
}

}  // namespace Orvane::Cook
