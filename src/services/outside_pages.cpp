/*
 * Looks a page's address up in the settings each time it is asked for, and hands an address that
 * is not empty to the host to open.
 */
#include "services/outside_pages.h"

#include "platform/engine/engine.h"
#include "platform/engine/host.h"
#include "platform/framework/settings.h"

namespace Orvane::OutsidePages {

std::string TermsOfService() { return Service<Settings>().GetString("Page.TermsOfService"); }

std::string PrivacyPolicy() { return Service<Settings>().GetString("Page.PrivacyPolicy"); }

std::string Store() { return Service<Settings>().GetString("Page.Store"); }

void Open(const std::string& address) {
    if (!address.empty()) Engine::Current().GetHost().OpenPage(address);
}

}  // namespace Orvane::OutsidePages
