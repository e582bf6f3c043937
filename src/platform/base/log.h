#pragma once

#include <functional>
#include <string_view>

#include "platform/base/format.h"

// The log, on standard error. With arguments the text is a "{0}" pattern; without, it is written as it stands.
namespace Orvane::Log {

enum class Level { Debug, Info, Warning, Error, Fatal };

// Debug is off unless the environment has ORVANE_LOG=debug ("warning" and "error" are understood too).
bool IsOn(Level level);
void Write(Level level, std::string_view text);
// How many errors this process has logged.
int ErrorCount();

// While one lives, the log goes to it in place of standard error. The latest one wins.
class Listener {
public:
    explicit Listener(std::function<void(Level, std::string_view)> receive);
    Listener(const Listener&) = delete;
    ~Listener();

private:
    friend void Write(Level, std::string_view);
    std::function<void(Level, std::string_view)> receive_;
    Listener* previous_;
};

template <Level level>
struct Channel {
    template <class... Args>
    void operator()(std::string_view text, const Args&... args) const {
        if (!IsOn(level)) return;
        if constexpr (sizeof...(Args) == 0)
            Write(level, text);
        else
            Write(level, Format(text, args...));
    }
};

inline constexpr Channel<Level::Debug> Debug;
inline constexpr Channel<Level::Info> Info;
inline constexpr Channel<Level::Warning> Warning;
inline constexpr Channel<Level::Error> Error;
inline constexpr Channel<Level::Fatal> Fatal;

}  // namespace Orvane::Log
