/*
 * Opens, covers, taps and closes forms through the form module and follows them by the notes they
 * leave. ProbeForm writes a note with its serial id when it is closed, covered, revealed or
 * reached by a Knock event, so a list of notes shows both the order of calls and which opening
 * they belong to. The fixture offers one template under the asset paths of three forms, so that
 * ids from the resource tables lead to ProbeForm objects.
 */
#include "core/tables/resource_ids.h"
#include "core/ui/ui_extension.h"
#include "core/ui/ui_form.h"
#include "platform/engine/input.h"
#include "platform/engine/rect_transform.h"
#include "platform/framework/form_module.h"
#include "platform/widgets/button.h"
#include "platform/widgets/canvas.h"
#include "support/framework_test.h"

namespace Orvane::Test {
namespace {

using namespace UIExtension;

// The first two share a group; the last may be open many times.
constexpr EnumUIForm kSetting = EnumUIForm::UISettingForm, kInfo = EnumUIForm::UIPlayerInfoForm,
                     kFly = EnumUIForm::UIItemsFlyForm;

std::string AssetOf(std::string_view form) { return Format("Assets/GameMain/UI/UIForms/{}.prefab", form); }

struct Knock : GameEvent<Knock> {
    static Pooled<Knock> Create() { return Acquire(); }
};

struct CloseAtOnce : Reference {};

class ProbeForm : public UIFormEx {
public:
    int updates = 0;

private:
    void Note(std::string_view what) { FrameworkTest::Note(Format("{} {}", what, SerialId())); }
    void OnKnock(const Knock&) { Note("knock"); }

    void OnInit(const Parcel& userData) override {
        UIFormEx::OnInit(userData);
        // The handler is added in OnInit because a closed form's object is used again for a later
        // opening; added in OnOpen, it would pile up.
        Object().Find<Button>("close")->onClick.Add(Object(), [this] { Close(); });
    }
    void OnOpen(const Parcel& userData) override {
        UIFormEx::OnOpen(userData);
        // The close is asked for before Subscribe. Should OnClose run in between, its UnSubscribe
        // would come too early and the subscription could outlast the form, which a later knock
        // would show in the notes.
        if (userData.As<CloseAtOnce>()) Close();
        Subscribe(&ProbeForm::OnKnock);
    }
    void OnClose(bool isShutdown, const Parcel& userData) override {
        UIFormEx::OnClose(isShutdown, userData);
        UnSubscribe(&ProbeForm::OnKnock);
        Note("close");
    }
    void OnCover() override { Note("cover"); }
    void OnReveal() override { Note("reveal"); }
    void OnUpdate(float, float) override { ++updates; }
};
ORVANE_COMPONENT(ProbeForm);

class Forms : public FrameworkTest {
protected:
    Forms() {
        for (const char* name : {"UISettingForm", "UIPlayerInfoForm", "UIItemsFlyForm"}) {
            // The sorting orders 5 and 7 stay visible as offsets in what a form gets later, such
            // as 405 for its canvas and 407 for the nested one.
            ProvideTemplate(AssetOf(name), Format("name: {}", name) + R"(
ProbeForm: {}
Canvas: {sortingOrder: 5}
children:
  - {name: close, size: [200, 100], Image: {}, Button: {}}
  - {name: nested, Canvas: {overrideSorting: true, sortingOrder: 7}})");
        }
        LoadResourceTables();
    }

    ProbeForm& Open(EnumUIForm id) {
        // value() throws when the opening was refused, so this helper suits forms that must open.
        // Settle comes before GetUIForm because the form may still be loading.
        const int serialId = OpenUIForm(ui, id).value();
        Settle();
        return *ui.GetUIForm<ProbeForm>(serialId);
    }
    void Tap(const ProbeForm& form) {
        // The centre is taken once, before the press, so both halves of the tap land on the same
        // point even if the form changes in between.
        const Vector2 centre = form.Object().Find("close")->Rectangle()->WorldBounds().Centre();
        Input::QueuePress(centre);
        RunFrames(1);
        Input::QueueRelease(centre);
        RunFrames(1);
    }
    void KnockOnce() {
        GameEntry::Event().Fire<Knock>();
        RunFrames(1);
    }

    FormModule& ui = GameEntry::UI();
};

TEST_F(Forms, OpenByIdTakeATapAndCloseWithTheirSubscriptions) {
    ProbeForm& form = Open(kSetting);
    EXPECT_EQ(form.Object().Name(), "UISettingForm");
    EXPECT_EQ(form.Object().Get<CanvasGroup>()->alpha, 1);
    EXPECT_EQ(form.Object().Rectangle()->Size(), ui.GetInstanceRootCanvasScaler()->CanvasSize());
    KnockOnce();
    const Ref<ProbeForm> watch = &form;
    Tap(form);
    KnockOnce();
    // The reference empties when the form closes, although the object lives on, inactive, and is
    // handed out again by the next Open.
    EXPECT_FALSE(watch);
    EXPECT_FALSE(form.Object().IsActive());
    EXPECT_EQ(TakeNotes(), (Notes{"knock 1", "close 1"}));

    EXPECT_EQ(&Open(kSetting), &form);
    EXPECT_EQ(form.Object().Get<CanvasGroup>()->alpha, 1);
    KnockOnce();
    Tap(form);
    // The tap has already closed the form, so this second close must add no note.
    form.Close();
    EXPECT_EQ(TakeNotes(), (Notes{"knock 2", "close 2"}));
}

TEST_F(Forms, TheTableDecidesHowManyMayOpen) {
    const std::optional<int> loading = OpenUIForm(ui, kSetting);
    // The first opening hasn't settled yet: a form that is still loading already blocks another of
    // its kind.
    EXPECT_FALSE(OpenUIForm(ui, kSetting));
    ui.CloseUIForm(*loading);
    EXPECT_NE(OpenUIForm(ui, kFly), OpenUIForm(ui, kFly));
    EXPECT_FALSE(OpenUIForm(ui, 9999));
    EXPECT_EQ(log.TakeWarnings("Can not load UI form '9999' from data table."), 1);
    Open(kInfo);
    EXPECT_FALSE(OpenUIForm(ui, kInfo));
    EXPECT_EQ(UIFormsCount(ui), 3);
    // One active form of the list is enough, since kSetting was closed while it was loading.
    EXPECT_TRUE(HasUIFormsActive(ui, {kSetting, kInfo}));
    EXPECT_FALSE(HasUIForm(ui, kSetting));
    EXPECT_FALSE(HasUIForm(ui, kInfo, GetUIForm(ui, kFly)->Group().Name()));
}

TEST_F(Forms, TheLatestOfAGroupSortsInFrontAndTakesTheTap) {
    ProbeForm &back = Open(kSetting), &front = Open(kInfo);
    back.Group().SetDepth(2);
    EXPECT_EQ(back.Depth(), 305);
    EXPECT_EQ(front.Depth(), 405);
    EXPECT_EQ(front.Object().Find<Canvas>("nested")->sortingOrder, 407);

    ui.RefocusUIForm(back);
    // Both close buttons lie on the same spot, so aiming at front presses back, which the refocus
    // has put on top. Back closes as serial id 1, and front is revealed and drops from 405 to the
    // lowest place, 305.
    Tap(front);
    EXPECT_EQ(TakeNotes(), (Notes{"cover 1", "reveal 1", "cover 2", "close 1", "reveal 2"}));
    EXPECT_EQ(front.Depth(), 305);
}

TEST_F(Forms, OneThatPausesHidesAndStopsThoseItCovers) {
    ProbeForm& back = Open(kSetting);
    const int front = ui.OpenUIForm(AssetOf("UIPlayerInfoForm"), back.Group().Name(), 0, true);
    Settle();
    back.updates = 0;
    RunFrames(2);
    EXPECT_FALSE(back.Object().IsActive());
    ui.CloseUIForm(front);
    RunFrames(1);
    EXPECT_TRUE(back.Object().IsActive());
    // Two covered frames and one after the close would make 3 if a paused form were still updated.
    EXPECT_EQ(back.updates, 1);
}

TEST_F(Forms, OneThatClosesInItsOpeningLeavesNothingBehind) {
    OpenUIForm(ui, kSetting, ReferencePool::Acquire<CloseAtOnce>());
    Settle();
    KnockOnce();
    EXPECT_EQ(TakeNotes(), Notes{"close 1"});
    EXPECT_EQ(UIFormsCount(ui), 0);
    // One spare object means that the user data went back to its pool even though the form closed
    // while opening.
    EXPECT_EQ(ReferencePool::SpareCount<CloseAtOnce>(), 1);
}

TEST_F(Forms, AFadeRunsAtAnEvenPace) {
    auto& group = SceneObject::Create("fading").Add<CanvasGroup>();
    StartRoutine(group, FadeToAlpha(&group, 0, 1));
    RunFor(0.5f);
    EXPECT_NEAR(group.alpha, 0.5f, 0.02f);
    // With the 0.5 s before, this makes 1.1 s, past the end of the one-second fade, which must
    // stop at exactly 0.
    RunFor(0.6f);
    EXPECT_EQ(group.alpha, 0);
}

}  // namespace
}  // namespace Orvane::Test
