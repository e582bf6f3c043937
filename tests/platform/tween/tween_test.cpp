/*
 * Runs tweens in frames of a known length and compares an object's place and a string of marks
 * with values worked out by hand. MoveX makes linear moves, so that a place can be reckoned from
 * the time, and Note adds a letter when its callback runs, which shows both count and order.
 * Tweens belong to the Lifetime given to them and can be listed, scaled or killed through it.
 */
#include "platform/tween/tween.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/engine/scene_object.h"
#include "support/engine_test.h"

namespace Orvane {
namespace {

struct Swatch : Component, Tinted {
    Color color;

    Color GetColor() const override { return color; }
    void SetColor(Color value) override { color = value; }
};

class TweenTest : public Test::EngineTest {
protected:
    Tween MoveX(float to, float seconds) { return Tween::LocalMoveX(life, object, to, seconds).SetEase(Ease::Linear); }
    float X() const { return object.LocalPosition().x; }
    Tween::Callback Note(char mark) {
        return [this, mark] { notes += mark; };
    }

    Lifetime life;
    SceneObject& object = SceneObject::Create("object");
    std::string notes;
};

TEST_F(TweenTest, EasesOutFromWhereItStandsAfterItsDelayAndCompletesOnce) {
    const Tween tween = Tween::Move(life, object, {20, 0}, 0.2f).SetDelay(0.2f).OnComplete(Note('c'));
    RunFrames(1, 0.1f);
    object.SetPosition({12, 0});
    RunFrames(2, 0.1f);
    // The start is read when the delay ends, so it is 12 and not 0. Half way, easing out has
    // covered three quarters: 12 + 8 * 0.75 = 18.
    EXPECT_NEAR(X(), 18, 1e-3);
    RunFrames(1, 0.1f);
    EXPECT_EQ(X(), 20);
    EXPECT_FALSE(tween.IsPlaying());
    RunFrames(2, 0.1f);
    EXPECT_EQ(notes, "c");
}

TEST_F(TweenTest, FromJumpsAtOnceAndReturnsToTheValueItFound) {
    Swatch& swatch = object.Add<Swatch>();
    swatch.SetColor(kRed.WithAlpha(0.8f));
    Tween::Fade(life, swatch, 0, 0.1f).From();
    EXPECT_EQ(swatch.Alpha(), 0);
    RunFrames(1, 0.1f);
    EXPECT_EQ(swatch.GetColor(), kRed.WithAlpha(0.8f));
}

TEST_F(TweenTest, ASequenceCallsEverythingOnceAndInOrderWhateverTheFrameLength) {
    // The sequence takes 0.05 s: many frames of the first length, but only a part of one of the
    // last. The c shows that the first move has arrived and the second has not begun.
    for (const float frame : {0.001f, 1 / 60.f, 0.1f}) {
        notes.clear();
        object.SetPosition({});
        Sequence(life)
            .Call(Note('a'))
            .Append(MoveX(10, 0.02f).OnComplete(Note('b')))
            .Wait(0.01f)
            .Call([&] { notes += X() == 10 ? 'c' : '?'; })
            .Append(MoveX(4, 0.02f))
            .Call(Note('d'))
            .OnComplete(Note('e'));
        RunFrames(100, frame);
        EXPECT_EQ(notes, "abcde") << frame;
        EXPECT_EQ(X(), 4);
    }
}

TEST_F(TweenTest, StepsStartFromWhereTheLastLeftOffAndJoinsRunAlongside) {
    Sequence(life)
        .Append(MoveX(10, 0.1f))
        .Append(MoveX(30, 0.2f))
        .Join(Tween::Scale(life, object, 5, 0.4f).SetEase(Ease::Linear))
        .Call(Note('z'))
        .Insert(0.15f, Tween::After(life, 0, Note('i')));
    RunFrames(2, 0.1f);
    // At 0.2 the second move is half way from 10 to 30. The scale joined it at 0.1 and has done a
    // quarter of the way from 1 to 5.
    EXPECT_NEAR(X(), 20, 1e-3);
    EXPECT_NEAR(object.LocalScale().x, 2, 1e-3);
    RunFrames(2, 0.1f);
    EXPECT_EQ(notes, "i");
    RunFrames(1, 0.1f);
    // z waits for the longer of the joined steps, until 0.5.
    EXPECT_EQ(notes, "iz");
}

TEST_F(TweenTest, LoopsRestartOrGoThereAndBack) {
    const Tween endless = MoveX(10, 0.4f).SetLoops(Tween::kEndless, Loop::ThereAndBack);
    RunFrames(13, 0.1f);
    // 1.3 s are three rounds and a quarter; the fourth runs back from 10.
    EXPECT_NEAR(X(), 7.5f, 1e-3);
    endless.Kill();

    object.SetPosition({});
    Sequence(life).Append(MoveX(10, 0.2f)).Append(MoveX(50, 0.2f)).SetLoops(2, Loop::ThereAndBack);
    for (const float expected : {5.f, 10.f, 30.f, 50.f, 30.f, 10.f, 5.f, 0.f}) {
        RunFrames(1, 0.1f);
        EXPECT_NEAR(X(), expected, 1e-3);
    }

    Sequence(life).Call(Note('x')).Wait(0.01f).SetLoops(3).OnComplete(Note('.'));
    // A round without length, repeated for ever, must not hold up the frame.
    Sequence(life).SetLoops(Tween::kEndless);
    RunFrames(2, 0.1f);
    EXPECT_EQ(notes, "xxx.");
}

TEST_F(TweenTest, TimeScaleAndKillingGoByTarget) {
    Lifetime other;
    Sequence(life).Append(MoveX(10, 1));
    Tween::After(other, 0.5f, Note('o'));
    EXPECT_EQ(Tween::AllOf(life).size(), 1u);
    Tween::SetTimeScaleOfAll(life, 0);
    RunFrames(1, 0.1f);
    EXPECT_EQ(X(), 0);
    Tween::SetTimeScaleOfAll(life, 2);
    RunFrames(1, 0.1f);
    Tween::KillAll(life);
    RunFrames(5, 0.1f);
    // One frame of 0.1 at double speed is 0.2 of the way to 10; after the kill X stays there.
    EXPECT_NEAR(X(), 2, 1e-3);
    EXPECT_EQ(notes, "o");
}

TEST_F(TweenTest, EndsWithItsOwnerOrItsObject) {
    MoveX(10, 0.2f).OnComplete(Note('!'));
    RunFrames(1, 0.1f);
    life.RenewRefs();
    RunFrames(2, 0.1f);
    EXPECT_NEAR(X(), 5, 1e-3);

    MoveX(0, 0.2f).OnComplete(Note('!'));
    Sequence(life).Append(MoveX(0, 0.2f)).Call(Note('s'));
    object.DestroyNow();
    RunFrames(3, 0.1f);
    // The destroyed object ends the single move without its callback, but the sequence gets past
    // such a step and goes on.
    EXPECT_EQ(notes, "s");
}

TEST_F(TweenTest, ACallbackMayKillStartAndThrow) {
    Sequence(life)
        .Call([] { throw std::runtime_error("broken"); })
        .Call([&] {
            Tween::KillAll(life);
            for (int i = 0; i < 100; ++i) Sequence(life).Wait(1);
            Tween::After(life, 0, Note('n'));
        })
        .Call(Note('!'))
        .OnComplete(Note('!'));
    Tween::After(life, 0, Note('!'));
    RunFrames(1, 0.1f);
    // The throw is logged and the next call still runs; n comes a frame later, as a tween started
    // in a callback waits for the next frame.
    EXPECT_EQ(notes, "");
    RunFrames(1, 0.1f);
    EXPECT_EQ(notes, "n");
    EXPECT_EQ(log.TakeErrors("broken"), 1);
}

TEST_F(TweenTest, ALengthThatIsNoNumberTakesNoTime) {
    MoveX(4, std::nanf("")).OnComplete(Note('a'));
    RunFrames(1);
    EXPECT_EQ(X(), 4);
    EXPECT_EQ(notes, "a");
}

}  // namespace
}  // namespace Orvane
