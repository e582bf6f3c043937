/*
 * Drives entities through a loader and the entity module, from the show request over loading or
 * reuse to the hide. Probe writes its steps into the notes kept by FrameworkTest, and most checks
 * compare those notes in order. Ids count up from 1 as shows are asked for, so "hide 2" speaks of
 * the second show in that test. A show needs Settle before its entity can be fetched, and
 * TakeNotes empties the notes it returns.
 */
#include "core/entity/entity_logic_ex.h"
#include "core/tables/resource_ids.h"
#include "platform/framework/entity_module.h"
#include "platform/framework/resources.h"
#include "support/framework_test.h"

namespace Orvane::Test {
namespace {

constexpr EnumEntity kRow = EnumEntity::NumberWords;
const std::string kAsset = "Assets/GameMain/Entities/NumberWords.prefab";

// The using lines make HasEntity and ShowEntity callable from the tests, which need them to act on
// behalf of a logic and not of the loader.
struct Probe : EntityLogicEx {
    using EntityLogicEx::HasEntity;
    using EntityLogicEx::ShowEntity;

    std::function<void()> onUpdate;

    void OnInit(const Parcel& userData) override {
        EntityLogicEx::OnInit(userData);
        FrameworkTest::Note("init");
    }
    void OnHide(bool isShutdown, const Parcel& userData) override {
        EntityLogicEx::OnHide(isShutdown, userData);
        FrameworkTest::Note(Format("{} {}", isShutdown ? "shut" : "hide", Id()));
        // Asks for the same entity to be hidden while its hide is under way. The module has to
        // take this without recursion or an exception: the expected notes hold a single "hide" for
        // an id.
        GameEntry::Entity().HideEntity(Id());
    }
    void OnUpdate(float, float) override {
        if (onUpdate) onUpdate();
    }
};

// Hides itself in the middle of its own show. OnShow still runs to its end, so "rest of the show"
// is noted before "hide 4", and the loader's "shown 4" never follows.
struct Shy : Probe {
    void OnShow(const Parcel& userData) override {
        Probe::OnShow(userData);
        GameEntry::Entity().HideEntity(Id());
        FrameworkTest::Note("rest of the show");
    }
};

class Entities : public FrameworkTest {
protected:
    Entities() {
        ProvideTemplate(kAsset, "{name: thing}");
        LoadResourceTables();
    }

    template <class Logic = Probe>
    int Show(const Parcel& payload = EntityData::Create()) {
        return loader->ShowEntity<Logic>(
            kRow, [](Logic& logic) { Note(Format("shown {}", logic.Id())); }, payload);
    }
    // Leaves the given number of entities shown and the notes empty, so that a test starts from a
    // known state and compares just what it causes itself.
    void ShowSome(int count) {
        while (count-- > 0) Show();
        Settle();
        TakeNotes();
    }
    // Dereferences without a check, so the id must belong to a shown entity whose logic is a Probe
    // or derives from it.
    Probe& The(int id) { return *entities.GetEntity(id)->Logic<Probe>(); }

    EntityModule& entities = GameEntry::Entity();
    Pooled<EntityLoader> loader = EntityLoader::Create("test");
};

TEST_F(Entities, AreShownFromTheirPayloadHiddenAndReused) {
    EXPECT_EQ(Show(EntityData::Create({1, 2, 0}, {0, 0, 30}, {2, 2, 2}, nullptr)), 1);
    EXPECT_FALSE(loader->HasEntity(1));
    Settle();
    SceneObject& object = loader->GetEntity(1)->Object();
    EXPECT_EQ(object.Name(), "[Entity 1]");
    EXPECT_EQ(object.LocalPosition(), Vector2(1, 2));
    EXPECT_EQ(object.LocalAngle(), 30);
    EXPECT_EQ(object.LocalScale(), Vector2(2, 2));

    const Ref<Probe> logic = &The(1);
    loader->HideEntity(1);
    // The reference to the logic reads empty as soon as the entity is hidden, while its scene
    // object lives on, inactive, for a later show.
    EXPECT_FALSE(logic);
    EXPECT_FALSE(object.IsActive());
    EXPECT_EQ(ReferencePool::SpareCount<EntityData>(), 1);
    // Takes the spare payload back out of the pool. It carried a scale of 2 on its first use and
    // has to come back reset to 1.
    EXPECT_EQ(ReferencePool::Acquire<EntityData>()->Scale, Vector3(1, 1, 1));

    RunFrames(1);
    Show();
    EXPECT_EQ(&The(2).Object(), &object);
    EXPECT_TRUE(object.IsActive());
    RunFrames(1);
    Restart();
    // One "init" for two shows proves that the second one reused the instance. Entity 2 is still
    // shown at the restart, so it is hidden with isShutdown set and noted as "shut 2".
    EXPECT_EQ(TakeNotes(), (Notes{"init", "shown 1", "hide 1", "shown 2", "shut 2"}));
}

TEST_F(Entities, OneHiddenWhileItLoadsNeverAppears) {
    Show();
    // Hides the second request by its id and the next line the first one, both before their load
    // has finished. No logic is created, no asset stays held and both payloads return to the pool.
    loader->HideEntity(Show());
    loader->HideAllEntity();
    Settle();
    EXPECT_EQ(TakeNotes(), Notes{});
    EXPECT_EQ(entities.EntityCount(), 0);
    EXPECT_EQ(GameEntry::Resource().HeldAssetCount(), 0);
    EXPECT_EQ(ReferencePool::SpareCount<EntityData>(), 2);
}

TEST_F(Entities, LateNewsOfAShowLeavesTheInstancesNextOccupantAlone) {
    ShowSome(1);
    loader->HideEntity(1);
    RunFrames(1);
    // Between the bus's turn and the entity module's, so that the instance is reused before the news of show 2 is out.
    GameEntry::Resource().InitResources(Owner::Forever(), [&] { entities.HideEntity(Show()); });
    // The flag lives inside the mutable lambda, so the phase asks for show 3 in its first run and
    // does nothing in later ones.
    engine->On(Phase::Components).Add(Owner::Forever(), [&, done = false](float) mutable {
        if (!std::exchange(done, true)) Show();
    });
    Settle();
    // Show 2 was hidden before its success was announced, hence a "hide 2" without a "shown 2".
    // Its late news must not make the loader treat the instance, now used by entity 3, as entity
    // 2.
    EXPECT_EQ(TakeNotes(), (Notes{"hide 1", "hide 2", "shown 3"}));
    EXPECT_TRUE(loader->HasEntity(3));
    EXPECT_FALSE(loader->HasEntity(2));
}

TEST_F(Entities, MayBeHiddenFromAnyCallback) {
    ShowSome(3);
    // Entity 1 hides itself and its successor during the module's update loop. The loop must skip
    // entity 2, whose "update 2" is missing from the notes, and still reach entity 3.
    The(1).onUpdate = [&] {
        loader->HideEntity(1);
        loader->HideEntity(2);
    };
    The(2).onUpdate = [] { Note("update 2"); };
    The(3).onUpdate = [] { Note("update 3"); };
    RunFrames(1);
    EXPECT_EQ(TakeNotes(), (Notes{"hide 1", "hide 2", "update 3"}));

    loader->HideEntity(3);
    RunFrames(1);
    Show<Shy>();
    Settle();
    EXPECT_EQ(TakeNotes(), (Notes{"hide 3", "init", "rest of the show", "hide 4"}));
    EXPECT_EQ(entities.EntityCount(), 0);
}

TEST_F(Entities, ALogicsOwnEntitiesEndWithItAndStraysAreHidden) {
    ShowSome(1);
    // Shown by the logic of entity 1, which makes that logic its owner. Hiding entity 1 later
    // takes this one along, and "hide 2" comes before "hide 1".
    const int own = The(1).ShowEntity<Probe>(kRow, nullptr, EntityData::Create());
    // Goes straight to the module, under an id that no loader gave out. Nobody claims the entity,
    // so it is hidden once it appears, as "hide 99" shows.
    EntityExtension::ShowEntity<Probe>(entities, 99, kRow, EntityData::Create());
    Show();
    Settle();
    EXPECT_TRUE(The(1).HasEntity(own));
    loader->HideEntity(1);
    EXPECT_EQ(TakeNotes(), (Notes{"init", "init", "init", "hide 99", "shown 3", "hide 2", "hide 1"}));
}

TEST_F(Entities, AttachedChildrenGoWithTheirParentUnlessTheyAreSomeoneElses) {
    ShowSome(2);
    const Pooled<EntityLoader> other = EntityLoader::Create("other");
    const int guest = other->ShowEntity<Probe>(kRow, nullptr, EntityData::Create());
    Settle();
    The(1).Object().SetLocalPosition({5, 0});
    entities.AttachEntity(2, 1);
    entities.AttachEntity(guest, 1);
    // Entity 2 already hangs below entity 1, so attaching 1 to 2 would close a circle and has to
    // throw.
    EXPECT_ANY_THROW(entities.AttachEntity(1, 2));

    loader->HideEntity(1);
    EXPECT_EQ(TakeNotes(), (Notes{"init", "hide 2", "hide 1"}));
    // The guest was shown by another loader, so hiding its parent merely detaches it: it stays
    // active in the scene, at the (5, 0) it took from entity 1.
    EXPECT_TRUE(The(guest).Object().IsActiveInScene());
    EXPECT_EQ(The(guest).Object().Position(), Vector2(5, 0));
}

TEST_F(Entities, BadRequestsAreLogged) {
    // Three faults in a row: an id without a table row, a payload that is null, and an asset that
    // can't be loaded. The first two are logged as errors, while the failed load reaches the
    // loader as a warning that starts with its name, "test".
    loader->ShowEntity<Probe>(12345);
    Show(nullptr);
    Withhold("Assets/GameMain/Entities/FreeUnit.prefab");
    loader->ShowEntity<Probe>(EnumEntity::FreeUnit);
    Settle();
    EXPECT_EQ(log.TakeErrors("Can not load entity id '12345' from data table."), 1);
    EXPECT_EQ(log.TakeErrors("Entity data is invalid."), 1);
    EXPECT_EQ(log.TakeWarnings("test Show entity failure with error message"), 1);
    EXPECT_TRUE(engine->Failure());
}

}  // namespace
}  // namespace Orvane::Test
