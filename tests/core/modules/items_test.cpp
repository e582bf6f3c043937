/*
 * Tests items from the show request to the hide: an asset is loaded, an instance created or
 * reused, its logic initialised and shown, and the outcome reported by events and the loader's
 * callback. The logic types here note their steps or misbehave on purpose, and NamingHelper
 * changes how instances are set up. Items tests work with a component that is ready for use, while
 * ItemScene tests describe their own in scene text. A requested item can be fetched after Settle,
 * not straight after the request.
 */
#include <gmock/gmock.h>

#include "core/entity/entity_logic_ex.h"
#include "core/modules/item/item_component.h"
#include "platform/framework/resources.h"
#include "support/framework_test.h"

namespace Orvane::Test {
namespace {

constexpr int kRow = 1;
const std::string kAsset = "Assets/GameMain/Res/Prefab/BattleBg/born_bottom.prefab", kGroup = "Ground";

// Takes its word from the show's user data, passed as a pointer to a std::string that has to live
// until the load has settled. A show without a word throws from OnShow, which one of the tests
// uses as its failing logic.
struct Marker : ItemLogicEx {
    void OnInit(const Parcel& userData) override {
        ItemLogicEx::OnInit(userData);
        FrameworkTest::Note("init");
    }
    void OnShow(const Parcel& userData) override {
        ItemLogicEx::OnShow(userData);
        const std::string* word = userData.As<std::string>();
        if (!word) throw std::runtime_error("speechless");
        FrameworkTest::Note(*word);
    }
};

// Notes, as it is initialised and shown, its item's status and whether its group lists it yet.
struct Roll : ItemLogicEx {
    void Tell(std::string_view step) {
        Item& item = CarryingItem();
        // Group() gives a more general type without HasItem, hence the cast; it is unchecked and
        // relies on the group being an ItemGroup.
        const bool listed = static_cast<ItemGroup&>(item.Group()).HasItem(item.Id());
        FrameworkTest::Note(Format("{} {} {}", step, static_cast<int>(item.Status()), listed ? "listed" : "unlisted"));
    }
    void OnInit(const Parcel& userData) override {
        ItemLogicEx::OnInit(userData);
        Tell("init");
    }
    void OnShow(const Parcel& userData) override {
        ItemLogicEx::OnShow(userData);
        Tell("show");
    }
};

// Is gone as soon as it is initialised.
struct Fleeting : ItemLogicEx {
    void OnInit(const Parcel& userData) override {
        ItemLogicEx::OnInit(userData);
        // Takes effect inside OnInit, so the item is gone before its group would list it and
        // before it could be shown.
        Object().DestroyNow();
        FrameworkTest::Note("fled");
    }
};

// Names each instance after the word that its first show brought.
struct NamingHelper : ItemHelper {
    Item* CreateItem(SceneObject& instance, ItemGroup& group, const Parcel& userData) override {
        // The pointer is dereferenced at once, so a show through this helper must bring a string.
        instance.SetName(*userData.As<std::string>());
        return ItemHelper::CreateItem(instance, group, userData);
    }
};
// Makes the helper available by name, as the scene text in ChoosesTheHelpers asks for it.
ORVANE_COMPONENT(NamingHelper);

class Items : public FrameworkTest {
protected:
    Items() {
        ProvideTemplate(kAsset, "{name: marker, position: [1, 2]}");
        LoadResourceTables();
    }

    // Returns the message of the exception that the call throws, or an empty string if it throws
    // none. Comparing the result with a message therefore also fails when the misuse is accepted.
    static std::string Complaint(const std::function<void()>& misuse) {
        try {
            misuse();
        } catch (const std::exception& exception) {
            return exception.what();
        }
        return {};
    }

    ItemComponent& items = GameEntry::Item();
    Pooled<ItemLoader> loader = ItemLoader::Create("test");
};

TEST_F(Items, AreReusedInTheirFirstPoseWithoutASecondInit) {
    GameEntry::Event().Subscribe<ShowItemSuccessEventArgs>(
        Owner::Forever(), [](const ShowItemSuccessEventArgs& e) { Note(e.Duration > 0 ? "loaded" : "reused"); });
    std::string word = "one";
    EXPECT_EQ(loader->ShowItem<Marker>(kRow, nullptr, &word), 1);
    Settle();
    SceneObject& object = loader->GetItem(1)->Handle();
    SceneObject* group = object.Parent();
    // Disturbs parent, position, angle and scale, so that the checks at the end can prove that
    // reuse restores all four: (9, 9) goes back to the template's (1, 2), 45 to 0 and 3 to 1.
    object.SetParent(&SceneObject::Create("elsewhere"));
    object.SetLocalPosition({9, 9});
    object.SetLocalAngle(45);
    object.SetLocalScale(3);
    loader->HideAllItem();
    RunFrames(1);

    word = "two";
    loader->ShowItem<Marker>(
        kRow, [&](Marker& marker) { EXPECT_EQ(&marker.Object(), &object); }, &word);
    Settle();
    // The second show brings its new word but no second "init". In both rounds the event comes
    // after the logic's own note.
    EXPECT_EQ(TakeNotes(), (Notes{"init", "one", "loaded", "two", "reused"}));
    EXPECT_EQ(object.Parent(), group);
    EXPECT_EQ(object.LocalPosition(), Vector2(1, 2));
    EXPECT_EQ(object.LocalAngle(), 0);
    EXPECT_EQ(object.LocalScale(), Vector2(1, 1));
    EXPECT_EQ(items.GetItemGroup(kGroup)->GetItem(kAsset), items.GetItem(2));
}

TEST_F(Items, JoinTheirGroupOnceInitialised) {
    loader->ShowItem<Roll>(kRow);
    Settle();
    // The group takes the item in between the two steps: during OnInit it is not listed yet,
    // during OnShow it is.
    EXPECT_EQ(TakeNotes(), (Notes{"init 1 unlisted", "show 3 listed"}));

    ProvideTemplate("Assets/GameMain/fleeting.prefab", "{name: fleeting}");
    items.ShowItem(2, LogicType::Of<Fleeting>(), "Assets/GameMain/fleeting.prefab", kGroup);
    Settle();
    EXPECT_EQ(TakeNotes(), Notes{"fled"});
    EXPECT_FALSE(items.HasItem(2));
    // The one left is the Roll shown first; the destroyed item never entered the count.
    EXPECT_EQ(items.GetItemGroup(kGroup)->ItemCount(), 1);
}

TEST_F(Items, LockingAnItemWhoseGroupIsGoneOnlyWarns) {
    // An Item added to a bare scene object belongs to no group, which is a different warning from
    // the one for a null item.
    const Item& stray = SceneObject::Create("stray").Add<Item>();
    items.SetItemInstanceLocked(&stray, true);
    items.SetInstancePriority(nullptr, 1);
    EXPECT_EQ(log.TakeWarnings("Item group is invalid."), 1);
    EXPECT_EQ(log.TakeWarnings("Item is invalid."), 1);

    items.ShowItem(1, {}, kAsset, kGroup);
    Settle();
    const Item* shown = items.GetItem(1);
    // Once the modules have shut down, with the scene still there.
    engine->onQuit.Add(Owner::Forever(), [&] {
        EXPECT_EQ(items.ItemGroupCount(), 0);
        // The item still exists, but its group went with the module, so the call must warn and not
        // reach for the group.
        items.SetInstancePriority(shown, 3);
    });
    Restart();
    EXPECT_EQ(log.TakeWarnings("Item group is invalid."), 1);
}

TEST_F(Items, MisuseIsRefusedAndAHiddenLoadIsThrownAway) {
    const auto show = [&] { items.ShowItem(5, {}, kAsset, kGroup); };
    show();
    EXPECT_EQ(Complaint(show), "Item '5' is already being loaded.");
    // Hiding a request that is still loading cancels it. The id is free at once, so the second
    // hide finds nothing, and the asset is let go when it arrives.
    items.HideItem(5);
    EXPECT_EQ(Complaint([&] { items.HideItem(5); }), "Can not find item '5'.");
    Settle();
    EXPECT_EQ(items.ItemCount(), 0);
    EXPECT_EQ(GameEntry::Resource().HeldAssetCount(), 0);

    // Uses one id for a cancelled request and a new one before the first load is done. The late
    // result of the first must not count for the second, so the pool ends up with a single
    // instance.
    show();
    items.HideItem(5);
    show();
    Settle();
    EXPECT_EQ(items.GetItemGroup(kGroup)->InstancePool().Count(), 1);
    EXPECT_EQ(Complaint(show), "Item id '5' is already exist.");
    EXPECT_EQ(Complaint([&] { items.ShowItem(6, {}, kAsset, "Sky"); }), "Item group 'Sky' is not exist.");
    // A group name that is already taken is answered with false, not with an exception like the
    // other misuses here.
    EXPECT_FALSE(items.AddItemGroup(kGroup));

    const SceneObject& object = items.GetItem(5)->Handle();
    items.HideAllLoadedItems();
    EXPECT_FALSE(object.IsActive());
}

TEST_F(Items, AFailingLogicIsLoggedAndItsItemStaysShown) {
    // Passes no word, so Marker throws while it is being shown. The error is logged with the id in
    // brackets before the asset name, the item stays with the loader and the game goes on.
    loader->ShowItem<Marker>(kRow);
    Settle();
    EXPECT_TRUE(loader->HasItem(1));
    EXPECT_EQ(log.TakeErrors("Item '[1]" + kAsset + "' OnShow with exception 'speechless'."), 1);
    EXPECT_FALSE(engine->IsQuitting());
    // The loader logs an id it doesn't know, whereas HideItem on the component throws for one.
    loader->HideItem(7);
    EXPECT_EQ(log.TakeErrors("Can find item('serial id:7') "), 1);
}

TEST_F(Items, AMissingAssetIsLoggedAndHeardOfBeforeItEndsTheGame) {
    Withhold(kAsset);
    loader->ShowItem<Marker>(kRow);
    RunUntilQuit();
    // This part ends both warnings: the module's, which puts id, asset and group before it, and
    // the loader's, which begins with its name "test".
    const std::string failure = "error message 'Load Item failure, asset name '" + kAsset + "', status 'NotExist'";
    EXPECT_EQ(log.TakeWarnings("Show item failure, item id '1', asset name '" + kAsset +
                               "', item group name 'Ground', " + failure),
              1);
    EXPECT_EQ(log.TakeWarnings("test Show item failure with " + failure), 1);
    // The failed request no longer occupies its id.
    EXPECT_FALSE(items.IsLoadingItem(1));
    EXPECT_THAT(engine->Failure().value_or(""), testing::HasSubstr(kAsset));
}

TEST_F(Items, ALockedInstanceOutlastsItsGroupsExpireTime) {
    ItemGroup& group = *items.GetItemGroup(kGroup);
    // Both are set to 0.1, well below the 0.5 that the test runs for, so a hidden instance has
    // time to expire and be released.
    group.InstanceAutoReleaseInterval() = group.InstanceExpireTime() = 0.1f;
    for (const int id : {1, 2}) items.ShowItem(id, {}, kAsset, kGroup);
    Settle();
    // Starts with a null entry that must not survive: a size of 2 shows that GetItems clears the
    // list before it fills it.
    std::vector<Item*> shown{nullptr};
    items.GetItems(kAsset, shown);
    ASSERT_EQ(shown.size(), 2u);
    // Held as references that read empty once their object is destroyed, which makes the outcome
    // visible at the end.
    const Ref<SceneObject> locked = &shown[0]->Handle(), free = &shown[1]->Handle();
    items.SetItemInstanceLocked(shown[0], true);
    items.HideAllLoadedItems();
    RunFor(0.5f);
    EXPECT_TRUE(locked);
    EXPECT_FALSE(free);
}

TEST_F(Items, TheModuleSaysWhatItLacks) {
    ItemManager bare;
    const auto show = [&] { bare.ShowItem(1, {}, kAsset, kGroup); };
    // The requirements are checked one after the other, so supplying the resource manager brings
    // up the next complaint, the one about the helper.
    EXPECT_EQ(Complaint(show), "You must set resource manager first.");
    bare.SetResourceManager(&GameEntry::Resource());
    EXPECT_EQ(Complaint(show), "You must set item helper first.");
    EXPECT_EQ(Complaint([&] { bare.AddItemGroup(kGroup, {}, nullptr); }), "Item group helper is invalid.");
    // Borrows the helper of a live group to get past the check for a null one and reach the check
    // for the pool manager.
    EXPECT_EQ(Complaint([&] { bare.AddItemGroup(kGroup, {}, &items.GetItemGroup(kGroup)->Helper()); }),
              "You must set object pool manager first.");
}

using ItemScene = FrameworkTest;

TEST_F(ItemScene, ChoosesTheHelpers) {
    ProvideTemplate(kAsset, "{name: marker}");
    ProvideTemplate("Assets/GameMain/shelf.prefab", "{name: shelf, position: [3, 4], ItemGroupHelper: {}}");
    Make("ItemComponent: {itemHelperTypeName: NamingHelper, customItemGroupHelper: shelf, itemGroups: [name: Ground]}");
    std::string word = "flag";
    GameEntry::Item().ShowItem(1, {}, kAsset, kGroup, 0, &word);
    Settle();
    // The path ends in "flag" because NamingHelper renamed the instance after the word. The
    // group's node comes from the shelf template, so the item below it stands at (3, 4).
    const SceneObject* flag = GameEntry::Item().Object().Find("Item Instances/Item Group - Ground/flag");
    ASSERT_TRUE(flag);
    EXPECT_EQ(flag->Position(), Vector2(3, 4));
}

TEST_F(ItemScene, AHelperOfTheWrongKindIsLogged) {
    // ItemHelper exists but is no group helper. Its creation fails with an error, and the group
    // that needed it is then refused with a warning.
    Make("ItemComponent: {itemGroupHelperTypeName: ItemHelper, itemGroups: [name: Ground]}");
    EXPECT_EQ(log.TakeErrors("Can not create item group helper."), 1);
    EXPECT_EQ(log.TakeWarnings("Add item group 'Ground' failure."), 1);
    Restart();
    Make("ItemComponent: {itemHelperTypeName: Nothing, itemGroups: [name: Ground]}");
    EXPECT_EQ(log.TakeErrors("Can not create item helper."), 1);
    // Without an item helper the configured group isn't added either.
    EXPECT_EQ(GameEntry::Item().ItemGroupCount(), 0);
}

}  // namespace
}  // namespace Orvane::Test
