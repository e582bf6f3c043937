/*
 * Offers static calls that name what happened in the game and pass it to the analytics service.
 * They need no instance, but the service they use is initialised by the component's OnStart. The
 * design calls written out here differ just in the operation name they hand to LogDesign.
 */
#pragma once

#include <string_view>

#include "platform/outside/analytics_service.h"
#include "services/scene_singleton.h"

namespace Orvane {

// Starts the analytics service with the game, and has it record every ad that is shown. The rest is the vocabulary of
// features that the game does not have yet.
class AnalyticsManager final : public SceneSingleton<AnalyticsManager> {
public:
    using Text = std::string_view;

    // The same object as instance(), under a second name.
    static AnalyticsManager& Instance() { return instance(); }

    static void LogProgression(ProgressionStatus status, Text levelType, int timeline, int userAge, int enemyAge);
    static void LogDungeonProgression(ProgressionStatus status, Text levelType, int dungeonLv);

    // The four resource calls take the same arguments and differ in the currency name they send.
    static void LogGemResource(ResourceFlow flowType, float amount, Text itemType, Text itemId);
    static void LogAdTicketResource(ResourceFlow flowType, float amount, Text itemType, Text itemId);
    static void LogBlueBottleResource(ResourceFlow flowType, float amount, Text itemType, Text itemId);
    static void LogRedBottleResource(ResourceFlow flowType, float amount, Text itemType, Text itemId);

    static void LogGuideDesign(Text name, int stepNum);
    static void LogUnlockUnitDesign(int timeline, int userage, int uniteIdx);
    // The text is the whole event name; nothing is put before it.
    static void LogBtnDesign(Text btnFunc);
    // The form's name is what gets counted, and the quoted operation goes to the log.
    static void LogFormOpenDesign(Text openForm) { LogDesign("LogFormOpenDesign", openForm); }
    static void FullPiggyBankDesign();
    static void ClaimStarterDesign(Text eventName) { LogDesign("ClaimStarterDesign", eventName); }
    static void ClaimPrivilegeDesign(Text eventName) { LogDesign("ClaimPrivilegeDesign", eventName); }
    static void ClaimPiggyDesign(Text eventName) { LogDesign("ClaimPiggyDesign", eventName); }
    static void NeedCoinDesign(Text eventName) { LogDesign("NeedCoinDesign", eventName); }

    static void LogPurchase(Text currency, int amount, Text itemType, Text itemId, Text cartType, Text transactionId,
                            Text receipt, Text signature);

private:
    void OnStart() override;
    static void LogDesign(Text operation, Text eventName);
};

}  // namespace Orvane
