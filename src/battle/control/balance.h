#pragma once

#include <string_view>

#include "core/game_entry.h"
#include "platform/framework/config.h"

// The battle's values in the configuration table, where times are milliseconds.
namespace Orvane::Balance {

inline float Number(std::string_view key) { return GameEntry::Config().GetFloat(key); }
inline int Count(std::string_view key) { return GameEntry::Config().GetInt(key); }
inline float Seconds(std::string_view key) { return Number(key) / 1000; }
inline float WholeSeconds(std::string_view key) { return std::trunc(Seconds(key)); }

}  // namespace Orvane::Balance
