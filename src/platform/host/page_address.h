#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Orvane {

// What to hand to the browser for an address that the game may open: an http or https one, or "Pages/NAME.html" for a
// page that ships with the game. Anything else gives nothing, and a warning unless it is empty.
std::optional<std::string> BrowserAddress(std::string_view address);

}  // namespace Orvane
