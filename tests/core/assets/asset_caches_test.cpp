/*
 * Checks the caches that hold sprites, materials, fonts, skeletons and prefabs by name inside a
 * running engine. A test asks for a load, steps frames with RunFrames so that the request can
 * finish, then looks the name up again. Until an asset has arrived its lookup reads empty, and an
 * unload or a restart empties it once more. The last test covers the path strings built by
 * AssetUtility.
 */
#include "core/assets/asset_caches.h"

#include <gmock/gmock.h>

#include "core/assets/asset_utility.h"
#include "platform/framework/framework_exception.h"
#include "support/engine_test.h"

namespace Orvane {
namespace {

using AssetCaches = Test::EngineTest;

TEST_F(AssetCaches, AreReadyOnceTheirListsHaveArrivedAndEmptyInTheNextGame) {
    const auto readyCount = [] {
        return SpriteLoadManage::IsPreloadReady() + MaterialLoadManage::IsPreloadReady() +
               FontLoadManage::IsPreloadReady();
    };
    // Adds three booleans, so a cache with nothing pending counts as ready: 3 before a load, 0
    // while the three loads run, 3 again two frames later.
    EXPECT_EQ(readyCount(), 3);
    SpriteLoadManage::LoadDefaultAtlas();
    MaterialLoadManage::LoadDefaultMaterial();
    FontLoadManage::LoadDefaultFontAndMaterial();
    EXPECT_EQ(readyCount(), 0);
    EXPECT_FALSE(SpriteLoadManage::Sprite("0_Common", "button_yellow"));

    RunFrames(2);
    EXPECT_EQ(readyCount(), 3);
    EXPECT_TRUE(SpriteLoadManage::Sprite("0_Common", "button_yellow"));
    EXPECT_FALSE(SpriteLoadManage::Sprite("0_Common", "no such sprite"));
    EXPECT_TRUE(FontLoadManage::GetFont("CangErYuMoW04-CN-Min SDF"));
    EXPECT_TRUE(FontLoadManage::GetFontMaterial("MontserratAlternates-Black-11 dark"));
    // The name just found as a font material is unknown here, because fonts and plain materials
    // are kept in separate caches.
    EXPECT_FALSE(MaterialLoadManage::Material("MontserratAlternates-Black-11 dark"));

    Restart();
    EXPECT_FALSE(MaterialLoadManage::Material("UIGray"));
}

TEST_F(AssetCaches, ANameLoadsOnceAndCallsBackWithTheAssetInPlace) {
    bool found = false;
    MaterialLoadManage::LoadMaterial("UIGray", Owner::Forever(),
                                     [&] { found = MaterialLoadManage::Material("UIGray"); });
    // The first request is still pending at this point, and a repeat of its name is refused with
    // an exception instead of being merged with it.
    EXPECT_THROW(MaterialLoadManage::LoadMaterial("UIGray"), FrameworkException);
    RunFrames(2);
    EXPECT_TRUE(found);

    MaterialLoadManage::UnLoadMaterial("UIGray");
    EXPECT_FALSE(MaterialLoadManage::Material("UIGray"));
    EXPECT_TRUE(MaterialLoadManage::IsPreloadReady());
}

TEST_F(AssetCaches, ASkeletonComesNowOrLaterButNeverBoth) {
    std::string calls;
    Lifetime unit, hiddenMeanwhile;
    const auto ask = [&](Owner owner, char mark) {
        return SkeletonLoadManage::Skeleton("hero_1", owner, [&calls, mark](const SkeletonData&) { calls += mark; });
    };
    EXPECT_FALSE(ask(hiddenMeanwhile, 'a'));
    EXPECT_FALSE(ask(unit, 'b'));
    EXPECT_FALSE(ask(unit, 'c'));
    // Ends what the owner of 'a' was waiting for, so that callback is dropped before the data
    // arrives. The two requests of unit stay and are called in the order asked, which gives "bc".
    hiddenMeanwhile.RenewRefs();
    RunFrames(2);
    // The skeleton is here by now, so the call returns true and its callback is left unused; a 'd'
    // in the string would mean both ways were taken.
    EXPECT_TRUE(ask(unit, 'd'));
    RunFrames(2);
    EXPECT_EQ(calls, "bc");
}

TEST_F(AssetCaches, AMissingAssetEndsTheGameInPlaceOfAnEndlessWait) {
    PrefabLoadManage::LoadPrefab("BattleBg/missing");
    RunFrames(2);
    EXPECT_FALSE(PrefabLoadManage::IsPreloadReady());
    EXPECT_EQ(log.TakeErrors("Can not load asset"), 1);
    EXPECT_THAT(engine->Failure().value_or(""),
                testing::HasSubstr("Assets/GameMain/Res/Prefab/BattleBg/missing.prefab"));
}

TEST_F(AssetCaches, PathsFollowTheFormAndTheLanguage) {
    EXPECT_EQ(AssetUtility::GetDataTableAsset("Hero", false), "Assets/GameMain/DataTables/Hero.txt");
    EXPECT_EQ(AssetUtility::GetDictionaryAsset("Default", false),
              "Assets/GameMain/Localization/English/Dictionaries/Default.json");
}

}  // namespace
}  // namespace Orvane
