/*
 * Checks how rows of separate tables are loaded and joined into linked objects, first on the
 * shipped tables and then on tiny ones written as tab-separated text. AddTable puts a parsed table
 * straight into the table module, which stands in for preloading, and LoadAllData then joins the
 * rows. Failures are compared by their whole message, so the order in which a row's references are
 * looked up matters here.
 */
#include "core/tables/resource_data.h"

#include <gmock/gmock.h>

#include "core/modules/data/data_component.h"
#include "core/tables/data_table_extension.h"
#include "core/tables/resource_ids.h"
#include "core/tables/row_class.h"
#include "support/engine_test.h"

namespace Orvane {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

class ResourceData : public Test::EngineTest {
protected:
    template <class Row>
    static void AddTable(std::string_view text) {
        // ASSERT_TRUE leaves just this helper when the text doesn't parse; the calling test still
        // runs on.
        const RowClass rowClass = RowClass::Of<Row>();
        ASSERT_TRUE(
            DataTableExtension::ParseText(rowClass, GameEntry::DataTable().Add(rowClass.createTable("")), text));
    }

    static void ExpectLoadToFail(const char* message) {
        EXPECT_THAT([] { GameEntry::Data().LoadAllData(); }, ThrowsMessage<FrameworkException>(StrEq(message)));
    }
};

TEST_F(ResourceData, TheShippedTablesLoadJoinAndUnload) {
    Make(R"(
name: Data
DataComponent:
  dataItems:
    - dataTypeName: Orvane.Data.DataAssetsPath
    - dataTypeName: Orvane.Data.DataPoolParam
    - dataTypeName: Orvane.Data.DataScene
    - {dataTypeName: Orvane.Data.DataSetting, enable: false}
    - dataTypeName: Orvane.Data.DataSound
    - dataTypeName: Orvane.Data.DataUI
    - dataTypeName: Orvane.Data.DataEntity
    - dataTypeName: Orvane.Data.DataItem
)");
    RunFrames(1);
    GameEntry::Data().PreLoadAllData();
    // DataSetting is switched off in the list above, yet it can be fetched and is ready at once,
    // while DataUI has to wait for frames to pass.
    EXPECT_TRUE(GetData<DataSetting>().IsPreloadReady());
    EXPECT_FALSE(GetData<DataUI>().IsPreloadReady());
    RunFrames(2);
    for (Data* data : GameEntry::Data().GetAllData()) EXPECT_TRUE(static_cast<DataBase*>(data)->IsPreloadReady());
    GameEntry::Data().LoadAllData();

    EXPECT_EQ(GetData<DataScene>().GetSceneData(2)->AssetPath, "Assets/GameMain/Scenes/Level/Level.scene");
    EXPECT_EQ(GetData<DataSound>().GetSoundGroupDataBySoundId(2001)->Name, "Music");
    EXPECT_FALSE(GetData<DataSound>().GetSoundPlayParamDataBySoundId(-1));
    const PoolParamData* pool =
        GetData<DataEntity>().GetEntityData(static_cast<int>(EnumEntity::BaseUnit))->entityGroupData->poolParamData;
    // The pointers must be equal, not just the contents: the join refers to the same object that
    // DataPoolParam hands out.
    EXPECT_EQ(pool, GetData<DataPoolParam>().GetPoolParamData(pool->Id));
    for (const UIData* form : GetData<DataUI>().GetAllUIData())
        EXPECT_EQ(form->AssetPath, "Assets/GameMain/UI/UIForms/" + EnumName(EnumUIForm{form->Id}) + ".prefab");

    GameEntry::Data().UnLoadAllData();
    EXPECT_EQ(GameEntry::DataTable().Count(), 0);
    EXPECT_TRUE(GetData<DataUI>().GetAllUIGroupData().empty());
    EXPECT_FALSE(GetData<DataItem>().GetItemData(1));
}

TEST_F(ResourceData, GroupsExistInTheOrderInWhichRowsFirstNameThem) {
    AddTable<DRAssetsPath>("\t1\t\tpath\t");
    AddTable<DRPoolParam>("");
    AddTable<DREntityGroup>("\t1\t\tA\t9\n\t2\t\tUnused\t9\n\t3\t\tC\t9");
    // The last cell is the group id. Row 10 names group 3, row 11 names group 1 and row 12 repeats
    // 3, so the groups come out as 3, 1. No row names group 2, so it isn't created.
    AddTable<DREntity>("\t10\t\ta\t1\t3\n\t11\t\tb\t1\t1\n\t12\t\tc\t1\t3");
    GameEntry::Data().AddData<DataAssetsPath>();
    GameEntry::Data().AddData<DataPoolParam>();
    const DataEntity& entities = GameEntry::Data().AddData<DataEntity>();
    GameEntry::Data().LoadAllData();

    EXPECT_THAT(entities.GetAllEntityGroupData(), testing::ElementsAre(entities.GetEntityData(12)->entityGroupData,
                                                                       entities.GetEntityData(11)->entityGroupData));
    EXPECT_FALSE(entities.GetEntityGroupData(2));
    // Pool parameter 9 isn't in the table. That leaves a null pointer and the load goes on, unlike
    // a missing group or asset of a form, which throws.
    EXPECT_FALSE(entities.GetEntityGroupData(3)->poolParamData);
}

TEST_F(ResourceData, AMissingTableOrRowStopsTheLoadAndIsNamed) {
    AddTable<DRAssetsPath>("\t1\t\tpath\t");
    AddTable<DRUIForm>("\t101\t\ta\t1\t1\tfalse\tfalse\n\t102\t\tb\t7\t12\tfalse\tfalse");
    GameEntry::Data().AddData<DataAssetsPath>();
    const DataUI& forms = GameEntry::Data().AddData<DataUI>();
    ExpectLoadToFail("Can not get data table UIGroup");
    EXPECT_TRUE(forms.GetAllUIData().empty());

    // Row 101 is complete, so it stays loaded when row 102 fails. Row 102 lacks both group 7 and
    // asset 12, and the message names the group, which shows that the group is looked up first.
    AddTable<DRUIGroup>("\t1\t\tA\t0");
    ExpectLoadToFail("Can not find UIGroup id :7");
    EXPECT_TRUE(forms.GetUIData(101));

    // The new group table has group 7, so the next load gets past the group and stops at asset 12.
    GameEntry::DataTable().DestroyDataTable<DRUIGroup>();
    AddTable<DRUIGroup>("\t1\t\tA\t0\n\t7\t\tB\t0");
    ExpectLoadToFail("Can not find assetId 12 from data table AssetsPath");
}

TEST_F(ResourceData, ANameThatFitsNoRowClassCreatesNothing) {
    // The part before the underscore names the row class, so Nothing_a asks for DRNothing and gets
    // a warning of its own. Scene_a_b has one underscore too many and is refused as a name.
    for (const char* name : {"", "Scene_a_b", "Nothing_a"})
        DataTableExtension::LoadDataTable(GameEntry::DataTable(), name, {});
    EXPECT_EQ(log.TakeWarnings("Data table name is invalid."), 2);
    EXPECT_EQ(log.TakeWarnings("Can not get data row type with class name 'Orvane.DRNothing'."), 1);
    EXPECT_EQ(GameEntry::DataTable().Count(), 0);
}

}  // namespace
}  // namespace Orvane
