/*
 * Turns each kind of game event into one JSON line and appends it to a file in the data folder.
 * The public methods build a line from Event, which stamps the time and the kind, and hand it to
 * Append, the one place that touches the disk. Initialize must come first, because it sets the
 * path without which Append drops everything.
 */
#include "platform/outside/analytics_service.h"

#include <filesystem>
#include <fstream>
#include <utility>

#include "platform/base/clock.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/engine/engine.h"
#include "platform/outside/ad_service.h"
#include "platform/outside/json_line.h"

namespace Orvane {
namespace {

// The names in these tables stand in the order of their enums, since Pick uses the enum's value as
// the index: AdType::Interstitial is 1 and gives "interstitial". A new enumerator needs its name
// at the same place.
constexpr std::string_view kActions[] = {"clicked", "failed_show", "reward_received"};
constexpr std::string_view kTypes[] = {"rewarded_video", "interstitial"};
constexpr std::string_view kErrors[] = {"no_fill"};
constexpr std::string_view kStatuses[] = {"start", "complete", "fail"};
constexpr std::string_view kFlows[] = {"source", "sink"};

template <class Enum>
std::string_view Pick(const std::string_view* names, Enum value) {
    return names[static_cast<int>(value)];
}

// Returns a copy, because Add gives a reference to a temporary that ends with the statement.
JsonLine Event(std::string_view kind) {
    return JsonLine().Add("time", static_cast<double>(Clock::UnixSeconds())).Add("event", kind);
}

}  // namespace

void AnalyticsService::Initialize() {
    path_ = Format("{0}/{1}", Engine::Current().DataFolder(), kFile);
    Append(Event("session_start"));
}

void AnalyticsService::SubscribeImpressions(AdService& ads) {
    // Removing the old handler first keeps a second call from recording every impression twice.
    ads.onImpression.Remove(life_);
    ads.onImpression.Add(life_, [this](AdType type, const AdEventArgs& ad) {
        // The placement recorded here is the scenario of the show, not its placement id.
        Append(Event("impression").Add("type", Pick(kTypes, type)).Add("placement", ad.scenario));
    });
}

void AnalyticsService::AdEvent(AdAction action, AdType type, std::string_view network, std::string_view placement,
                               std::optional<AdError> error) {
    JsonLine event = Event("ad");
    event.Add("action", Pick(kActions, action)).Add("type", Pick(kTypes, type));
    event.Add("network", network).Add("placement", placement);
    if (error) event.Add("error", Pick(kErrors, *error));
    Append(event);
}

void AnalyticsService::ProgressionEvent(ProgressionStatus status, std::string_view first, std::string_view second,
                                        std::string_view third) {
    JsonLine event = Event("progression");
    event.Add("status", Pick(kStatuses, status)).Add("first", first).Add("second", second);
    if (!third.empty()) event.Add("third", third);
    Append(event);
}

void AnalyticsService::ResourceEvent(ResourceFlow flow, std::string_view currency, float amount,
                                     std::string_view itemType, std::string_view itemId) {
    JsonLine event = Event("resource");
    event.Add("flow", Pick(kFlows, flow)).Add("currency", currency).Add("amount", amount);
    Append(event.Add("itemType", itemType).Add("itemId", itemId));
}

void AnalyticsService::DesignEvent(std::string_view name, float value) {
    Append(Event("design").Add("name", name).Add("value", value));
}

void AnalyticsService::BusinessEvent(std::string_view currency, int amount, std::string_view itemType,
                                     std::string_view itemId, std::string_view cartType, std::string_view receipt,
                                     std::string_view signature) {
    JsonLine event = Event("business");
    event.Add("currency", currency).Add("amount", amount).Add("itemType", itemType).Add("itemId", itemId);
    Append(event.Add("cartType", cartType).Add("receipt", receipt).Add("signature", signature));
}

void AnalyticsService::Append(const JsonLine& event) {
    namespace fs = std::filesystem;
    const std::string line = event.Text() + '\n';
    // A line that is too long for an empty file is dropped, as no change of files could make room
    // for it.
    if (path_.empty() || line.size() > kMostBytes) return;

    std::error_code missing, failure;
    fs::create_directories(fs::path(path_).parent_path(), failure);
    // An error here usually means that there is no file yet, so there is nothing to move; it is
    // kept apart from failure so that the first write goes ahead.
    const std::uintmax_t size = fs::file_size(path_, missing);
    // With 262,000 bytes in the file, a line of 200 would pass the limit of 262,144, so the file
    // is moved and the line begins a new one.
    if (!missing && size + line.size() > kMostBytes) fs::rename(path_, BackupPath(path_), failure);
    // The flush brings a write error out before the stream is tested; without it the error could
    // pass unseen when the stream closes.
    const bool written = !failure && std::ofstream(path_, std::ios::app) << line << std::flush;
    // The exchange lets only the first failure warn, so a full disk does not fill the log.
    if (!written && !std::exchange(warned_, true)) Log::Warning("Events can not be written to '{0}'.", path_);
}

}  // namespace Orvane
