/*
 * Turns the game's calls into events of the analytics service. Progress, resources and purchases
 * go out as events of their own kind, while designs are names counted once per call through Count.
 * The methods keep no state here: each looks the service up anew, and OnStart is what initialises
 * it.
 */
#include "services/analytics/analytics_manager.h"

#include "platform/base/log.h"
#include "platform/outside/ad_service.h"

namespace Orvane {
namespace {

AnalyticsService& Analytics() { return Service<AnalyticsService>(); }

void Count(std::string_view designEvent) { Analytics().DesignEvent(designEvent, 1); }

}  // namespace

ORVANE_COMPONENT(AnalyticsManager);

// Initialises the service first, so that no impression reaches it through this subscription before
// then.
void AnalyticsManager::OnStart() {
    Analytics().Initialize();
    Analytics().SubscribeImpressions(Service<AdService>());
}

// Timeline 2, user age 3 and enemy age 1 go out as Timeline_2, UserAge_3 and EnemyAge_1. The level
// type is not sent.
void AnalyticsManager::LogProgression(ProgressionStatus status, Text, int timeline, int userAge, int enemyAge) {
    Analytics().ProgressionEvent(status, Format("Timeline_{0}", timeline), Format("UserAge_{0}", userAge),
                                 Format("EnemyAge_{0}", enemyAge));
}

void AnalyticsManager::LogDungeonProgression(ProgressionStatus status, Text levelType, int dungeonLv) {
    Analytics().ProgressionEvent(status, levelType, Format("DungenLevel_{0}", dungeonLv));
}

void AnalyticsManager::LogGemResource(ResourceFlow flowType, float amount, Text itemType, Text itemId) {
    Analytics().ResourceEvent(flowType, "Gem", amount, itemType, itemId);
}

void AnalyticsManager::LogAdTicketResource(ResourceFlow flowType, float amount, Text itemType, Text itemId) {
    Analytics().ResourceEvent(flowType, "AdTicket", amount, itemType, itemId);
}

void AnalyticsManager::LogBlueBottleResource(ResourceFlow flowType, float amount, Text itemType, Text itemId) {
    Analytics().ResourceEvent(flowType, "BlueBottle", amount, itemType, itemId);
}

void AnalyticsManager::LogRedBottleResource(ResourceFlow flowType, float amount, Text itemType, Text itemId) {
    Analytics().ResourceEvent(flowType, "RedBottle", amount, itemType, itemId);
}

void AnalyticsManager::LogGuideDesign(Text, int stepNum) { Count(Format("UserGuide:Step-{0}", stepNum)); }

// The numbers become part of the event's name: 1, 2 and 3 give
// UnlockUnit:Timeline-1:UserAge-2:UnitIdx-3, so each combination is counted apart.
void AnalyticsManager::LogUnlockUnitDesign(int timeline, int userage, int uniteIdx) {
    Count(Format("UnlockUnit:Timeline-{0}:UserAge-{1}:UnitIdx-{2}", timeline, userage, uniteIdx));
}

void AnalyticsManager::LogBtnDesign(Text btnFunc) { Count(btnFunc); }

void AnalyticsManager::FullPiggyBankDesign() {
    Log::Info("FullPiggyBankDesign");
    Count("FullPiggybank");
}

// Only the log gets the operation. The service counts the event name alone, so two operations with
// the same name add to one count.
void AnalyticsManager::LogDesign(Text operation, Text eventName) {
    Log::Info("{0}:{1}", operation, eventName);
    Count(eventName);
}

void AnalyticsManager::LogPurchase(Text currency, int amount, Text itemType, Text itemId, Text cartType, Text,
                                   Text receipt, Text signature) {
    Analytics().BusinessEvent(currency, amount, itemType, itemId, cartType, receipt, signature);
}

}  // namespace Orvane
