/*
 * Coroutines on a Host component wait in different ways and note their progress in its count,
 * which the tests read after running the engine for a set time. Between them they cover what ends
 * a routine, which clock a wait follows, and where an error goes.
 */
#include "engine/routine/routines.hpp"
#include "engine/scene/time.hpp"
#include "support/engine_test.hpp"

namespace dm {
namespace {

using RoutineTest = EngineTest;

struct Host : Component {
    Routine Count(float period) {
        // The count rises after each wait, so it equals the periods that have passed in full.
        for (;; ++count) co_await Seconds(period);
    }
    Routine Burn() {
        co_await RealSeconds(1);
        throw std::runtime_error("burnt");
    }
    Routine Rescue(Task<int> reward) {
        try {
            // The error from the awaited routine surfaces here, so -1 proves that it was caught
            // before the reward arrives.
            co_await Burn();
        } catch (const std::runtime_error&) {
            count = -1;
        }
        count = co_await reward;
    }
    Routine Vanish() {
        co_await NextFrame();
        GetNode().DestroyNow();
        ++count;
        // The routine runs on after destroying its node as far as this wait, and must not come
        // back from it.
        co_await NextFrame();
        ADD_FAILURE() << "Outlived its host";
    }
    Routine Tick(Wait (*wait)(float)) {
        for (;; ++count) co_await wait(0.5f);
    }
    Task<int> Double(Task<int> input) {
        count = co_await input;
        // An input of 0 holds the task here, while 4 lets it go on to return 8 a second later.
        co_await Until([this] { return count > 0; });
        co_await Seconds(1);
        co_return count * 2;
    }

    int count = 0;
};

TEST_F(RoutineTest, GoesOnWhenDisabledAndEndsWhenDeactivated) {
    Host& host = Spawn<Host>();
    const RoutineHandle handle = host.StartRoutine(host.Count(1));
    host.SetEnabled(false);
    RunSeconds(2);
    EXPECT_EQ(host.count, 2);

    host.Invoke(1, [&] { host.count += 10; });
    host.SetActive(false);
    host.SetActive(true);
    RunSeconds(2);
    // The routine left 2 and ended with the deactivation, while the delayed call outlived it and
    // added 10. Had the routine gone on, this would be 14.
    EXPECT_EQ(host.count, 12);
    EXPECT_FALSE(handle);
}

TEST_F(RoutineTest, OnlyARealWaitThatCountsSuspendedTimeResumesWhileTheEngineIsSuspended) {
    Host& standing = Spawn<Host>();
    Host& going = Spawn<Host>();
    standing.StartRoutine(standing.Tick(RealSeconds));
    going.StartRoutine(going.Tick(RealSecondsEvenSuspended));
    engine.Suspend();
    // The extra 0.1 keeps clear of the fourth half second, so the count is 4 without hanging on
    // rounding.
    RunSeconds(2.1f);
    EXPECT_EQ(standing.count, 0);
    EXPECT_EQ(going.count, 4);
    engine.Resume();
    RunFrames();
    // The overdue wait ends once in the first frame, without making up for the periods missed.
    EXPECT_EQ(standing.count, 1);
}

TEST_F(RoutineTest, NestedErrorsReachTheCallerAndTasksBringResults) {
    Host& host = Spawn<Host>();
    const Promise<int> reward;
    // With game time stopped, only a wait on real time can end.
    Time::SetScale(0);
    host.StartRoutine(host.Rescue(reward.GetTask()));
    // Nobody awaits this one, so its error goes to the log.
    host.StartRoutine(host.Burn());
    RunSeconds(1);
    EXPECT_EQ(host.count, -1);
    ExpectError("burnt");

    reward.Resolve(7);
    RunFrames();
    EXPECT_EQ(host.count, 7);
}

TEST_F(RoutineTest, MayDestroyItsHost) {
    Host& host = Spawn<Host>();
    host.StartRoutine(host.Vanish());
    RunFrames(3);
    EXPECT_EQ(Routines::Get().Count(), 0);
}

TEST_F(RoutineTest, ATaskEndsWithItsOwnerAndAnIgnoredFailureIsLogged) {
    Host &living = Spawn<Host>(), &dying = Spawn<Host>();
    const Task<int> finished = living.Double(Task<int>::Resolved(4));
    const Task<int> waiting = dying.Double(Task<int>::Resolved(4));
    const Task<int> asking = dying.Double(Task<int>::Resolved(0));
    dying.GetNode().Destroy();
    RunSeconds(1);
    EXPECT_EQ(finished.Result(), 8);
    EXPECT_THROW(waiting.Result(), TaskCancelled);
    EXPECT_THROW(asking.Result(), TaskCancelled);

    living.Double(Task<int>::Failed("offline"));
    ExpectError("offline");
}

}  // namespace
}  // namespace dm
