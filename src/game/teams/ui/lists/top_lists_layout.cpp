#include "game/social/profile/profile_picture.hpp"
#include "game/teams/ui/lists/top_lists.hpp"
#include "game/ui/kit/controls.hpp"
#include "game/ui/kit/displays.hpp"
#include "game/ui/kit/live_list.hpp"

namespace dm {
namespace {

View PlayerRow() {
    View view = PlayerRankRow();
    auto& row = view.Add<Qor_TopPlayers_LBUserDetail>();
    return kit::Tappable(std::move(view), Call(row, &Qor_TopPlayers_LBUserDetail::OnClick));
}

View TeamRow() {
    View view = kit::LeaderboardRow("noto/trophy");
    auto& row = view.Add<Qor_TopTeam_LBTeamDetail>();
    return kit::Tappable(std::move(view), Call(row, &Qor_TopTeam_LBTeamDetail::OnClick));
}

}  // namespace

View TopPlayerList(bool isLocal) {
    View view = kit::OnlineList(PlayerRow, {.emptyText = "No records yet. Be the first!", .rowHeight = 160})
                    .Named(isLocal ? "LocalPlayers" : "WorldPlayers");
    auto& list = view.Add<Qor_RecyclableScroller_LBUserDetails>();
    list.IsLocal = isLocal;
    list.list = view.GetNode().Get<kit::LiveList>();
    return view;
}

View TopTeamList(bool isLocal) {
    View view = kit::OnlineList(
        TeamRow, {.emptyText = "No teams yet. Found the first!", .emptyPicture = "noto/shield", .rowHeight = 160})
                    .Named(isLocal ? "LocalTeams" : "WorldTeams");
    auto& list = view.Add<Qor_RecyclableScroller_LBTeamDetails>();
    list.IsLocal = isLocal;
    list.list = view.GetNode().Get<kit::LiveList>();
    return view;
}

}  // namespace dm
