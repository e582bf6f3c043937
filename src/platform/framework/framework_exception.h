#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/base/format.h"

namespace Orvane {

// A module of the framework was misused. With arguments the text is a "{0}" pattern.
class FrameworkException : public std::runtime_error {
public:
    template <class... Args>
    explicit FrameworkException(std::string_view text, const Args&... args)
        : std::runtime_error(sizeof...(Args) == 0 ? std::string(text) : Format(text, args...)) {}
};

}  // namespace Orvane
