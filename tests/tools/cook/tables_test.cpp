/*
 * Replaces the text of one shipped table and compares the cook's whole complaint, not just a part
 * of it. Complaint reads the full set, puts the changed table in and runs the checks between
 * tables, so a case can fail on its own cells or on a row that another table or the program needs.
 */
#include <gmock/gmock.h>

#include "cook/kitchen.h"
#include "cook/tables/cook_tables.h"
#include "cook/tables/table_set.h"
#include "support/test_files.h"

namespace Orvane::Cook {
namespace {

// What the cook says of the shipped tables once one of them has this text, or "" when it takes them.
std::string Complaint(const std::string& table, std::string_view text) {
    const Test::TempFolder build;
    try {
        TableSet tables = ReadTables(Kitchen(Test::TestsFolder() + "/../content", build.Path()));
        // Adding a table again replaces its rows, as the empty texts show: without their rows, the
        // needed ids are reported missing.
        tables.Add("tables/" + table + ".txt", text);
        CheckResourceTables(tables);
        return "";
    } catch (const ContentError& error) {
        return error.what();
    }
}

TEST(TableCook, NamesTheFileTheLineAndTheReason) {
    // Blank and heading lines count towards the line number, with either kind of line end. Cells
    // count from 0 at the leading '#', so in the swapped heading AssetId stands in cell 3; the
    // note in cell 2 may have any heading.
    const struct {
        const char *table, *text, *complaint;
    } cases[] = {
        {"Item", "#\tId\tAny note\tName\tAssetId\tItemGroupId\n\t1\t\ta\t2\t1", ""},
        {"Items", "", "tables/Items.txt: no row class reads a table named 'Items'"},
        {"Item", "#\tId\t\tAssetId\tName", "tables/Item.txt:1: the heading of cell 3 must be 'Name'"},
        {"Item", "#\r\n\r\n\t1\t\ta\ttwo\t1", "tables/Item.txt:3: AssetId: 'two' is not a whole number"},
        {"Item", "\t1\t\ta\t2", "tables/Item.txt:1: ItemGroupId: the cell is missing"},
        {"Item", "\t1\t\ta\t2\t1\n\t1\t\tb\t2\t1", "tables/Item.txt:2: an earlier row has the id 1"},
        {"Item", "\n\t4\t\ta\t2\t77", "tables/Item.txt:2: Item 4: table ItemGroup has no row 77"},
        {"ItemGroup", "\t1\t\ta\t1\n\t2\t\ta\t1",
         "tables/ItemGroup.txt:2: ItemGroup 2: an earlier group has this name"},
        {"UIForm", "", "tables/UIForm.txt: UISettingForm needs row 101"},
        {"Sound", "", "tables/Sound.txt: BattleBGM needs row 2001"},
        {"AssetsPath", "\t2\t\tAssets/GameMain/../../../secret\t",
         "tables/AssetsPath.txt:1: AssetsPath 2: the path must lie below Assets/GameMain/"},
    };
    for (const auto& [table, text, complaint] : cases) EXPECT_EQ(Complaint(table, text), complaint);
}

}  // namespace
}  // namespace Orvane::Cook
