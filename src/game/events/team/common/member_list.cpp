/*
 * Shows a ranking with a strip between two of its rows, and keeps the player's own row in sight
 * through a pinned copy. RankedRows turns entries into rows, with the strip as one extra row, and
 * RankedList draws both kinds in the same sort of cell. TeamMemberList holds the ranking, finds
 * the player in it and shows the copy while her own row is mostly out of view. TeamMembers builds
 * the views and ties them to that component.
 */
#include "game/events/team/common/member_list.hpp"

#include "base/strings.hpp"
#include "engine/ui/recycling_list.hpp"
#include "engine/ui/scroll_view.hpp"
#include "game/social/profile/profile_picture.hpp"
#include "game/teams/data/users/current_user.hpp"
#include "game/ui/kit/kit.hpp"
#include "game/ui/kit/live_list.hpp"
#include "game/ui/toast/toast.hpp"

namespace dm {
namespace {

constexpr float StripHeight = 70;

}  // namespace

void RankedRows::Set(int count, int stripAt, std::function<std::string(int)> identity) {
    count_ = std::max(count, 0);
    // An index outside the entries means no strip. When all of 5 members have a share, Show passes
    // 5, and none is drawn.
    stripAt_ = stripAt >= 0 && stripAt < count_ ? stripAt : Strip;
    identity_ = std::move(identity);
    set_ = true;
    Invalidate();
}

void RankedRows::Collect(std::vector<int>& rows) {
    for (int entry = 0; entry < count_; ++entry) {
        // With three entries and the strip at 1, the rows are 0, Strip, 1, 2. Entry 1 is then the
        // third row, so an entry and its row index must not be mixed up.
        if (entry == stripAt_) rows.push_back(Strip);
        rows.push_back(entry);
    }
}

std::string RankedRows::IdentityOf(const int& row) const {
    if (row == Strip) return "strip";
    // A row drawn from a damaged stored roster may name nobody: its place tells it from the others.
    std::string identity = identity_ ? identity_(row) : std::string();
    return IsBlank(identity) ? "#" + std::to_string(row) : identity;
}

View RankedList(RankedRows& rows, Template makeRow, std::function<void(Node& row, int entry)> bind,
    const RankedListOptions& options) {
    using namespace kit;
    const std::string stripTerm = options.stripTerm;
    View view = OnlineList(
        [makeRow = std::move(makeRow), stripTerm] {
            // The order of the two children matters: the binding below takes child 0 for the row
            // and child 1 for the strip, and shows one of them.
            return View("Ranked").Children(makeRow().Stretch(),
                Plate(look::DarkPill())
                    .Named("Strip")
                    .Stretch()
                    .Hidden()
                    .Children(Label(stripTerm, type::Light(36)).Stretch(Insets::Symmetric(30, 0))));
        },
        {.rowHeight = options.rowHeight, .gap = Gap::Tiny});
    LiveList& list = *view.GetNode().Get<LiveList>();
    list.leastRowHeight = StripHeight;
    // Both callbacks hold `rows` by reference, so it must outlive the list. TeamMembers keeps it
    // in the component on the node that holds the list.
    list.Show(
        rows,
        [&rows, bind = std::move(bind)](Node& cell, int index) {
            const int entry = rows.At(index);
            cell.Child(0).SetActive(entry != RankedRows::Strip);
            cell.Child(1).SetActive(entry == RankedRows::Strip);
            if (entry != RankedRows::Strip) bind(cell.Child(0), entry);
        },
        [&rows, height = options.rowHeight](
            int index) { return rows.At(index) == RankedRows::Strip ? StripHeight : height; });
    return view;
}

void TeamMemberList::ClikcOnProfile(Qor_ProfilePictureController& profile) {
    // A row drawn from a damaged stored roster names nobody whose profile could be shown.
    if (!profile.userDetail || IsBlank(profile.userDetail->ID))
        return Qor_ToastMessageController::ShowToastMessage("Data couldn't be loaded!");
    profile.OnButtonClick();
}

void TeamMemberList::Show(const std::vector<Entry>& ranked) {
    ranked_ = ranked;
    const std::string me = Qor_CurrentUser::User()->ID;
    // Without an ID the player is not looked for, since an empty one would match a member whose
    // stored ID is empty too.
    const auto player =
        me.empty() ? ranked_.end() : std::ranges::find(ranked_, me, [](const Entry& entry) { return entry.user->ID; });
    player_ = player == ranked_.end() ? -1 : static_cast<int>(player - ranked_.begin());
    // The copy is no cell of the list, so it is bound here, by the same method as the listed rows.
    if (player_ >= 0) Bind(*pinned, player_);
    // The strip stands over the first member without a share.
    const auto first = std::ranges::find(ranked_, false, &Entry::hasShare);
    // The identities are read from `ranked_`, which is why the new ranking is stored before the
    // rows are set.
    rows.Set(static_cast<int>(ranked_.size()), static_cast<int>(first - ranked_.begin()),
        [this](int entry) { return ranked_.at(entry).user->ID; });
    OnScrollUpdate();
}

void TeamMemberList::PlaceStrip(int index) {
    // Moves the strip alone: the ranking, the player's place and the pinned copy stay as Show left
    // them.
    rows.Set(static_cast<int>(ranked_.size()), index, [this](int entry) { return ranked_.at(entry).user->ID; });
}

void TeamMemberList::Bind(Node& row, int entry) {
    const Entry& shown = ranked_.at(entry);
    ShowPlayerRank(row, entry + 1, shown.user, shown.score);
    if (decorate) decorate(row, shown, entry + 1);
}

Ref<Node> TeamMemberList::PlayerRow() const {
    if (player_ < 0 || !list || list->State() != LiveState::Ready) return {};
    // The player's place counts entries, so RowOf turns it into a row: entry 4 with the strip at 2
    // is row 5.
    const Ref<Node> cell = list->rows->CellOf(rows.RowOf(player_));
    return cell && cell->IsActiveInHierarchy() ? cell : Ref<Node>();
}

void TeamMemberList::OnScrollUpdate() {
    // Out of view, her row has no cell.
    bool hidden = player_ >= 0 && list && list->rows->IsActiveInHierarchy();
    if (const Ref<Node> row = PlayerRow()) {
        const Rect view = scroll->GetNode().WorldRect(), shown = row->WorldRect();
        const float inSight = std::min(shown.max.y, view.max.y) - std::max(shown.min.y, view.min.y);
        // A row from 100 to 260 in a view from 200 to 1000 has 60 in sight, less than half of its
        // 160, so the copy shows. A row wholly outside gives a negative length and counts as
        // hidden too.
        hidden = inSight < (shown.max.y - shown.min.y) / 2;
    }
    // The list reaches down to the copy's place while no copy stands there.
    Node& place = *pinned->Parent();
    // Changed only when needed, because showing or hiding the place also changes the height left
    // for the list.
    if (place.IsActiveSelf() != hidden) place.SetActive(hidden);
}

View TeamMembers(const std::string& stripTerm, float height) {
    using namespace kit;
    constexpr float PinnedHeight = 160;
    View holder("Members");
    auto& members = holder.Add<TeamMemberList>();
    members.rowTemplate = [] {
        View row = PlayerRankRow();
        Qor_ProfilePictureController& profile = *row.GetNode().Get<Qor_ProfilePictureController>();
        return Tappable(std::move(row), Guard(profile, [&profile] { TeamMemberList::ClikcOnProfile(profile); }));
    };
    const Ref<TeamMemberList> owner = members;
    // The template is read through the component when a cell is made, so one set there before then
    // replaces the default.
    View list = RankedList(
        members.rows, [owner] { return owner->rowTemplate(); },
        [owner](Node& row, int entry) { owner->Bind(row, entry); }, {.stripTerm = stripTerm});
    members.list = list.GetNode().Get<LiveList>();
    members.scroll = members.list->rows->GetNode().Get<ScrollView>();
    // Built without `rowTemplate`, so a replaced template does not change the copy; `decorate`
    // still reaches it through Bind.
    View copy = PlayerRankRow().Named("Pinned");
    members.pinned = copy.GetNode();
    return std::move(holder)
        .Children(Column({.gap = Gap::Tiny}, std::move(list).Flex(),
            View("Place").Height(PinnedHeight).Hidden().Children(std::move(copy).Stretch()))
                .Stretch())
        .Height(height);
}

}  // namespace dm
