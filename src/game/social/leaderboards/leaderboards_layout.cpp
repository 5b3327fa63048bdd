/*
 * Builds the Leaderboard page: two tab strips, a row with the countdown, and four boards in one
 * room. It fills the page's references on the way, the strips through Into and the boards from the
 * nodes of their views. The boards are all built hidden, and the page then shows the one that both
 * strips select. They share one countdown text, which a board writes while it is enabled.
 */
#include "game/social/leaderboards/leaderboards_layout.hpp"

#include "engine/text/text.hpp"
#include "game/social/leaderboards/leaderboards_page.hpp"
#include "game/social/leaderboards/period_board.hpp"
#include "game/social/profile/layouts.hpp"
#include "game/social/profile/profile_picture.hpp"
#include "game/teams/ui/lists/top_lists.hpp"
#include "game/ui/kit/kit.hpp"
#include "game/ui/kit/live_list.hpp"

namespace dm {
namespace {

using namespace kit;

View WinsRow() {
    View view = PlayerRankRowWith("noto/chequered-flag");
    // Qor_PeriodLeaderboardView looks up this component in a cell to fill it, so the row must
    // carry it.
    auto& row = view.Add<Qor_TopPlayers_LBUserDetail>();
    return Tappable(std::move(view), Call(row, &Qor_TopPlayers_LBUserDetail::OnClick));
}

View Board(BoardPeriod period, bool isLocal, const Ref<Text>& timer) {
    const char* name = period == BoardPeriod::Daily ? (isLocal ? "DailyLocal" : "DailyWorld")
                                                    : (isLocal ? "WeeklyLocal" : "WeeklyWorld");
    View view = OnlineList(WinsRow,
        {.emptyText = "No wins yet. Win a level to lead the board!", .emptyPicture = "noto/trophy", .rowHeight = 160})
                    .Named(name)
                    .Stretch()
                    .Hidden();
    // The cast to the shared base gives both arms of the choice one type; the two views are
    // otherwise unrelated classes.
    Qor_PeriodLeaderboardView& board = period == BoardPeriod::Daily ? static_cast<Qor_PeriodLeaderboardView&>(
                                                                          view.Add<Qor_DailyLeaderboardView>(isLocal))
                                                                    : view.Add<Qor_WeeklyLeaderboardView>(isLocal);
    board.list = view.GetNode().Get<LiveList>();
    board.TimerText = timer;
    return view;
}

}  // namespace

View LeaderboardsPageLayout(Qor_LeaderboardsPage& page) {
    Ref<Text> timer;
    View countdown = Row({.gap = Gap::Small}, Label("Ends in", type::Heading(40)).Size(220, 70),
        TimerPill().Named("Countdown"), ProfileButton());
    // Taken while the row is still at hand: the boards need the text below, and the row is moved
    // into the page at the end.
    timer = countdown.GetNode().Find("Countdown")->GetInChildren<Text>();
    View room = View("Boards").Flex();
    for (const BoardPeriod period : {BoardPeriod::Daily, BoardPeriod::Weekly}) {
        for (const bool isLocal : {true, false}) {
            View board = Board(period, isLocal, timer);
            // The indexes follow the enums of the page, so the world's daily board is
            // boards[0][1]. The tab labels below must keep the same order, Daily and Local first.
            page.boards[static_cast<int>(period)][isLocal ? 0 : 1] = board.GetNode();
            room.Append(std::move(board));
        }
    }
    return Page("Leaderboard", {.tone = Tone::Blue, .picture = "noto/trophy"},
        Column({.gap = Gap::Small}, Tabs({"Daily", "Weekly"}).Into(page.periods),
            Tabs({"Local", "World"}).Into(page.reaches), std::move(countdown), std::move(room)));
}

}  // namespace dm
