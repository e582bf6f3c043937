#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/events/menu_events.h"
#include "core/game_entry.h"
#include "data/managers/data_hero.h"
#include "data/player/data_player.h"
#include "drive/object_path.h"
#include "platform/base/files.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/image.h"
#include "platform/widgets/scroll_view.h"
#include "support/drive_test.h"

namespace Orvane::Test {

// The real game at its main menu, with a new player's record that the test may change before it opens the hero screen.
// Heroes 1 to 5 are Aldric, Rowena, Sylva, Morwen and Borgrim, in rising quality.
class HeroScreenTest : public DriveTest {
protected:
    using Texts = std::vector<std::string>;
    static constexpr int kFree = kNoHero;

    HeroScreenTest() : HeroScreenTest("") {}
    // Starts on the files of that fixture of the scenarios, or else on a new record.
    explicit HeroScreenTest(const std::string& fixture) {
        if (fixture.empty()) {
            WriteFileSafely(dataFolder / "settings.json", R"({"Agreement": true})");
        } else {
            const std::string folder = TestsFolder() + "/scenarios/fixtures/" + fixture;
            for (const auto& file : std::filesystem::directory_iterator(folder))
                std::filesystem::copy(file.path(), dataFolder / file.path().filename().string());
        }
        AwaitMenu();
    }

    static UserData& Record() { return GetData<DataPlayer>().userData; }
    static CurrentHeroInfo& Hero(int id) { return Record().currentHeroInfoDic.At(id); }
    static std::int64_t& Coins() { return Record().rewardItemDataDic[EnumRewardItem::Coin]; }
    static bool IsShown(const std::string& path) { return Drive::FindShown(path); }

    static void SetHero(int id, int level, int cards) {
        Hero(id) = CurrentHeroInfo(level, *GetData<DataHero>().GetHeroData(id), false, false, Hero(id).isBattle);
        Hero(id).num = cards;
    }

    // A hero's id or kFree for each open slot; the rest stay locked.
    static void SetLineUp(const std::vector<int>& heroIds) {
        for (auto& [id, hero] : Record().currentHeroInfoDic) hero.isBattle = false;
        for (std::size_t index = 0; index < heroIds.size(); ++index) {
            CurrentHeroSlotInfo& slot = Record().currentHeroSlotInfos[index];
            slot.heroId = heroIds[index];
            slot.heroSlotState = slot.heroId == kFree ? HeroSlotState::Free : HeroSlotState::Equipped;
            if (slot.heroId != kFree) Hero(slot.heroId).isBattle = true;
            Record().isPlayUnlockSkeleton1[index] = false;
        }
    }

    void OpenScreen() { Play("tap hero_toggle\nuntil UIHeroForm 1\ngone UIBattlePrepareForm 1"); }
    // Scrolled to its end, where the locked heroes are.
    void OpenLockedList() {
        OpenScreen();
        driver.Shown("heroScroll").Get<ScrollView>()->SetNormalizedPosition({0, 0});
        driver.Frame();
    }
    bool IsGrey(const std::string& card) { return driver.Shown(card + "/heroIcon").Get<Image>()->material != nullptr; }
    void LeaveScreen() { Play("tap battle_toggle\nuntil UIBattlePrepareForm 1\ngone UIHeroForm 1"); }
    void Restart() {
        driver.Restart();
        AwaitMenu();
    }
    void AwaitDetail() { Play("until UIHeroDetailPopupForm 1\nwait 0.4"); }

    static std::string Card(int index) { return "UIHeroForm/unlockHeroList/#" + std::to_string(index); }
    static std::string LockedCard(int index) { return "UIHeroForm/lockHeroList/#" + std::to_string(index); }
    static std::string Slot(int index) {
        return index < 3 ? "battleHeroSlotList1/#" + std::to_string(2 - index)
                         : "battleHeroSlotList2/#" + std::to_string(4 - index);
    }
    static std::string Detail(const std::string& path) { return "UIHeroDetailPopupForm/" + path; }

    // That label of each child.
    Texts TextsIn(const std::string& list, const std::string& label) {
        Texts texts;
        for (int index = 0; index < driver.Shown(list).ChildCount(); ++index)
            texts.push_back(driver.Text(list + "/#" + std::to_string(index) + "/" + label));
        return texts;
    }

    // Taps, and gives the toast that answers, if any.
    std::string Tap(const std::string& path) {
        std::string toast;
        Lifetime listening;
        GameEntry::Event().Subscribe<TipsEventArgs>(listening, [&](const TipsEventArgs& tip) { toast = tip.tipsText; });
        driver.Tap(path);
        driver.Wait(0.2f);
        return toast;
    }

private:
    void AwaitMenu() { Play("until UIBattlePrepareForm\ngone UILoadingForm\nwait 0.2"); }
};

}  // namespace Orvane::Test
