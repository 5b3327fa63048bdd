#include "game/events/team/common/member_list.hpp"

#include "base/strings.hpp"
#include "engine/ui/scroll_view.hpp"
#include "game/social/profile/profile_picture.hpp"
#include "game/teams/data/users/current_user.hpp"
#include "game/ui/kit/kit.hpp"
#include "game/ui/toast/toast.hpp"

namespace dm {

void TeamMemberList::ClikcOnProfile(Qor_ProfilePictureController& profile) {
    // A row drawn from a damaged stored roster names nobody whose profile could be shown.
    if (!profile.userDetail || IsBlank(profile.userDetail->ID))
        return Qor_ToastMessageController::ShowToastMessage("Data couldn't be loaded!");
    profile.OnButtonClick();
}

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
        if (decorate) decorate(row, entry, place);
        if (!isPlayer) continue;
        playerRow_ = row;
        ShowPlayerRank(*pinned, place, entry.user, entry.score);
        if (decorate) decorate(*pinned, entry, place);
    }
    OnScrollUpdate();
    // The strip stands over the first member without a share, and the rows keep their order around it.
    const auto first = std::ranges::find(ranked, false, &Entry::hasShare);
    if (first == ranked.end()) return;
    strip->SetActive(true);
    strip->SetSiblingIndex(static_cast<int>(first - ranked.begin()));
}

void TeamMemberList::OnScrollUpdate() {
    bool hidden = false;
    if (playerRow_ && playerRow_->IsActiveInHierarchy()) {
        const Rect view = scroll->GetNode().WorldRect(), row = playerRow_->WorldRect();
        const float inSight = std::min(row.max.y, view.max.y) - std::max(row.min.y, view.min.y);
        hidden = inSight < (row.max.y - row.min.y) / 2;
    }
    // The list reaches down to the copy's place while no copy stands there.
    Node& place = *pinned->Parent();
    if (place.IsActiveSelf() != hidden) place.SetActive(hidden);
}

View TeamMembers(const std::string& stripTerm, float height) {
    using namespace kit;
    constexpr float PinnedHeight = 160;
    View list = Scroller(Column({.gap = Gap::Tiny}).Named("Members"));
    auto& members = list.Add<TeamMemberList>();
    members.rowTemplate = [] {
        View row = PlayerRankRow();
        Qor_ProfilePictureController& profile = *row.GetNode().Get<Qor_ProfilePictureController>();
        return Tappable(std::move(row), Guard(profile, [&profile] { TeamMemberList::ClikcOnProfile(profile); }));
    };
    Node& column = *list.GetNode().Find("Members");
    members.rows = column;
    column.Add(Plate(look::DarkPill())
            .Named("No Share")
            .Height(70)
            .Hidden()
            .Children(Label(stripTerm, type::Light(36)).Stretch(Insets::Symmetric(30, 0))));
    members.strip = column.Child(0);
    members.scroll = list.GetNode().Get<ScrollView>();
    View copy = PlayerRankRow().Named("Pinned");
    members.pinned = copy.GetNode();
    return Column({.gap = Gap::Tiny}, std::move(list).Flex(),
        View("Place").Height(PinnedHeight).Hidden().Children(std::move(copy).Stretch()))
        .Height(height);
}

}  // namespace dm
