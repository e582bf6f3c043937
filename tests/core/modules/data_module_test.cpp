/*
 * Exercises the data module, which owns a set of data managers and takes them through init,
 * preload, load, unload and shutdown. Noting writes its steps into a string shared by the managers
 * of a test, so their order can be read off. Asking opens the loading and subscribing calls of
 * DataBase to the tests. A manager counts as ready once the files it asked for have arrived,
 * whatever the state of the others.
 */
#include <gmock/gmock.h>

#include "core/events/menu_events.h"
#include "core/modules/data/data_base.h"
#include "core/modules/data/data_component.h"
#include "platform/framework/config.h"
#include "platform/framework/framework_exception.h"
#include "platform/framework/load_events.h"
#include "platform/framework/localization.h"
#include "support/framework_test.h"

namespace Orvane {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

// Notes each step of its life as its letter and the step's.
template <char letter>
struct Noting : DataBase {
    void Note(char step) {
        // Without a string to write to the step passes silently, so a test may add a manager whose
        // steps don't matter to it. With one, P's init adds "Pi ".
        if (notes) notes->append({letter, step, ' '});
    }
    void OnInit() override { Note('i'); }
    void OnUnload() override { Note('u'); }
    void OnShutdown() override { Note('s'); }

    std::string* notes = nullptr;
};
struct P : Noting<'P'> {};
struct Q : Noting<'Q'> {};
struct R : Noting<'R'> {};

struct Asking : DataBase {
    using DataBase::LoadConfig;
    using DataBase::LoadDataTable;
    using DataBase::LoadDictionary;
    using DataBase::Subscribe;
};

class DataModule : public Test::EngineTest {
protected:
    // Ends the engine while notes still exists. The managers write to that string during shutdown,
    // and the base class would destroy the engine only after this class's members are gone.
    ~DataModule() override { engine.reset(); }

    template <class Call>
    static void ExpectRefusal(Call call, const char* message) {
        EXPECT_THAT(call, ThrowsMessage<FrameworkException>(StrEq(message)));
    }

    DataManager& module = Service<DataManager>();
    std::string notes;
};

TEST_F(DataModule, StepsByPriorityAndShutsDownInReverse) {
    module.AddData<P>(5).notes = &notes;
    module.AddData<Q>().notes = &notes;
    module.AddData<R>(5).notes = &notes;
    module.InitAllData();
    Restart();
    // P and R share priority 5 and go in the order they were added; Q, added without one, comes
    // after them. The restart shuts all three down in exactly the reverse order.
    EXPECT_EQ(notes, "Pi Ri Qi Qs Rs Ps ");
    EXPECT_EQ(GameEntry::Data().DataCount(), 0);
}

TEST_F(DataModule, FindsRemovesAndRefuses) {
    P& p = module.AddData<P>();
    p.notes = module.AddData<Q>().notes = &notes;
    // A manager's name is its type name behind "Orvane.Data.".
    EXPECT_EQ(module.GetData("Orvane.Data.P"), &p);
    EXPECT_FALSE(module.HasData("Orvane.Data.R"));
    ExpectRefusal([&] { module.GetData(""); }, "Param data name invaild.");
    ExpectRefusal([&] { module.GetData<R>(); }, "Data Type 'R' is not exist.");
    ExpectRefusal([&] { module.AddData<P>(); }, "Data Type 'P' is already exist.");
    ExpectRefusal([&] { module.AddData(nullptr); }, "Can not add null data");
    P other;
    // The type is registered, but with another object, so removal compares the instance and not
    // just the type.
    ExpectRefusal([&] { module.RemoveData(other); }, "Data 'P' is not the same instance.");

    // Removal unloads and shuts P down at once, though it was never initialised, and hands over
    // ownership. Holding the result keeps p valid for the last call of the test.
    const std::unique_ptr<Data> removed = module.RemoveData(p);
    module.InitAllData();
    EXPECT_EQ(notes, "Pu Ps Qi ");
    ExpectRefusal([&] { module.RemoveData(p); }, "Data Type 'P' is not exist.");
}

TEST_F(DataModule, OneUnknownNameInTheSceneRegistersNothing) {
    Make("{name: Data, DataComponent: {dataItems: [dataTypeName: Orvane.Data.DataUI, dataTypeName: Oops]}}");
    RunFrames(1);
    EXPECT_EQ(log.TakeErrors("Can not find data type 'Oops'."), 1);
    // DataUI is a known name and stands first in the list, yet it is not registered either: the
    // names are resolved before one of them is added.
    EXPECT_EQ(module.DataCount(), 0);
}

TEST_F(DataModule, AMissingTableIsLoggedBeforeItEndsTheGame) {
    const std::string path = "Assets/GameMain/DataTables/Scene_Missing.bytes";
    Asking& asking = module.AddData<Asking>();
    const P& bystander = module.AddData<P>();
    module.PreLoadAllData();
    asking.LoadDataTable("Scene");
    asking.LoadDataTable("Scene_Missing");
    // "Scene" has been requested and not yet delivered; asking for it a second time throws.
    EXPECT_THROW(asking.LoadDataTable("Scene"), FrameworkException);
    // Announces success for the missing path, but with user data that isn't the manager's. Asking
    // must ignore it and stay unready.
    GameEntry::Event().Fire<LoadDataTableSuccessEventArgs>(path, &notes);
    RunUntilQuit();

    EXPECT_FALSE(asking.IsPreloadReady());
    // P asked for no file, so the failure of another manager leaves it ready.
    EXPECT_TRUE(bystander.IsPreloadReady());
    EXPECT_EQ(log.TakeErrors(Format("Can not load data table '{0}' from '{0}' with error message", path)), 1);
    EXPECT_THAT(engine->Failure().value_or(""), testing::HasSubstr(path));
}

TEST_F(DataModule, SubscriptionsLastUntilTheUnload) {
    module.AddData<Asking>().Subscribe<TipsEventArgs>([&](const TipsEventArgs& event) { notes += event.tipsText; });
    module.LoadAllData();
    GameEntry::Event().FireNow(TipsEventArgs::Create("heard"));
    // The unload drops the handlers that a manager subscribed, so the second text is not added to
    // notes.
    module.UnLoadAllData();
    GameEntry::Event().FireNow(TipsEventArgs::Create(", and again"));
    EXPECT_EQ(notes, "heard");
}

using DataLoads = Test::FrameworkTest;

TEST_F(DataLoads, AManagerWaitsForItsConfigurationAndItsDictionary) {
    Provide("Assets/GameMain/Configs/Extra.txt", "speed\t3\n");
    Provide("Assets/GameMain/Localization/English/Dictionaries/Extra.json",
            R"([{"language": "English", "dic": {"Hello": "Well met"}}])");
    Asking& asking = GameEntry::Data().AddData<Asking>();
    GameEntry::Data().PreLoadAllData();
    // Runs the same check for both kinds of file. The second round also shows that a manager which
    // was ready becomes unready again with a new request.
    for (const auto load : {&Asking::LoadConfig, &Asking::LoadDictionary}) {
        (asking.*load)("Extra");
        EXPECT_FALSE(asking.IsPreloadReady());
        Settle();
        EXPECT_TRUE(asking.IsPreloadReady());
    }
    EXPECT_EQ(GameEntry::Config().GetInt("speed"), 3);
    EXPECT_EQ(GameEntry::Localization().GetString("Hello"), "Well met");
}

}  // namespace
}  // namespace Orvane
