#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/enum_names.hpp"
#include "services/cloud/cloud_value.hpp"

namespace dm {

DM_ENUM(SelectTeamType, Public, Private);

/// A team's record in the cloud.
struct Qor_TeamDetail {
    std::string TeamID;
    std::string Leader;
    std::string CoLeader;
    std::string TeamName;
    std::string TeamDESC;
    /// Written by any player as a count, which every game writes by `CountMembers`: whether the team is big enough for
    /// an event goes by `ListedCount`.
    int Member = 0;
    std::string Country = "India";
    int TeamIcon = 0;
    /// The name of a `SelectTeamType`.
    std::string TeamType = "Public";
    /// The sum of the members' levels.
    int TeamScore = 0;
    int RequiredLevel = 0;
    int Help = 0;
    int TeamRequest = 0;
    /// Joined by ",".
    std::string TeamUserIDs;
    int TrmScore = 0;
    /// Of the last upload, in Unix seconds.
    int64_t LastUpdateTime = 0;
    /// The texts that its document lacked, one bit each: they go back to it absent until they are given a value.
    uint64_t absentTexts = 0;

    Qor_TeamDetail() = default;
    /// A field that is absent or unreadable is empty or 0, whatever its default. The team is the document's, whatever
    /// id its fields name.
    Qor_TeamDetail(const CloudMap& document, std::string documentId);

    CloudMap ToDictionary() const;
    bool Equals(const Qor_TeamDetail& other) const { return TeamID == other.TeamID && TeamName == other.TeamName; }
    std::string ToString() const;

    /// A team that lists no member, whatever its count says.
    bool IsEmpty() const;
    /// `TeamUserIDs` cut at commas and blanks, with the empty pieces, a run of them as one: no more ids than a team
    /// holds, however many a peer listed, and however many blanks it put before them.
    std::vector<std::string> MemberIds() const;
    /// Whether the team lists the player `id`: whether `MemberIds` holds it. Every test of a player's place in the
    /// team's own list is this one.
    bool Lists(const std::string& id) const;
    /// The pieces that `MemberIds` leaves out: players listed past a full team, who are none of its members. No more
    /// than another full team of them, as joins at once overfill a team by a few; the rest of a peer's list is not
    /// read.
    std::vector<std::string> ListedPastFull() const;
    /// The pieces of `TeamUserIDs` between commas, a run of blank ones as one, up to a full team; none where it is
    /// blank.
    int ListedCount() const;
    /// Sets `Member` to the pieces that it lists, at least one and no more than a team holds: as every game counts the
    /// team, from the list as it is to be stored.
    void CountMembers();
    /// Lists `ids` as its members, each once and none that holds a blank or a control character, and after them those
    /// that it listed past a full team but `takenOut`, and counts them: a list as a join, a leave, a kick or a mend
    /// writes it.
    void ListMembers(const std::vector<std::string>& ids, const std::string& takenOut = {});

    /// A team holds no more members.
    static constexpr size_t MostMembers = 30;

    static constexpr auto TeamID_Path = "TeamID";
    static constexpr auto Leader_Path = "Leader";
    static constexpr auto CoLeader_Path = "CoLeader";
    static constexpr auto TeamName_Path = "TeamName";
    static constexpr auto TeamDESC_Path = "TeamDESC";
    static constexpr auto Member_Path = "Member";
    static constexpr auto Country_Path = "Country";
    static constexpr auto TeamIcon_Path = "TeamIcon";
    static constexpr auto TeamType_Path = "TeamType";
    static constexpr auto TeamScore_Path = "TeamScore";
    static constexpr auto RequiredLevel_Path = "RequiredLevel";
    static constexpr auto Help_Path = "Help";
    static constexpr auto TeamRequest_Path = "TeamRequest";
    static constexpr auto TeamUserIDs_Path = "TeamUserIDs";
    static constexpr auto TrmScore_Path = "TrmScore";
    static constexpr auto LastUpdateTime_Path = "LastUpdateTime";
};

/// The cache, the current team and the screens share one object.
using TeamRecord = std::shared_ptr<Qor_TeamDetail>;
using TeamList = std::vector<TeamRecord>;

}  // namespace dm
