/*
 * Tells the first start by a key missing from the preferences, then writes it.
 */
#include "services/analytics/tracking.h"

#include "platform/base/key_value_file.h"
#include "platform/engine/engine.h"

namespace Orvane {
namespace {

constexpr const char* kFirstSession = "first_session";

}  // namespace

ORVANE_COMPONENT(Tracking);
ORVANE_COMPONENT(GameServicesManager);
ORVANE_COMPONENT(CrashReportManager);

void Tracking::OnStart() {
    KeyValueFile& preferences = Engine::Current().Preferences();
    // Read before the key is written; the other way round, no start would count as the first.
    first = !preferences.Has(kFirstSession);
    if (first) preferences.SetInt(kFirstSession, 1);
}

}  // namespace Orvane
