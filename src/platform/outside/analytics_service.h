#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/ref.h"

namespace Orvane {

class AdService;
class JsonLine;

enum class AdAction { Clicked, FailedShow, RewardReceived };
enum class AdType { RewardedVideo, Interstitial };
enum class AdError { NoFill };
enum class ProgressionStatus { Start, Complete, Fail };
enum class ResourceFlow { Source, Sink };

// Keeps the game's events as JSON lines in the player's data folder, and sends them nowhere:
// `Service<AnalyticsService>()`. Events before Initialize are dropped, and a failed write disturbs nobody.
class AnalyticsService {
public:
    static constexpr std::string_view kFile = "analytics.jsonl";
    // A file that would outgrow this becomes the backup, in place of the last one.
    static constexpr std::size_t kMostBytes = 256 * 1024;

    // Begins a session.
    void Initialize();
    // From now on every ad that is shown is an event too.
    void SubscribeImpressions(AdService& ads);

    void AdEvent(AdAction action, AdType type, std::string_view network, std::string_view placement,
                 std::optional<AdError> error = {});
    // Up to three steps, from the widest to the narrowest.
    void ProgressionEvent(ProgressionStatus status, std::string_view first, std::string_view second,
                          std::string_view third = {});
    void ResourceEvent(ResourceFlow flow, std::string_view currency, float amount, std::string_view itemType,
                       std::string_view itemId);
    void DesignEvent(std::string_view name, float value);
    void BusinessEvent(std::string_view currency, int amount, std::string_view itemType, std::string_view itemId,
                       std::string_view cartType, std::string_view receipt, std::string_view signature);

private:
    void Append(const JsonLine& event);

    std::string path_;  // empty until the session begins
    bool warned_ = false;
    Lifetime life_;
};

}  // namespace Orvane
