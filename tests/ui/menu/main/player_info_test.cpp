/*
 * Tests the player's avatar and nickname, from the form where they are chosen to the copy on the
 * main form and the saved record. An avatar goes through two stages, a preview that changes just
 * the form and a use that is kept. A nickname is stored when it is confirmed.
 */
#include "core/assets/asset_caches.h"
#include "menu_test.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"

namespace Orvane::Test {
namespace {

class PlayerInfoTest : public MenuTest {
protected:
    void Open() { Play("tap playerInfoBg\nuntil UIPlayerInfoForm 1\nwait 0.3"); }
    void Close() { driver.Tap("UIPlayerInfoForm/closeBtn"); }
    const Image& Picture(std::string_view path) { return *driver.Shown(path).Get<Image>(); }
    static const Sprite* Portrait(std::string_view name) { return SpriteLoadManage::Sprite("Avatar", name); }
    // The places of the cells that show the mark.
    std::vector<int> CellsWith(std::string_view mark) {
        // The marks are redrawn after the tap, so they are read a moment later.
        driver.Wait(0.05f);
        std::vector<int> cells;
        for (int cell = 0; cell < driver.Shown("avatarContent").ChildCount(); ++cell)
            if (Shows(Format("avatarContent/#{0}/{1}", cell, mark))) cells.push_back(cell);
        return cells;
    }
};

TEST_F(PlayerInfoTest, AnAvatarIsPreviewedAndThenUsedUnlessItsHeroIsLocked) {
    Start();
    // Cell n shows hero n + 1, so locking hero 4 affects cell 3. It is done before the form opens
    // and fills its cells.
    Record().currentHeroInfoDic.At(4).level = 0;
    Open();
    Play("tap avatarContent/#2/avatarSelectBtn");
    EXPECT_EQ(CellsWith("isSelectImage"), std::vector{2});
    // The preview moves the selection to cell 2, while cell 0 stays in use until useBtn is tapped.
    EXPECT_EQ(CellsWith("isUseIcon"), std::vector{0});
    EXPECT_EQ(Picture("avatarImg").sprite, Portrait("hero_3"));
    Play("tap useBtn");
    EXPECT_EQ(CellsWith("isUseIcon"), std::vector{2});
    EXPECT_EQ(Picture("UIMainForm/avatar").sprite, Portrait("hero_3"));

    EXPECT_EQ(Picture("avatarContent/#2/avatarImage").material, nullptr);
    EXPECT_NE(Picture("avatarContent/#3/avatarImage").material, nullptr);
    Play("tap avatarContent/#3/avatarSelectBtn\nwait 0.05\ntap useBtn");
    ExpectToast("Unlock this hero first");
    Close();
    Open();
    // The refused choice of cell 3 is forgotten with the form, and the selection returns to the
    // avatar in use.
    EXPECT_EQ(CellsWith("isSelectImage"), std::vector{2});

    Restart();
    EXPECT_EQ(Picture("UIMainForm/avatar").sprite, Portrait("hero_3"));
}

TEST_F(PlayerInfoTest, ANicknameIsSavedAndShownAsTyped) {
    Start();
    // Tags are kept as plain text and blanks are not trimmed. The third name has 18 characters and
    // is cut to 16, counted as characters and not bytes. Sixteen wide letters test the limit
    // against the width of the labels.
    const std::pair<std::string, std::string> cases[] = {
        {"<color=red>x", "<color=red>x"},
        {"  ", "  "},
        {"一二三四五六七八九十百千万亿勇者多余", "一二三四五六七八九十百千万亿勇者"},
        {"WWWWWWWWWWWWWWWW", "WWWWWWWWWWWWWWWW"}};
    const auto fits = [&](std::string_view path) {
        const SceneObject& label = driver.Shown(path);
        const Rect box = label.Rectangle()->LocalRect();
        EXPECT_LE(label.Get<Label>()->TextBounds(box).width, box.width) << path;
    };
    for (const auto& [typed, kept] : cases) {
        Open();
        // The first tap on confirmBtn comes before anything is typed and must leave the form open,
        // since the input field is tapped next.
        Play("tap modifyNicknameBtn\nwait 0.4\ntap confirmBtn\ntap nicknameInputField");
        driver.Type(typed);
        Play("tap confirmBtn\ngone UIModifyPlayerNicknameForm 0.1\nwait 0.05");
        EXPECT_EQ(driver.Text("UIPlayerInfoForm/nicknameText"), kept);
        EXPECT_EQ(driver.Text("nicknamesText"), kept);
        fits("UIPlayerInfoForm/nicknameText");
        fits("nicknamesText");
        // Drops what was not saved, so the name has to come from the save made on confirming. It
        // also returns to the menu for the next case.
        Crash();
        EXPECT_EQ(driver.Text("nicknamesText"), kept);
    }
}

}  // namespace
}  // namespace Orvane::Test
