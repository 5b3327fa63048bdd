#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/action.hpp"
#include "engine/scene/component.hpp"
#include "game/teams/data/records/team_detail.hpp"
#include "game/teams/data/records/user_detail.hpp"

namespace dm {

class Button;
class Image;
class Text;
namespace kit {
class LiveList;
}
namespace live {
class UserQuery;
}

/// Whether every member that a team lists is in the user cache, or has been asked for once: a team's record is mended
/// only from a full picture, as a member who has not been loaded yet is not one who left. The missing ones are asked
/// for once a team, by a routine of `host`, after which `reload` is called with the team.
class ListedMembers {
public:
    bool Loaded(Component& host, const TeamRecord& team, std::function<void(TeamRecord)> reload);
    /// Of those asked for, the ones whose records the cloud does not hold.
    const std::vector<std::string>& Absent() const { return absent_; }
    /// Of the listed members whose cached records name another team or none, those whose stored records, read again,
    /// name this one: their joins have not reached this device's cache yet.
    const std::vector<std::string>& StillIn() const { return stillIn_; }

private:
    static Routine Load(
        ListedMembers* self, TeamRecord team, std::vector<std::string> missing, std::function<void(TeamRecord)> reload);
    static Routine Check(
        ListedMembers* self, TeamRecord team, std::vector<std::string> leaving, std::function<void(TeamRecord)> reload);

    std::string asked_;
    std::vector<std::string> absent_;
    /// The team whose listed members in `checked` have been read again, and those of them who are still in it.
    std::string checkedTeam_;
    std::vector<std::string> checked_, stillIn_;
    bool loading_ = false;
};

/// Of the members that a team lists, in its order, those who have not left it: what a repair mends the team's record
/// by. One whose cached record names another team, or none, has left, and so has one of those `absent` from the
/// cloud; one who could not be read may not have. Nobody else stays: any player's own record may name any team, which
/// takes her into none, as a join lists the player as it goes and only its leader's accept lists one in a private team.
struct StayingMembers {
    std::vector<std::string> ids;
    /// Those of them in the user cache, and the sum of their reach levels.
    std::vector<std::string> known;
    int levels = 0;

    /// `stillIn` are those whose cached records are behind the stored ones, which name the team.
    StayingMembers(const Qor_TeamDetail& team, const std::vector<std::string>& absent,
        const std::vector<std::string>& stillIn = {});
};

/// Mends the team's count, score and list by `staying`: a listed player who has left leaves the list, and nobody joins
/// it. A lead that none of those staying holds goes to `leader`. The stored record is mended alike where its count,
/// lead or list was wrong (or its score, with `scoreAloneWrites`), unless it lists other members by now; one that
/// none of the known ones stays in is left alone.
void MendTeamRecord(
    const TeamRecord& team, const StayingMembers& staying, const std::string& leader, bool scoreAloneWrites);

/// The own-team tab of the community page: the player's team, its members, and what a member may do with it. As it
/// fills itself it repairs the team's record, once every listed member has been loaded.
class Qor_TeamPopup : public Component {
public:
    static constexpr int MaxMembers = 30;
    static constexpr int InviteLimit = 50;

    struct AboutTeam {
        Ref<Image> teamIcon;
        Ref<Text> teamName, teamType, teamScore, requiredLevel, helps, members, teamId, teamBio;
    };

    /// The shown team is the player's own.
    static inline bool IsViewTeam = false;

    AboutTeam aboutTeam;
    Ref<Button> JoinBtn, RequestingBtn, EditBtn, LeaveBtn, ClearChatBtn;
    /// A member's, beside the team's name.
    Ref<Node> AddTeammateBtn;
    /// 0: an outsider's buttons, 1: a member's.
    std::array<Ref<Node>, 2> BtnBlocks;
    TeamRecord teamDetail;
    float animationduration = 0.54f;
    std::vector<std::string> IdsList;
    int TeamScore = 0;
    /// The cached members, highest level first.
    UserList members;
    Ref<kit::LiveList> RecyclableScrollView;

    void SetData(TeamRecord team);
    void SetBtns();
    void AboutJoinClick();
    void LeaveClick();
    /// The leader chooses how to invite; any other member invites playmates.
    void OnButtonClick_AddTeammate();
    void EditClick();
    void ClearChatHistoryClick();
    void CloseClick();
    void OnMyTeamUpdate(TeamRecord team);

    void OnEnable() override;
    void OnDisable() override;
    Qor_TeamPopup();
    ~Qor_TeamPopup() override;

private:
    /// Writes what the listed members whose records name the team say of it into its record, and into the stored one.
    void RepairTeam(const TeamRecord& team);
    /// Takes the team out of the records of those listed past a full team, who are none of its members.
    void RemoveExtraMembers();
    void SetTeamDataInUI(const Qor_TeamDetail& team);
    void SetRequestOrJoinButton(const TeamRecord& team);
    Routine Refill(TeamRecord team);
    Routine CloseSoon();
    Routine Join(TeamRecord team);

    std::unique_ptr<live::UserQuery> query_;
    std::string queryTeam_;
    ListedMembers listed_;
};

/// Sends the player's request to join a private team, which the popup shows as asked for at once. One that the cloud
/// did not take, refused as sent too soon after others or lost on the way, is told, and `refused` runs while `owner`
/// lives, to offer the join again.
void AskToJoin(const Object& owner, const Qor_LBUserDetail& player, const std::string& teamId, Action refused);

/// Shows a team's type, which any player may have written: the two that the game knows in the player's language, any
/// other as plain text.
void ShowTeamType(Text& label, const std::string& type);

/// Whether `part` is not blank, no longer than `text`, and found in it as a pattern, ignoring case.
bool IsSubStringExist(const std::string& text, const std::string& part);

}  // namespace dm
