/*
 * Checks the rules that team events share: which stored states belong to a round, how a chest is
 * divided, who is a member, and when the ranked list shows a separate copy of the player's row.
 * The first two cases pass plain values straight to the functions. The other two write to the
 * static user and team caches and so run on a services fixture; the last also scrolls a real list
 * frame by frame and compares world rectangles.
 */
#include "game/events/team/common/team_members.hpp"

#include <set>

#include <gtest/gtest.h>

#include "engine/ui/canvas.hpp"
#include "engine/ui/recycling_list.hpp"
#include "engine/ui/scroll_view.hpp"
#include "game/events/team/common/member_list.hpp"
#include "game/teams/data/teams/all_teams.hpp"
#include "game/teams/data/users/all_users.hpp"
#include "game/teams/data/users/current_user.hpp"
#include "game/ui/kit/theme.hpp"
#include "support/services_test.hpp"

namespace dm {
namespace {

const DateTime Round = DateTime::From(2026, 3, 4);

TEST(TeamMembersTest, AStateCountsOnlyWithinADayAndTwoHoursOfTheRoundAndInTheSameTeam) {
    // The window reaches 26 hours to either side of the round and includes its edge: 26 still
    // counts, -26.01 does not. The team must match as well, and an empty team matches nothing.
    struct Case {
        double hoursFromRound;
        const char* team;
        bool counts;
    };
    for (const Case& c :
        {Case{0, "bakers", true}, Case{-20, "bakers", true}, Case{26, "bakers", true}, Case{-26.01, "bakers", false},
            Case{-30, "bakers", false}, Case{-168, "bakers", false}, Case{0, "cooks", false}, Case{0, "", false}}) {
        EXPECT_EQ(TeamEvents::IsOfRound(Round.AddHours(c.hoursFromRound).ticks, c.team, Round, "bakers"), c.counts)
            << c.hoursFromRound << " hours, team " << c.team;
    }
    // A peer's start may be any number at all.
    for (const int64_t start : {int64_t{0}, int64_t{-1}, INT64_MIN, INT64_MAX})
        EXPECT_FALSE(TeamEvents::IsOfRound(start, "bakers", Round, "bakers")) << start;
}

TEST(TeamMembersTest, AShareDropsTheRemainderSoThatTooSmallALineGivesNothing) {
    // Each line is divided on its own: 500 / 50 = 10, 29 / 50 = 0, 120 / 50 = 2. The two coin
    // lines are not merged, and a line that comes to nothing stays in the result with amount 0.
    const Rewards chest{{RewardTypes::Coin, 500}, {RewardTypes::Hint, 29}, {RewardTypes::Coin, 120}};
    EXPECT_EQ(TeamEvents::Share(chest, 50),
        (Rewards{{RewardTypes::Coin, 10}, {RewardTypes::Hint, 0}, {RewardTypes::Coin, 2}}));
    EXPECT_EQ(TeamEvents::Share(chest, 30),
        (Rewards{{RewardTypes::Coin, 16}, {RewardTypes::Hint, 0}, {RewardTypes::Coin, 4}}));
}

// Returns the same pointer that it hands to the cache, so a test can go on setting fields of the
// record.
UserRecord Member(std::string id, std::string team) {
    auto user = std::make_shared<Qor_LBUserDetail>();
    user->ID = std::move(id);
    user->TeamID = std::move(team);
    Qor_AllUsers::AddOrUpdateUserToAllUser(user);
    return user;
}

class TeamOfThePlayerTest : public ServicesTest {};

TEST_F(TeamOfThePlayerTest, IsTheCachedMembersInOrderWithThePlayersOwnRecordAndNobodyWithoutATeam) {
    Member("bea", "bakers");
    Member("carl", "cooks");
    Member("me", "bakers")->DisplayName = "stale";
    Member("eve", "bakers");
    Member("dan", "bakers");
    // Eve's own record names the team, which does not list her.
    const auto bakers = std::make_shared<Qor_TeamDetail>();
    // Membership needs both sides. Carl is listed but his record names the cooks; Eve names the
    // bakers but is not listed. The result follows the order of caching (bea, me, dan), not that
    // of this list.
    bakers->TeamID = "bakers";
    bakers->TeamUserIDs = "dan,me,bea,carl";
    bakers->Member = 4;
    Qor_AllTeams::AddOrUpdateTeamToAllTeam(bakers);
    const auto me = std::make_shared<Qor_LBUserDetail>();
    me->ID = "me";
    me->TeamID = "bakers";
    Qor_CurrentUser::SetCurrentUser(me);

    const UserList members = TeamEvents::Members();
    ASSERT_EQ(members.size(), 3u);
    EXPECT_EQ(members[0]->ID, "bea");
    // Compares pointers, so the cached "stale" record of the same ID would fail here.
    EXPECT_EQ(members[1], Qor_CurrentUser::User());
    EXPECT_EQ(members[2]->ID, "dan");

    Qor_CurrentUser::User()->TeamID.clear();
    EXPECT_TRUE(TeamEvents::Members().empty());
}

TEST_F(TeamOfThePlayerTest, ThePlayersCopyStandsBelowTheListOnlyWhileMostOfHerRowIsOutOfSightAndTheListReachesIt) {
    const auto me = Member("me", "bakers");
    Qor_CurrentUser::SetCurrentUser(me);
    // The player sixth of twelve, her row just out of view at the top of the list, everyone with a share, so that no
    // strip stands among the rows.
    std::vector<TeamMemberList::Entry> ranked;
    for (const char* id : {"a", "b", "c", "d", "e", "me", "g", "h", "i", "j", "k", "l"})
        ranked.push_back({.user = id == std::string("me") ? me : Member(id, "bakers"), .score = 5, .hasShare = true});
    // Step is the distance from one row's top to the next, so the player, at index 5, starts 5 *
    // Step below the top of the list.
    constexpr float Row = 160, Step = Row + kit::Gap::Tiny, Pinned = 160;
    Node& canvas =
        Spawn(View("Canvas").With<Canvas>().Children(TeamMembers("no share", 3.5f * Step + Pinned + kit::Gap::Tiny)));
    const Ref<TeamMemberList> list = canvas.GetInChildren<TeamMemberList>();
    Node& whole = list->GetNode();
    list->Show(ranked);
    RunFrames(3);

    // Down the list and back up, a third of a row at a time, so that her row passes both edges each way.
    std::vector<float> offsets;
    for (float offset = 0; offset <= 12 * Step; offset += Row / 3) offsets.push_back(offset);
    for (float offset = 12 * Step; offset >= 0; offset -= Row / 3) offsets.push_back(offset);
    std::set<std::pair<bool, bool>> seen;
    for (const float offset : offsets) {
        list->scroll->JumpTo(offset);
        RunFrames(2);
        // Showing the copy shortens the list, which changes how much of her row is in sight. The
        // second reading two frames later catches a copy that would flicker on and off.
        const bool shown = list->pinned->IsActiveInHierarchy();
        RunFrames(2);
        ASSERT_EQ(list->pinned->IsActiveInHierarchy(), shown) << "the copy stays put at " << offset;
        const Rect view = list->scroll->GetNode().WorldRect();
        // The world's units to the canvas's.
        const float unit = list->pinned->WorldRect().Height() / Pinned;
        const float bottom = shown ? list->pinned->WorldRect().max.y + kit::Gap::Tiny * unit : whole.WorldRect().min.y;
        EXPECT_NEAR(view.min.y / unit, bottom / unit, 1)
            << "the list reaches " << (shown ? "the copy" : "the bottom") << " at " << offset;
        // Out of view, her row has no cell of its own.
        const Ref<Node> playerRow = list->PlayerRow();
        // Places her row from the offset when it has no cell: positive means below the top of the
        // view, negative above it.
        const float mine = 5 * Step - offset;
        if (!playerRow) {
            EXPECT_TRUE(shown) << "her row out of view at " << offset;
            seen.emplace(mine > 0, shown);
            continue;
        }
        const Rect row = playerRow->WorldRect();
        // The overlap of row and view, clipped at 0 when they are apart and turned into canvas
        // units. Under 80 of the row's 160 units the copy must show.
        const float inSight = std::max(0.f, std::min(row.max.y, view.max.y) - std::max(row.min.y, view.min.y)) / unit;
        EXPECT_EQ(shown, inSight < Row / 2) << inSight / Row * 100 << "% of her row in sight at " << offset;
        seen.emplace(row.min.y < view.min.y, shown);
    }
    EXPECT_EQ(seen.size(), 4u) << "the copy shows and hides with her row below the list and above it";
}

}  // namespace
}  // namespace dm
