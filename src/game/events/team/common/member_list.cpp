#include "game/events/team/common/member_list.hpp"

#include "game/social/profile/profile_picture.hpp"
#include "game/teams/data/users/current_user.hpp"
#include "game/ui/kit/kit.hpp"

namespace dm {

void TeamMemberList::Show(const std::vector<Entry>& ranked) {
    Node& holder = *rows;
    while (holder.ChildCount() - 1 < std::ssize(ranked)) holder.Add(rowTemplate());
    const std::string me = Qor_CurrentUser::User()->ID;
    strip->SetActive(false);
    playerRow_ = {};
    int place = 0;
    for (int index = 0; index < holder.ChildCount(); ++index) {
        Node& row = holder.Child(index);
        if (&row == strip.Get()) continue;
        row.SetActive(place < std::ssize(ranked));
        if (!row.IsActiveSelf()) continue;
        const Entry& entry = ranked[place++];
        const bool isPlayer = !me.empty() && entry.user->ID == me;
        ShowPlayerRank(row, place, entry.user, entry.score);
        if (isPlayer) playerRow_ = row;
    }
    // The strip stands over the first member without a share, and the rows keep their order around it.
    const auto first = std::ranges::find(ranked, false, &Entry::hasShare);
    if (first == ranked.end()) return;
    strip->SetActive(true);
    strip->SetSiblingIndex(static_cast<int>(first - ranked.begin()));
}

View TeamMembers(const std::string& stripTerm, float height) {
    using namespace kit;
    View view = Scroller(Column({.gap = Gap::Tiny}).Named("Members"));
    auto& list = view.Add<TeamMemberList>();
    // A tap on a member opens the member's profile.
    list.rowTemplate = [] {
        View row = PlayerRankRow();
        const Ref<Qor_ProfilePictureController> profile = row.GetNode().Get<Qor_ProfilePictureController>();
        return Tappable(std::move(row), Call(profile, &Qor_ProfilePictureController::OnButtonClick));
    };
    Node& column = *view.GetNode().Find("Members");
    list.rows = column;
    column.Add(Plate(look::DarkPill())
            .Named("No Share")
            .Height(70)
            .Hidden()
            .Children(Label(stripTerm, type::Light(36)).Stretch(Insets::Symmetric(30, 0))));
    list.strip = column.Child(0);
    return std::move(view).Height(height);
}

}  // namespace dm
