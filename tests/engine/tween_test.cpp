/*
 * Tweens, sequences and skeleton clips run on one node, and the tests compare its position with
 * worked values at chosen times. Callbacks each add a letter to a shared string, which thus
 * records both which ones ran and in what order.
 */
#include "engine/tween/tween.hpp"

#include "engine/animation/animator.hpp"
#include "engine/scene/time.hpp"
#include "support/engine_test.hpp"

namespace dm {
namespace {

struct TweenTest : EngineTest {
    Action Note(char letter) {
        return [this, letter] { heard += letter; };
    }
    float X() const { return node.LocalPosition().x; }

    Node& node = Spawn(View());
    std::string heard;
};

TEST_F(TweenTest, EveryEaseRunsFromZeroToOne) {
    // The loop covers the eases that come before Flash in the enumeration.
    for (int ease = 0; ease < static_cast<int>(Ease::Flash); ++ease) {
        EXPECT_NEAR(Evaluate(static_cast<Ease>(ease), 0), 0, 1e-5) << ease;
        EXPECT_NEAR(Evaluate(static_cast<Ease>(ease), 0.9999f), 1, 0.02) << ease;
    }
    EXPECT_GT(Evaluate(Ease::OutBack, 0.6f), 1);
}

TEST_F(TweenTest, ASequenceHandsOnItsValuesAndCallsBackInOrder) {
    // The joined scale lasts 2 seconds, so 'c' and the second move wait for it rather than for the
    // first move, and the whole takes 3.
    Sequence(node)
        .Then(Note('a'))
        .Append(tween::MoveLocalX(node, 10, 1))
        .Join(tween::Scale(node, 2, 2))
        .Then(Note('c'))
        .Append(tween::MoveLocalX(node, 10, 1).Relative().Eased(Ease::Linear))
        .At(0.5f, Note('b'))
        .OnComplete(Note('d'))
        .OnKill(Note('e'));
    RunSeconds(0.5f);
    // The default ease is at three quarters by half time.
    EXPECT_NEAR(X(), 7.5f, 1e-3);
    RunSeconds(2);
    EXPECT_NEAR(X(), 15, 1e-3);
    RunSeconds(0.5f);
    EXPECT_EQ(X(), 20);
    EXPECT_EQ(heard, "abcde");
}

TEST_F(TweenTest, LoopsOfEachKind) {
    // After 1.25 loops of 10, Restart is 2.5 into a new run, Yoyo 2.5 back from 10, and
    // Incremental 2.5 past it.
    for (const auto& [kind, expected] :
        {std::pair(Loop::Restart, 2.5f), {Loop::Yoyo, 7.5f}, {Loop::Incremental, 12.5f}}) {
        node.SetLocalPosition({});
        const Tween tween = tween::MoveLocalX(node, 10, 1).Eased(Ease::Linear).Loops(Tween::Endless, kind);
        RunSeconds(1.25f);
        EXPECT_NEAR(X(), expected, 1e-3);
        // An endless tween would go on moving the node in the next round.
        tween.Kill();
    }
    node.SetLocalPosition({});
    Sequence(node).Append(tween::MoveLocalX(node, 10, 1).Eased(Ease::Linear)).Then(Note('x')).Loops(3);
    RunSeconds(2.5f);
    EXPECT_NEAR(X(), 5, 1e-3);
    EXPECT_EQ(heard, "xx");
}

TEST_F(TweenTest, KillingCompletingAndDestroying) {
    tween::Jump(node, {4, 0}, -3, 1, 1).OnComplete(Note('c')).OnKill(Note('k'));
    RunSeconds(0.5f);
    EXPECT_NEAR(node.Position().y, -3, 1e-3);
    // Killing with completion jumps to the end and calls 'c' before 'k'.
    tween::Kill(node, true);
    EXPECT_EQ(node.Position(), Vec2(4, 0));

    Time::SetScale(0);
    tween::Delay(node, 0.1f, Note('s')).OnKill(Note('!'));
    // Being unscaled, the sequence runs although time stands still, and destroys the node after
    // half a second. Neither what follows in it nor the delay's OnKill is heard.
    Sequence(node).Pause(0.5f).Then(Call(node, &Node::DestroyNow)).Then(Note('!')).Unscaled();
    RunSeconds(1);
    EXPECT_EQ(heard, "ck");
}

TEST_F(TweenTest, ASkeletonPlaysItsQueueAndItsCues) {
    Skeleton& figure = node.Add<Skeleton>();
    figure.clips = {{.name = "open", .tracks = {{node, Property::X, {{0, 0}, {1, 8}}}}, .cues = {{0, Note('o')}}},
        {.name = "idle", .cues = {{1, Note('i')}}}};
    figure.onComplete.Add(node, Note('.'));
    figure.SetAnimation("open", false);
    figure.AddAnimation("idle", true);
    RunSeconds(3.2f);
    EXPECT_EQ(X(), 8);
    // The opening clip ends at 1 second, and the looping one gives its cue and completes at 2 and
    // 3.
    EXPECT_EQ(heard, "o.i.i.");
}

}  // namespace
}  // namespace dm
