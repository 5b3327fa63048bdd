/*
 * Checks the order in which components wake, run and end, and how scenes, anchored rectangles and
 * events cope with changes made midway. Probe and Ending write into one shared list, which Heard()
 * hands over and empties, so an expectation covers only what came since the last call. Reactions
 * hung on a step destroy, move or throw from inside it. DestroyNow ends references at once while
 * Destroy waits for the frame, so the tests run frames between such a request and its check.
 */
#include <gmock/gmock.h>

#include "base/event.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/scene/time.hpp"
#include "support/engine_test.hpp"

namespace dm {
namespace {

using testing::ElementsAre;

std::vector<std::string> heard;
// Taking the list also empties it, so a bare call serves to drop the steps of a test's
// preparations.
std::vector<std::string> Heard() {
    return std::exchange(heard, {});
}

/// The last test's probes are heard as its engine ends them.
class LifeCycle : public EngineTest {
protected:
    LifeCycle() { heard.clear(); }
};

struct Probe : Component {
    void Awake() override { Hear("awake"); }
    void OnEnable() override { Hear("enable"); }
    void Start() override { Hear("start"); }
    void Update() override { Hear("update"); }
    void OnDisable() override { Hear("disable"); }
    void OnDestroy() override { Hear("destroy"); }

    // The step is recorded before the reaction runs, so it is heard even if the reaction throws.
    // The reaction is moved out first and so runs once, even if it brings the same step about
    // again.
    void Hear(const std::string& step) {
        heard.push_back(step);
        if (step == trigger) CallIfSet(std::exchange(reaction, {}));
    }

    std::string trigger;
    Action reaction;
};

TEST_F(LifeCycle, StepsComeInOrderAndReferencesEndWithTheFrame) {
    Ref<Probe> probe;
    Node& node = Spawn(View().Hidden().Children(View().With<Probe>().Into(probe)));
    RunFrames();
    EXPECT_THAT(Heard(), ElementsAre());

    // Waking and enabling happen inside SetActive, without a frame; start waits for the next one
    // and is not repeated when the node is switched off and on.
    node.SetActive(true);
    EXPECT_THAT(Heard(), ElementsAre("awake", "enable"));
    RunFrames();
    node.SetActive(false);
    node.SetActive(true);
    node.Destroy();
    // Destroy has only been asked for: the reference holds, and the probe gets one more update,
    // until the frame ends.
    EXPECT_TRUE(probe);
    RunFrames();
    EXPECT_THAT(Heard(), ElementsAre("start", "update", "disable", "enable", "update", "disable", "destroy"));
    EXPECT_FALSE(probe);
    EXPECT_THROW(probe->Update(), std::logic_error);
}

/// Says where it was as it is freed.
struct Tenant : Component {
    // Static, so that the paths outlast the components that write them.
    static inline std::vector<std::string> freed;
    // Reads the path from the node, which must therefore still be there, along with its parents,
    // when its component is freed.
    ~Tenant() override { freed.push_back(GetNode().Path()); }
};

// Freeing a whole scene at once would take a long frame.
TEST_F(LifeCycle, ADestroyedTreeIsFreedOverTheNextFramesEachNodeAfterWhatItHolds) {
    constexpr size_t Rows = 3000;
    std::vector<View> rows;
    for (size_t row = 0; row < Rows; ++row) rows.push_back(View(std::to_string(row)).With<Tenant>());
    Ref<Tenant> top;
    Spawn(View("Top").With<Tenant>().Into(top).Children(std::move(rows)));
    top->GetNode().DestroyNow();
    // The reference ends at once, though the memory is given back over later frames.
    EXPECT_FALSE(top);
    RunFrames();
    EXPECT_GT(Tenant::freed.size(), 0U);
    EXPECT_LT(Tenant::freed.size(), Rows);
    RunFrames(10);
    ASSERT_EQ(Tenant::freed.size(), Rows + 1);
    // The top's component goes first, but its node stays until the rows are freed, as their paths
    // still begin with its name.
    EXPECT_EQ(Tenant::freed[0], "Top");
    EXPECT_EQ(Tenant::freed[1], "Top/0");
    EXPECT_EQ(Tenant::freed.back(), "Top/2999");
}

TEST_F(LifeCycle, AnyStepMayDestroyItsOwnParent) {
    for (const char* step : {"awake", "enable", "start", "update", "disable", "destroy"}) {
        Ref<Probe> probe;
        const Ref<Node> parent =
            Spawn(View().Hidden().Children(View().With<Probe>().Into(probe), View().With<Probe>()));
        // Set while the parent is still hidden, since awake and enable are heard within SetActive.
        // The second probe gives the parent another child to deal with after it has been destroyed
        // from within the first.
        probe->trigger = step;
        probe->reaction = Call(parent, &Node::DestroyNow);
        parent->SetActive(true);
        RunFrames();
        // Disable and destroy do not come by themselves, so for these two the probe is ended here.
        // For the four earlier steps the parent is already gone and the reference empty.
        if (probe) probe->GetNode().DestroyNow();
        RunFrames();
        EXPECT_FALSE(parent) << step;
    }
    EXPECT_EQ(World::Get().NodeCount(), 0);
}

/// Counts how often its node's layout is told of a change.
struct LayoutEar : Component {
    // Counts in the member, which hides the shared list of the same name.
    void OnLayoutChanged() override { ++heard; }
    int heard = 0;
};

/// Says its node's name as it ends, and then does what it was given.
struct Ending : Component {
    void OnDestroy() override {
        heard.push_back(GetNode().name);
        CallIfSet(std::exchange(reaction, {}));
    }
    Action reaction;
};

// Taking the children out one by one would shift the rest of the list, and tell the layout, as each went.
TEST_F(LifeCycle, EmptyingANodeEndsItsChildrenInOrderAndTellsItsLayoutOnceForThem) {
    constexpr int Rows = 100;
    LayoutEar& list = Spawn<LayoutEar>();
    Node& elsewhere = Spawn(View("Elsewhere"));
    std::vector<Ref<Ending>> rows(Rows);
    for (int row = 0; row < Rows; ++row) list.GetNode().Add(View(std::to_string(row)).With<Ending>().Into(rows[row]));
    // A row's end may destroy a later row, or move one elsewhere, where it ends all the same.
    rows[10]->reaction = [&] { rows[30]->GetNode().DestroyNow(); };
    rows[20]->reaction = [&] { rows[40]->GetNode().SetParent(&elsewhere); };
    // One may move itself elsewhere as it ends, and is taken out there.
    Node& fifty = rows[50]->GetNode();
    rows[50]->reaction = [&] { fifty.SetParent(&elsewhere); };
    RunFrames();
    // Adding the rows may have told the layout too; only what the emptying causes is to be
    // counted.
    list.heard = 0;
    Heard();

    list.GetNode().DestroyChildren();
    EXPECT_EQ(list.GetNode().ChildCount(), 0);
    EXPECT_EQ(elsewhere.ChildCount(), 0);
    EXPECT_TRUE(std::ranges::none_of(rows, [](const Ref<Ending>& row) { return bool(row); }));
    // Once as each of the three went on its own, and once for the rest.
    EXPECT_EQ(list.heard, 4);
    std::vector<std::string> order;
    // Row 30 is heard right after row 10, which destroys it: 9, 10, 30, 11. Row 40 keeps its place
    // after 39 although row 20 has moved it away by then.
    for (int row = 0; row < Rows; ++row) {
        if (row != 30) order.push_back(std::to_string(row));
        if (row == 10) order.emplace_back("30");
    }
    EXPECT_EQ(Heard(), order);
    RunFrames(3);
    EXPECT_EQ(World::Get().NodeCount(), 2);
}

TEST_F(LifeCycle, RowsDestroyedOneByOneGoAtTheEndOfTheFrameAndTellTheirListsLayoutOnce) {
    LayoutEar& list = Spawn<LayoutEar>();
    std::vector<Ref<Node>> rows;
    for (int row = 0; row < 100; ++row) rows.emplace_back(list.GetNode().Add(View(std::to_string(row))));
    RunFrames();
    list.heard = 0;
    // The 99 rows without a delay go together at the end of the frame, hence one call to the
    // layout; row 50 stays for another second.
    for (const Ref<Node>& row : rows) row->Destroy(row->name == "50" ? 1.f : 0.f);
    RunFrames();
    EXPECT_EQ(list.heard, 1);
    ASSERT_EQ(list.GetNode().ChildCount(), 1);
    EXPECT_EQ(list.GetNode().Child(0).name, "50");
    RunSeconds(1.1f);
    EXPECT_EQ(list.GetNode().ChildCount(), 0);
}

TEST_F(LifeCycle, AThrowingStepIsLoggedAndTheFrameGoesOn) {
    Probe& first = Spawn<Probe>();
    first.trigger = "update";
    first.reaction = [] { throw std::runtime_error("burnt"); };
    Spawn<Probe>();
    // Drops the awake and enable heard while spawning.
    Heard();
    RunFrames();
    // Both starts come before either update, and the second probe is updated although the first
    // has thrown.
    EXPECT_THAT(Heard(), ElementsAre("start", "start", "update", "update"));
    ExpectError("burnt");
}

TEST_F(LifeCycle, AHeldSceneReplacesAllButThePersistent) {
    Scenes::Get().Register(2, "Next", [] { return View("Next"); });
    const Ref<Node> passing = Spawn(View().Children(View("Kept")));
    const Ref<Node> kept = passing->Child(0);
    // The persistent node outlives the parent it was spawned under.
    kept->MakePersistent();

    const auto load = Scenes::Get().LoadAsync(2);
    // Must be set before the first frame runs; the load then stops at Ready and the old scene
    // stays.
    load->allowSceneActivation = false;
    RunFrames(5);
    EXPECT_EQ(load->progress, SceneLoad::Ready);
    EXPECT_TRUE(passing);

    load->allowSceneActivation = true;
    RunFrames();
    EXPECT_TRUE(load->isDone && kept && !passing);
    EXPECT_EQ(Scenes::Get().ActiveName(), "Next");
}

TEST_F(LifeCycle, AStagedSceneIsBuiltAStageAFrameOnItsWayAndWholeWhenItComesInAtOnce) {
    std::vector<std::string> built;
    const auto stage = [&](const char* name) {
        // The name is copied because the parameter ends when stage returns, while the inner
        // function is called frames later.
        return [&built, name](Node& scene) {
            built.emplace_back(name);
            scene.Add(View(name));
        };
    };
    Scenes::Get().Register(2, "Staged",
        [&] {
            built.emplace_back("base");
            return View("Staged");
        },
        {stage("One"), stage("Two")});
    const auto load = Scenes::Get().LoadAsync(2);
    // One part is built in each of three frames, and the scene comes in only with the fourth.
    for (const auto& sofar : {std::vector<std::string>{"base"}, {"base", "One"}, {"base", "One", "Two"}}) {
        RunFrames();
        EXPECT_EQ(built, sofar);
        EXPECT_NE(Scenes::Get().ActiveName(), "Staged");
    }
    EXPECT_EQ(load->progress, SceneLoad::Ready);
    RunFrames();
    ASSERT_TRUE(load->isDone);
    const auto& tops = World::Get().Root().Children();
    const auto scene = std::ranges::find(tops, "Staged", [](const auto& top) { return top->name; });
    ASSERT_NE(scene, tops.end());
    EXPECT_EQ((*scene)->Child(0).name, "One");
    EXPECT_EQ((*scene)->Child(1).name, "Two");

    built.clear();
    // Loaded this way, the base and both stages are built within a single frame.
    Scenes::Get().Load("Staged");
    RunFrames();
    EXPECT_EQ(built, (std::vector<std::string>{"base", "One", "Two"}));
}

TEST_F(LifeCycle, RectanglesFollowTheirAnchorsAndSurviveReparenting) {
    Ref<Node> strip;
    Node& frame = Spawn(View().Size(100, 200).Children(View().DockTop(20, 5).Into(strip)));
    frame.SetSize({300, 400});
    // The frame is centred on the origin, so its top is at 400 / 2 = 200. The strip starts 5
    // below, at 195, and ends 20 lower, at 175, as wide as the frame.
    const Rect expected{{-150, 175}, {150, 195}};
    EXPECT_EQ(strip->WorldRect(), expected);

    // The new parent differs in size, place and scale, yet the strip must keep its rectangle in
    // the world.
    strip->SetParent(&Spawn(View().Size(64).At(8, 16).Scaled(2)));
    EXPECT_EQ(strip->WorldRect(), expected);
}

TEST_F(LifeCycle, AnEventMayChangeWhileItIsRaised) {
    Event<std::string> event;
    Probe &first = Spawn<Probe>(), &removed = Spawn<Probe>(), &destroyed = Spawn<Probe>();
    // Runs first in the raise: the subscriber it removes must not be called any more, and the one
    // it adds must wait for a later raise. Hence nothing is heard.
    event.Add(first, [&] {
        event.Remove(removed, &Probe::Hear);
        event.AddOnce(first, &Probe::Hear);
    });
    event.Add(removed, &Probe::Hear);
    event.Add(destroyed, &Probe::Hear);
    destroyed.GetNode().DestroyNow();
    Heard();

    event("one");
    EXPECT_THAT(Heard(), ElementsAre());
    // Takes away both the function above and the single call still waiting; the destroyed probe's
    // subscription no longer counts.
    event.RemoveAll(first);
    EXPECT_FALSE(event.HasSubscribers());
}

// Past the sweeps of the dead, and while a raise adds more.
TEST_F(LifeCycle, AnEventOfManySubscribersCallsTheLivingInTheirOrder) {
    Event<> event;
    std::vector<std::unique_ptr<Object>> owners;
    std::vector<int> called, expected;
    // Each subscription has an owner of its own, so resetting the owner ends it without a call to
    // Remove.
    const auto subscribe = [&](int index) {
        owners.push_back(std::make_unique<Object>());
        event.Add(*owners.back(), [&called, index] { called.push_back(index); });
    };
    for (int index = 0; index < 100; ++index) subscribe(index);
    for (int index = 0; index < 100; index += 2) owners[index].reset();
    for (int index = 100; index < 300; ++index) subscribe(index);
    // Leaves the 50 odd numbers below 100 and all 200 from there on, 250 in order.
    for (int index = 1; index < 300; ++index) {
        if (index >= 100 || index % 2 == 1) expected.push_back(index);
    }

    Object raiser;
    event.Add(raiser, [&] {
        // In the first raise this comes after all 250 others, so 50 more are added, which that
        // raise must not call. In the second, 250 is less than the 300 now expected, so nothing is
        // added again.
        if (called.size() < expected.size()) return;
        for (int index = 300; index < 350; ++index) subscribe(index);
    });
    event();
    EXPECT_EQ(called, expected);

    called.clear();
    for (int index = 300; index < 350; ++index) expected.push_back(index);
    event();
    EXPECT_EQ(called, expected);
}

}  // namespace
}  // namespace dm
