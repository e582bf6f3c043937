/*
 * Sends text either to the latest Listener or to one stderr logger that is made on first use.
 * Channels ask IsOn first; Write itself does not filter, and it counts errors on both routes.
 */
#include "platform/base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <atomic>
#include <cstdlib>
#include <utility>

namespace Orvane::Log {
namespace {

Listener* listener = nullptr;
std::atomic<int> errorCount = 0;

Level LevelFromEnvironment() {
    const char* variable = std::getenv("ORVANE_LOG");
    const std::string_view name = variable ? variable : "";
    if (name == "debug") return Level::Debug;
    if (name == "warning") return Level::Warning;
    return name == "error" ? Level::Error : Level::Info;
}

spdlog::logger MakeLogger() {
    spdlog::logger logger("orvane", std::make_shared<spdlog::sinks::stderr_sink_mt>());
    logger.set_pattern("%H:%M:%S.%e %l: %v");
    // IsOn does the filtering, so the logger's own default level must not drop debug lines.
    logger.set_level(spdlog::level::debug);
    return logger;
}

}  // namespace

bool IsOn(Level level) {
    static const Level lowest = LevelFromEnvironment();
    // A listener gets everything from Info up, even with ORVANE_LOG=error; Debug still needs the
    // variable.
    return level >= lowest || (listener && level != Level::Debug);
}

void Write(Level level, std::string_view text) {
    if (level >= Level::Error) ++errorCount;
    if (listener) return listener->receive_(level, text);

    // In the order of Level, whose number is the index.
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                                     spdlog::level::err, spdlog::level::critical};
    static spdlog::logger logger = MakeLogger();
    logger.log(kLevels[static_cast<int>(level)], spdlog::string_view_t(text.data(), text.size()));
}

int ErrorCount() { return errorCount; }

Listener::Listener(std::function<void(Level, std::string_view)> receive)
    : receive_(std::move(receive)), previous_(std::exchange(listener, this)) {}

// Listeners must end in the reverse order of their making, or this brings back the wrong one.
Listener::~Listener() { listener = previous_; }

}  // namespace Orvane::Log
