#pragma once

#include <string>

// The pages that the game shows outside itself. Their addresses are settings.
namespace Orvane::OutsidePages {

std::string TermsOfService();
std::string PrivacyPolicy();
// The game's page in a store; empty while it has none.
std::string Store();

// An empty address opens nothing, nor does one that is neither a web address nor a page shipped with the game.
void Open(const std::string& address);

}  // namespace Orvane::OutsidePages
