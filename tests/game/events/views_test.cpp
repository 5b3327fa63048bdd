/*
 * Spawns event views into a test scene, drives them by direct calls and simulated frames, and
 * reads back what their texts, images and active flags show. Callbacks are recorded by listeners
 * added on the same node as the view, so a test sees both the picture and the notice of a change.
 * The level group and win percentage cases need no scene. The latter works on the static user
 * table, which it empties before and after itself so that no other test sees its players.
 */
#include "engine/animation/animator.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/image.hpp"
#include "game/events/framework/event_resources.hpp"
#include "game/events/framework/group/side_panel.hpp"
#include "game/events/framework/level_play_info.hpp"
#include "game/events/framework/page/events_page.hpp"
#include "game/events/framework/views/date_texts.hpp"
#include "game/events/framework/views/hint_view.hpp"
#include "game/events/framework/views/target_views.hpp"
#include "game/teams/data/users/all_users.hpp"
#include "support/services_test.hpp"

namespace dm {
namespace {

using EventViewsTest = UiTest;

/// What a player sees of a target view: the shown cell's amounts, or nothing.
std::vector<std::string> Shown(const Node& targets) {
    // Texts under hidden nodes are found too, so each one is checked for being active through all
    // its parents; its own flag would not tell that a parent is off.
    std::vector<std::string> texts;
    for (const auto& text : targets.GetAllInChildren<Text>()) {
        if (text->GetNode().IsActiveInHierarchy()) texts.push_back(text->GetText());
    }
    return texts;
}

TEST_F(EventViewsTest, EventDatesAreWrittenEachTimeTheyShowAndAnEmptyOneKeepsItsText) {
    Qor_EventDateParser::Dates source{"03/02/2026 00:00:00", "03/09/2026 00:00:00"};
    // The lambda holds `source` by reference, so a later assignment reaches the row without
    // spawning it again.
    Node& row = Spawn(EventDates<Qor_EventDateParser>([&] { return source; }));
    const auto shown = [&] {
        const auto& dates = *row.Get<Qor_EventDateParser>();
        return dates.targetStartDateText->GetText() + " - " + dates.targetEndDateText->GetText();
    };
    EXPECT_EQ(shown(), "03/02/2026 00:00:00 - 03/09/2026 00:00:00");
    source = {"", "03/16/2026 00:00:00"};
    EXPECT_EQ(shown(), "03/02/2026 00:00:00 - 03/09/2026 00:00:00") << "only when it is enabled again";
    // Only the switch from off to on makes the row read its source. The empty start then leaves
    // 03/02 standing, while the end moves to 03/16.
    row.SetActive(false);
    row.SetActive(true);
    EXPECT_EQ(shown(), "03/02/2026 00:00:00 - 03/16/2026 00:00:00");
}

TEST_F(EventViewsTest, TargetsShowInTheCellThatFitsThemWithOneAmountWhenTheyAgree) {
    Node& targets = Spawn(EventTargets());
    auto& view = *targets.Get<Qor_EventTargetView>();
    // Two equal goals collapse into one amount, 5 and 5 giving "x5", while 5 and 7 give both. No
    // goals, or three, show nothing.
    const struct {
        std::vector<int> amounts;
        std::vector<std::string> shown;
    } cases[] = {{{12}, {"x12"}}, {{5, 5}, {"x5"}}, {{5, 7}, {"x5", "x7"}}, {{}, {}}, {{1, 2, 3}, {}}};
    // One view serves every case, so `SetUI` must also undo the case before: the empty list
    // follows two visible amounts and has to hide them.
    for (const auto& [amounts, shown] : cases) {
        EventTargetData data;
        for (const int amount : amounts) data.taskGoals.push_back({"noto/star", EventGoalTarget::None, amount});
        view.SetUI(data);
        EXPECT_EQ(Shown(targets), shown) << amounts.size() << " goals";
    }
}

TEST_F(EventViewsTest, StepsPlayOneAfterAnother) {
    Node& node = Spawn(View("Bar").With<Image>());
    auto& bar = node.Add<Qor_EventTargetProgressBar>();
    bar.progressBarFiller = node.Get<Image>();
    RunFrames();
    EXPECT_EQ(bar.progressBarFiller->fillAmount, 0);

    std::vector<int> played;
    std::vector<Action> finishes;
    // The listener keeps each `done` instead of calling it, which leaves a step under way until
    // the test ends it. That is why only step 3 has played after three steps were queued.
    Qor_EventTargetProgressBar::PlayStepAnimation.Add(node, [&](int step, Action done) {
        played.push_back(step);
        finishes.push_back(std::move(done));
    });
    for (const int step : {3, 4, 5}) bar.AddStepAnimationInQue(step);
    EXPECT_EQ(played, std::vector{3});
    // A step that reports its end twice does not skip the next one.
    for (int twice = 0; twice < 2; ++twice) finishes[0]();
    EXPECT_EQ(played, (std::vector{3, 4}));
    finishes[1]();
    EXPECT_EQ(played, (std::vector{3, 4, 5}));

    float filled = 0;
    // The listener is added before the fill changes; the bar must both move its image and pass the
    // same 0.6 on.
    Qor_EventTargetProgressBar::FillImageProgressAdded.Add(node, [&](float value) { filled = value; });
    bar.UpdateFillBar(0.6f);
    EXPECT_EQ(bar.progressBarFiller->fillAmount, 0.6f);
    EXPECT_EQ(filled, 0.6f);
}

TEST_F(EventViewsTest, ABadgeCountsEachWaitingThingOnce) {
    Node& page = Spawn(View("Page"));
    auto& tab = page.Add<Qor_EventsMainTabUI>();
    // No real count is negative, so a value still at -1 proves that hiding a tab that was not
    // waiting raises no notice.
    int count = -1;
    Qor_EventsMainTabUI::OnNotificationCountChange.Add(page, [&](int now) { count = now; });
    tab.HideNotification(EventsTab::dailyReward);
    EXPECT_EQ(count, -1);
    tab.ShowNotification(EventsTab::dailyQuest1);
    // Showing the same tab again must not add to the count: dailyQuest1 twice and luckySpinWheel
    // once make 2, and a single hide brings that to 1.
    tab.ShowNotification(EventsTab::dailyQuest1);
    tab.ShowNotification(EventsTab::luckySpinWheel);
    EXPECT_EQ(count, 2);
    tab.HideNotification(EventsTab::dailyQuest1);
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(tab.IsIconOn(EventsTab::luckySpinWheel));
}

TEST_F(EventViewsTest, AHintClosesOnlyOnceItHasPoppedIn) {
    Node& node = Spawn(EventHint("Deze Dadi", kit::Tone::Teal, {{"noto/star", "Win levels"}}));
    auto& hint = *node.Get<Qor_BaseHintUIView>();
    hint.OnPlayInAnimation();
    // At 0.3 seconds the hint is still popping in, so the close request is ignored. It is not
    // remembered either: the hint is still open until the second press after the longer run.
    RunSeconds(0.3f);
    hint.OnButtonClick_ClosePanel();
    EXPECT_TRUE(node.IsActiveSelf());
    RunSeconds(2);
    hint.OnButtonClick_ClosePanel();
    EXPECT_FALSE(node.IsActiveSelf());
}

TEST(EventLevelGroup, BucketsStartAtTheUnlockLevelAndMayBeWidened) {
    Qor_EventLevelGroup group;
    group.InitializeLevelGroup(40);
    // Level 250 falls in 200 to 299. Level 30 lies below the unlock level of 40 and is put in the
    // first bucket, 40 to 99. Widening by 50 lowers the start from 200 to 150 but leaves the end
    // at 299.
    const struct {
        int mine, expand, from, to;
    } cases[] = {{250, 0, 200, 299}, {30, 0, 40, 99}, {250, 50, 150, 299}};
    // Both edges are tried from inside and outside, so for 250 widened by 50 the levels 149 and
    // 300 are out while 150 and 299 are in.
    for (const auto& [mine, expand, from, to] : cases) {
        EXPECT_FALSE(group.IsUserInMyGroup(mine, from - 1, expand)) << mine;
        EXPECT_TRUE(group.IsUserInMyGroup(mine, from, expand)) << mine;
        EXPECT_TRUE(group.IsUserInMyGroup(mine, to, expand)) << mine;
        EXPECT_FALSE(group.IsUserInMyGroup(mine, to + 1, expand)) << mine;
    }
    // With this type the buckets and the unlock level play no part: 12 matches 12 although the
    // group opens at 40.
    group.eventLevelGroupType = EventLevelGroupType::SAME_LEVEL;
    EXPECT_TRUE(group.IsUserInMyGroup(12, 12));
    EXPECT_FALSE(group.IsUserInMyGroup(12, 13));
}

TEST(LevelWinPercentage, CountsTheKnownPlayersBeyondTheLevel) {
    Qor_AllUsers::Users.clear();
    const auto add = [](int level) {
        auto user = std::make_shared<Qor_LBUserDetail>();
        // The ID is built from the level and is also the key, so adding the same level twice would
        // replace the user and not add one.
        user->ID = Format("u{0}", level);
        user->reachLevel = level;
        Qor_AllUsers::Users[user->ID] = user;
    };
    // One known player who has not passed level 10 gives nothing to show and a share of 0.
    add(5);
    EXPECT_FALSE(Qor_LevelWinPercentage::CanShowPercentage(10));
    EXPECT_EQ(Qor_LevelWinPercentage::GetPercentageForLevel(10), 0);
    add(11);
    add(20);
    EXPECT_TRUE(Qor_LevelWinPercentage::CanShowPercentage(10));
    EXPECT_FALSE(Qor_LevelWinPercentage::CanShowPercentage(0));
    // Of the levels 5, 11 and 20 two lie beyond 10, which is 2 / 3 or 66.667 percent.
    EXPECT_NEAR(Qor_LevelWinPercentage::GetPercentageForLevel(10), 66.667f, 0.001f);
    Qor_AllUsers::Users.clear();
}

TEST_F(EventViewsTest, TheFirstThreePlacesGetAGiftBoxTheBestTheGrandest) {
    Node& node = Spawn(View("Gift").With<Image>());
    auto& box = node.Add<Skeleton>();
    box.slots = {{"box", node.Get<Image>()}};
    const std::map<std::string, Sprite> boxes = {{"Box1", "noto/star"}, {"Box2", "noto/coin"}, {"Box3", "noto/trophy"}};
    // Each skin puts another sprite in the same slot, so the image's sprite tells which skin was
    // applied.
    for (const auto& [skin, sprite] : boxes) box.skins[skin] = {{"box", sprite}};
    box.clips.push_back({.name = "Idle", .tracks = {{node, Property::Scale, {{0, 1}, {1, 1.2f}}}}});
    for (const int rank : {0, 4, -1}) {
        Qor_CommonEventSidePanel::SetGiftBox(box, rank);
        EXPECT_FALSE(node.IsActiveSelf()) << rank;
    }
    // Box numbers run against the ranks, rank 1 taking Box3. The ranks before these left the node
    // hidden, so a valid rank must also switch it on again.
    for (const auto& [rank, skin] : {std::pair{1, "Box3"}, {2, "Box2"}, {3, "Box1"}}) {
        Qor_CommonEventSidePanel::SetGiftBox(box, rank);
        EXPECT_TRUE(node.IsActiveSelf()) << rank;
        EXPECT_EQ(node.Get<Image>()->sprite, boxes.at(skin)) << rank;
        EXPECT_EQ(box.State(), "Idle");
    }
}

}  // namespace
}  // namespace dm
