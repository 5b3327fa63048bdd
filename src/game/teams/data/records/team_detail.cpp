#include "game/teams/data/records/team_detail.hpp"

#include <algorithm>

#include "base/format.hpp"
#include "base/log.hpp"
#include "base/strings.hpp"
#include "game/teams/data/records/document_field.hpp"

namespace dm {
namespace {

using Team = Qor_TeamDetail;

constexpr DocumentField<Team> Fields[] = {
    {Team::TeamID_Path, &Team::TeamID},
    {Team::Leader_Path, &Team::Leader},
    {Team::CoLeader_Path, &Team::CoLeader},
    {Team::TeamName_Path, &Team::TeamName, ShownNameLength},
    {Team::TeamDESC_Path, &Team::TeamDESC, ShownTextLength},
    {Team::Member_Path, &Team::Member},
    {Team::Country_Path, &Team::Country},
    {Team::TeamIcon_Path, &Team::TeamIcon},
    {Team::TeamType_Path, &Team::TeamType},
    {Team::TeamScore_Path, &Team::TeamScore},
    {Team::RequiredLevel_Path, &Team::RequiredLevel},
    {Team::Help_Path, &Team::Help},
    {Team::TeamRequest_Path, &Team::TeamRequest},
    {Team::TeamUserIDs_Path, &Team::TeamUserIDs},
    {Team::TrmScore_Path, &Team::TrmScore},
    {Team::LastUpdateTime_Path, &Team::LastUpdateTime},
};

}  // namespace

Qor_TeamDetail::Qor_TeamDetail(const CloudMap& document, std::string documentId) {
    ReadFields(*this, Fields, document, "Listening Team Error::: ");
    // Anybody may found a team: one whose record names another team's id is still only itself.
    if (!documentId.empty()) TeamID = std::move(documentId);
}

CloudMap Qor_TeamDetail::ToDictionary() const {
    return WriteFields(*this, Fields);
}

std::string Qor_TeamDetail::ToString() const {
    return Format(
        "TeamID: {0}, Leader: {1}, TeamName: {2}, TeamDESC: {3}, Member: {4}, Country: {5}, TeamIcon: {6}, "
        "TeamType: {7}, TeamScore: {8}, RequiredLevel: {9}, Help: {10}, TeamRequest: {11}, TeamUserIDs: {12}, "
        "TrmScore: {13}, CoLeader: {14}",
        TeamID, Leader, TeamName, TeamDESC, Member, Country, TeamIcon, TeamType, TeamScore, RequiredLevel, Help,
        TeamRequest, TeamUserIDs, TrmScore, CoLeader);
}

bool Qor_TeamDetail::IsEmpty() const {
    // By its list alone: any player may write its count, which its members' games mend from the list, while only a
    // join, a leave or a kick writes the list.
    return IsBlank(TeamUserIDs);
}

namespace {

/// A comma or a blank, which a team's list is cut at. Tested a character at a time, which runs through a peer's
/// megabyte of them several times faster than a search for either of two.
bool IsCut(char at) {
    return at == ',' || at == ' ';
}

/// The pieces of `listed` cut at commas and blanks, from the `first` id on, as many as `most` ids; whether more ids
/// came after those taken. A run of empty pieces is one: anybody may pad a team's list with blanks, which name nobody
/// and take no member's place.
bool CutList(std::string_view listed, size_t first, size_t most, std::vector<std::string>& ids) {
    if (listed.empty()) return false;
    size_t named = 0;
    for (auto start = listed.begin();;) {
        const auto cut = std::find_if(start, listed.end(), IsCut);
        const bool taking = named >= first && named - first < most;
        if (cut == start) {
            if (taking) ids.emplace_back();
            if (cut == listed.end()) return false;
            // The rest of a run of cuts is one empty piece with this one.
            start = std::find_if_not(cut, listed.end(), IsCut);
            if (start == listed.end()) return false;
            continue;
        }
        if (named >= first && named - first == most) return true;
        if (taking) ids.emplace_back(start, cut);
        ++named;
        if (cut == listed.end()) return false;
        start = cut + 1;
    }
}

}  // namespace

std::vector<std::string> Qor_TeamDetail::MemberIds() const {
    std::vector<std::string> ids;
    if (CutList(TeamUserIDs, 0, MostMembers, ids)) {
        static bool told = false;
        if (!std::exchange(told, true))
            LogWarning("The team {} lists more than {} members: the rest are not read", TeamID, MostMembers);
    }
    return ids;
}

bool Qor_TeamDetail::Lists(const std::string& id) const {
    const std::vector<std::string> listed = MemberIds();
    return std::ranges::find(listed, id) != listed.end();
}

std::vector<std::string> Qor_TeamDetail::ListedPastFull() const {
    std::vector<std::string> ids;
    CutList(TeamUserIDs, MostMembers, MostMembers, ids);
    return ids;
}

int Qor_TeamDetail::ListedCount() const {
    if (IsBlank(TeamUserIDs)) return 0;
    const std::string_view listed = TeamUserIDs;
    size_t count = 0;
    // A run of blank pieces counts as one, as in `MemberIds`.
    bool blank = false;
    for (auto start = listed.begin(); count < MostMembers;) {
        const auto cut = std::find(start, listed.end(), ',');
        const bool empty = IsBlank(std::string_view(start, cut));
        if (!empty || !blank) ++count;
        blank = empty;
        if (cut == listed.end()) break;
        start = blank ? std::find_if_not(cut, listed.end(), IsCut) : cut + 1;
        if (start == listed.end()) break;
    }
    return static_cast<int>(count);
}

void Qor_TeamDetail::CountMembers() {
    Member = std::clamp(ListedCount(), 1, static_cast<int>(MostMembers));
}

void Qor_TeamDetail::ListMembers(const std::vector<std::string>& ids, const std::string& takenOut) {
    // A piece that holds a blank or a control character names no player: the leader's list may hold one, and the
    // cloud takes no list of another's that keeps it.
    const auto namesPlayer = [](const std::string& id) {
        return !id.empty() && std::ranges::none_of(id, [](char at) { return static_cast<unsigned char>(at) <= ' '; });
    };
    std::vector<std::string> plain;
    for (std::string id : ids) plain.push_back(std::move(id));
    // Those listed past a full team stay listed after the members: their records may name the team, which the cloud
    // does not let one who does not lead it take them out of, and its head's game trims them.
    for (std::string& id : ListedPastFull()) plain.push_back(std::move(id));
    std::vector<std::string> listing;
    for (std::string& id : plain) {
        if (namesPlayer(id) && id != takenOut && std::ranges::find(listing, id) == listing.end())
            listing.push_back(std::move(id));
    }
    TeamUserIDs = Join(listing, ",");
    CountMembers();
}

}  // namespace dm
