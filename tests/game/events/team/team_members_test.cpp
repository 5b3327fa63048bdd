#include "game/events/team/common/team_members.hpp"

#include <gtest/gtest.h>

#include "engine/ui/canvas.hpp"
#include "engine/ui/scroll_view.hpp"
#include "game/events/team/common/member_list.hpp"
#include "game/teams/data/users/all_users.hpp"
#include "game/teams/data/users/current_user.hpp"
#include "game/ui/kit/theme.hpp"
#include "support/services_test.hpp"

namespace dm {
namespace {

const DateTime Round = DateTime::From(2026, 3, 4);

TEST(TeamMembersTest, AStateCountsOnlyWithinADayAndTwoHoursOfTheRoundAndInTheSameTeam) {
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
    const Rewards chest{{RewardTypes::Coin, 500}, {RewardTypes::Hint, 29}, {RewardTypes::Coin, 120}};
    EXPECT_EQ(TeamEvents::Share(chest, 50),
        (Rewards{{RewardTypes::Coin, 10}, {RewardTypes::Hint, 0}, {RewardTypes::Coin, 2}}));
    EXPECT_EQ(TeamEvents::Share(chest, 30),
        (Rewards{{RewardTypes::Coin, 16}, {RewardTypes::Hint, 0}, {RewardTypes::Coin, 4}}));
}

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
    Member("dan", "bakers");
    const auto me = std::make_shared<Qor_LBUserDetail>();
    me->ID = "me";
    me->TeamID = "bakers";
    Qor_CurrentUser::SetCurrentUser(me);

    const UserList members = TeamEvents::Members();
    ASSERT_EQ(members.size(), 3u);
    EXPECT_EQ(members[0]->ID, "bea");
    EXPECT_EQ(members[1], Qor_CurrentUser::User());
    EXPECT_EQ(members[2]->ID, "dan");

    Qor_CurrentUser::User()->TeamID.clear();
    EXPECT_TRUE(TeamEvents::Members().empty());
}

TEST_F(TeamOfThePlayerTest, ThePlayersCopyStandsBelowTheListOnlyWhileMostOfHerRowIsOutOfSightAtEitherEdge) {
    const auto me = Member("me", "bakers");
    Qor_CurrentUser::SetCurrentUser(me);
    // The player fifth of ten, everyone with a share, so that no strip stands among the rows.
    std::vector<TeamMemberList::Entry> ranked;
    for (const char* id : {"a", "b", "c", "d", "me", "f", "g", "h", "i", "j"})
        ranked.push_back({.user = id == std::string("me") ? me : Member(id, "bakers"), .score = 5, .hasShare = true});
    constexpr float Row = 160, Step = Row + kit::Gap::Tiny, Top = 4 * Step, Pinned = 160;
    Node& canvas =
        Spawn(View("Canvas").With<Canvas>().Children(TeamMembers("no share", 3.5f * Step + Pinned + kit::Gap::Tiny)));
    const Ref<TeamMemberList> list = canvas.GetInChildren<TeamMemberList>();
    list->Show(ranked);
    RunFrames(3);
    const float view = list->scroll->ViewLength();

    struct Case {
        const char* edge;
        float inSight;
    };
    for (const Case& c : {Case{"bottom", 1}, Case{"bottom", 0.9f}, Case{"bottom", 0.6f}, Case{"bottom", 0.4f},
             Case{"bottom", 0.1f}, Case{"bottom", 0}, Case{"top", 1}, Case{"top", 0.9f}, Case{"top", 0.6f},
             Case{"top", 0.4f}, Case{"top", 0}}) {
        const bool bottom = c.edge == std::string("bottom");
        list->scroll->JumpTo(bottom ? Top + c.inSight * Row - view : Top + (1 - c.inSight) * Row);
        RunFrames(2);
        const Rect seen = list->scroll->GetNode().WorldRect(), row = list->PlayerRow()->WorldRect();
        const float part =
            std::max(0.f, std::min(row.max.y, seen.max.y) - std::max(row.min.y, seen.min.y)) / (row.max.y - row.min.y);
        ASSERT_NEAR(part, c.inSight, 0.02f) << "the row stands where the case means it to, at the " << c.edge;
        EXPECT_EQ(list->pinned->IsActiveSelf(), c.inSight < 0.5f)
            << c.inSight * 100 << "% of her row in sight at the " << c.edge;
    }
}

}  // namespace
}  // namespace dm
