#pragma once

#include <exception>
#include <string_view>

namespace Orvane {

void LogEscapedException(std::string_view where, const std::exception& exception);

// Runs a callback of the game's. An exception out of it is logged as an error under `where`, and the frame goes on.
// `where` is a text, or a function that gives one and is only called then.
template <class Where, class Callback>
void Guarded(const Where& where, Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& exception) {
        if constexpr (requires { where(); })
            LogEscapedException(where(), exception);
        else
            LogEscapedException(where, exception);
    }
}

}  // namespace Orvane
