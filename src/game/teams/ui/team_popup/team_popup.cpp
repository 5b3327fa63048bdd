/*
 * Fills the team popup from the cached records, mends the team's record once its listed members
 * are known, and carries out the taps on its buttons. SetData is the hub: enabling the popup, an
 * update of the shown team and the reloads of ListedMembers all end there, and it reads the cache,
 * repairs, draws and sets the buttons in that order. Loading and checking members run as routines
 * that call SetData again when they get an answer, so a repair may wait for a second or third
 * pass. The click handlers work from `teamDetail`, `IsViewTeam` and the buttons' own state as the
 * latest pass or tap left them.
 */
#include "game/teams/ui/team_popup/team_popup.hpp"

#include <algorithm>

#include "base/log.hpp"
#include "base/random.hpp"
#include "base/run_end.hpp"
#include "base/strings.hpp"
#include "engine/scene/node.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "game/core/db_keys.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/online_texts.hpp"
#include "game/core/prefs.hpp"
#include "game/core/team_keys.hpp"
#include "game/social/playmates/teammate_invite.hpp"
#include "game/social/profile/profile_picture.hpp"
#include "game/teams/data/chat/chat_handler.hpp"
#include "game/teams/data/chat/chat_operations.hpp"
#include "game/teams/data/chat/team_chat.hpp"
#include "game/teams/data/list_events.hpp"
#include "game/teams/data/live/live_records.hpp"
#include "game/teams/data/loader/api_handler.hpp"
#include "game/teams/data/team_module.hpp"
#include "game/teams/data/teams/all_teams.hpp"
#include "game/teams/data/teams/current_team.hpp"
#include "game/teams/data/teams/team_manager.hpp"
#include "game/teams/data/users/all_users.hpp"
#include "game/teams/data/users/current_user.hpp"
#include "game/teams/data/users/team_users.hpp"
#include "game/teams/data/users/user_manager.hpp"
#include "game/teams/ui/community/chat_popup.hpp"
#include "game/teams/ui/community/community_hub.hpp"
#include "game/teams/ui/found/team_form.hpp"
#include "game/teams/ui/lists/top_lists.hpp"
#include "game/teams/ui/team_popup/leave_popups.hpp"
#include "game/ui/kit/kit.hpp"
#include "game/ui/kit/live_list.hpp"
#include "game/ui/popups/popup_manager.hpp"
#include "game/ui/toast/toast.hpp"

namespace dm {
namespace {

// Without a router the request is dropped, so callers need no test of their own.
void Open(SelectPopup popup, bool closeOthers) {
    if (const auto router = Qor_PopupManager::THIS) router->WhichPopupOn(popup, closeOthers);
}

// The match is exact: a blank type, or one spelled in another case, counts as a team that anyone
// may join.
bool IsPrivate(const Qor_TeamDetail& team) {
    return team.TeamType == "Private";
}

// The row must hold a Qor_TopPlayers_LBUserDetail, as the component is used without a test.
void BindMember(Node& row, const UserRecord& user, int index) {
    row.Get<Qor_TopPlayers_LBUserDetail>()->SetData(user, index, SelectPopup::AboutJoinTeamPopup);
}

/// The popup that the run left open is gone.
const bool forgets = RunEnd::Forget([] { Qor_TeamPopup::IsViewTeam = false; });

}  // namespace

// Both are defined here because `query_` owns a type that the header only declares: destroying it
// needs the full type.
Qor_TeamPopup::Qor_TeamPopup() = default;
Qor_TeamPopup::~Qor_TeamPopup() = default;

// The cached team is drawn before the updates are heard; OnDisable removes the same handler, so
// each Add has its Remove.
void Qor_TeamPopup::OnEnable() {
    SetData(Qor_CurrentTeam::Team());
    Qor_LeaderBoardTeamDelegates::onUpdateTeam.Add(*this, &Qor_TeamPopup::OnMyTeamUpdate);
}

void Qor_TeamPopup::OnDisable() {
    Qor_LeaderBoardTeamDelegates::onUpdateTeam.Remove(*this, &Qor_TeamPopup::OnMyTeamUpdate);
}

// A null team or an inactive popup changes nothing, so late callers such as Refill may call at any
// time. The cached record replaces the one handed in when there is one, so a team passed along by
// a slow routine does not bring old values back.
void Qor_TeamPopup::SetData(TeamRecord team) {
    if (!GetNode().IsActiveInHierarchy() || !team) return;
    if (const TeamRecord cached = Qor_AllTeams::GetTeamDetail(team->TeamID)) team = cached;
    teamDetail = team;
    members = Qor_AllTeams::GetTeamMembers(team->TeamID);
    // The query is made anew only when the team changes. A refill of the same team keeps the list
    // and its query as they are.
    if (RecyclableScrollView && queryTeam_ != team->TeamID) {
        queryTeam_ = team->TeamID;
        query_ = std::make_unique<live::UserQuery>(live::MembersOf(team->TeamID));
        RecyclableScrollView->ShowRecords(*query_, BindMember);
    }
    // The blank test matters for a player without a team: two blank IDs are equal and would pass
    // for membership.
    IsViewTeam = !IsBlank(team->TeamID) && team->TeamID == Qor_CurrentUser::User()->TeamID;
    // The record is mended only from a full picture: a member who has not been loaded yet is not a member who left.
    const bool loaded = listed_.Loaded(*this, team, [this](TeamRecord again) { SetData(std::move(again)); });
    // This goes before the labels are set, so that the score and count shown are the mended ones.
    if (loaded) RepairTeam(team);
    SetTeamDataInUI(*team);
    if (loaded) RemoveExtraMembers();
    // Join begins greyed on each pass. Only SetRequestOrJoinButton opens it, so it stays greyed
    // for the player's own team and for one that lists nobody.
    if (JoinBtn) {
        JoinBtn->SetInteractable(false);
        JoinBtn->GetNode().SetActive(true);
    }
    if (RequestingBtn) RequestingBtn->GetNode().SetActive(false);
    if (!IsBlank(team->TeamUserIDs) && !IsViewTeam) SetRequestOrJoinButton(team);
    // Until the picture is full, an empty member list may only mean that nobody has been loaded,
    // so the team is called deleted only when `loaded` is true.
    if (loaded && members.empty()) {
        Toast("Team has been deleted by Leader!");
        StartRoutine(CloseSoon());
    }
    SetBtns();
}

// Works in two stages, each of which ends in `reload` and so in another call of this method: first
// the listed members missing from the cache are loaded, then those whose cached records name
// another team are checked. If a team lists a, b and c and only a is cached, b and c are loaded;
// if c is still missing afterwards, `asked_` holds the team's ID by then and c is not asked for
// again.
bool ListedMembers::Loaded(Component& host, const TeamRecord& team, std::function<void(TeamRecord)> reload) {
    if (!Qor_APIHandler::IsLoadedUsersAndTeams()) return false;
    std::vector<std::string> missing;
    for (const std::string& id : team->MemberIds()) {
        if (!IsBlank(id) && !Qor_AllUsers::Users.contains(id)) missing.push_back(id);
    }
    // The absent ones belong to the team last asked about and would be taken for leavers of this
    // one.
    if (asked_ != team->TeamID) absent_.clear();
    if (!missing.empty() && asked_ != team->TeamID) {
        // One routine runs at a time. While it does, the answer stays false and no repair is made.
        if (!loading_) host.StartRoutine(Load(this, team, std::move(missing), std::move(reload)));
        return false;
    }
    // A listed member whose cached record names another team or none may have left, or may have joined it in a write
    // that this device has heard only the team's side of: the stored record tells, once for each.
    if (checkedTeam_ != team->TeamID) {
        // Answers about another team say nothing of this one's members, so both lists start empty.
        checkedTeam_ = team->TeamID;
        checked_.clear();
        stillIn_.clear();
    }
    // Holds each doubtful member once, leaving out those already checked. Once all of them are in
    // `checked_`, nothing is left to ask and the picture counts as full.
    std::vector<std::string> leaving;
    for (const std::string& id : team->MemberIds()) {
        const UserRecord member = Qor_AllUsers::GetUserDetail(id);
        if (member && member->TeamID != team->TeamID && std::ranges::find(checked_, id) == checked_.end() &&
            std::ranges::find(leaving, id) == leaving.end())
            leaving.push_back(id);
    }
    if (leaving.empty()) return true;
    if (!loading_) host.StartRoutine(Check(this, team, std::move(leaving), std::move(reload)));
    return false;
}

// If a and b are in doubt and the stored records show only b in the team, both go to `checked_`
// and b to `stillIn_`. The next pass asks about neither, and StayingMembers drops a and keeps b.
Routine ListedMembers::Check(
    ListedMembers* self, TeamRecord team, std::vector<std::string> leaving, std::function<void(TeamRecord)> reload) {
    self->loading_ = true;
    std::optional<std::vector<std::string>> still =
        co_await Qor_LoadTeamUsersFromFirebase::FindStillInTeam(team->TeamID, leaving);
    // Cleared before the early return, or a read that failed would block every later load and
    // check.
    self->loading_ = false;
    // A failed read marks nobody as checked, so a later pass can ask again. Answers for a team
    // that has been replaced meanwhile are dropped, as the lists now belong to the other one.
    if (!still || self->checkedTeam_ != team->TeamID) co_return;
    std::ranges::move(leaving, std::back_inserter(self->checked_));
    std::ranges::move(*still, std::back_inserter(self->stillIn_));
    reload(std::move(team));
}

Routine ListedMembers::Load(
    ListedMembers* self, TeamRecord team, std::vector<std::string> missing, std::function<void(TeamRecord)> reload) {
    self->loading_ = true;
    // Those that cannot be read now are not asked for again; a load that could not even be tried is tried again later.
    std::optional<std::vector<std::string>> absent =
        co_await Qor_LoadTeamUsersFromFirebase::LoadUsersFindingAbsent(std::move(missing));
    // Cleared before `reload`, which leads back into Loaded and may have to start the check that
    // comes next.
    self->loading_ = false;
    if (!absent) co_return;
    // Set before `reload` as well: otherwise a member whom the cloud does not hold would be asked
    // for again on every pass.
    self->asked_ = team->TeamID;
    self->absent_ = std::move(*absent);
    reload(std::move(team));
}

// Say a is cached and in the team, b is cached under another team, c is not cached and d is in
// `absent`. Then `ids` is a and c, `known` is a alone, and `levels` counts only a.
StayingMembers::StayingMembers(
    const Qor_TeamDetail& team, const std::vector<std::string>& absent, const std::vector<std::string>& stillIn) {
    for (const std::string& id : team.MemberIds()) {
        // Blank entries and repeats are skipped, so nobody's level is counted twice.
        if (IsBlank(id) || std::ranges::find(ids, id) != ids.end()) continue;
        const UserRecord member = Qor_AllUsers::GetUserDetail(id);
        // A cached member is judged by her record unless `stillIn` overrules it; one who is not
        // cached has left only if the cloud is known not to hold her.
        const bool left = member ? member->TeamID != team.TeamID && std::ranges::find(stillIn, id) == stillIn.end()
                                 : std::ranges::find(absent, id) != absent.end();
        if (left) continue;
        ids.push_back(id);
        if (!member) continue;
        known.push_back(id);
        levels += Qor_TeamManager::CountedLevel(*member);
    }
}

void MendTeamRecord(
    const TeamRecord& team, const StayingMembers& staying, const std::string& leader, bool scoreAloneWrites) {
    // With no known member the sum of levels would be 0, which tells nothing about the team's real
    // score.
    if (staying.known.empty()) return;
    const UserRecord player = Qor_CurrentUser::User();
    const std::string playerId = player ? player->ID : std::string();
    // Run on the record at hand first and then handed to MendTeam, so it captures by value. Take a
    // stored score of 40 and four listed, of whom three stay. With levels of 35, a listed player
    // and an outsider both set 35. With levels of 45, a listed player sets 45, while an outsider
    // keeps 40. If all four stay, an outsider leaves the score alone.
    const auto mend = [staying, leader, scoreAloneWrites, playerId](Qor_TeamDetail& mended) {
        const Qor_TeamDetail before = mended;
        const std::vector<std::string>& ids = staying.ids;
        // A leader who stays keeps the lead, though this device could not read her record.
        if (std::ranges::find(staying.ids, mended.Leader) == staying.ids.end()) mended.Leader = leader;
        // Members level up after they join, so the sum of their levels is mostly above the total stored: a player
        // outside the team leaves it as it is, and only lowers it as she takes out those who have left.
        if (!IsBlank(playerId) && before.Lists(playerId))
            mended.TeamScore = staying.levels;
        else if (static_cast<std::ptrdiff_t>(ids.size()) <
                 std::ranges::count_if(before.MemberIds(), [](const std::string& id) { return !IsBlank(id); }))
            mended.TeamScore = std::min(before.TeamScore, staying.levels);
        // Those who stay are listed already: the list changes only where it names somebody else, or names one twice.
        if (mended.MemberIds().size() != ids.size())
            mended.ListMembers(ids);
        else
            mended.CountMembers();
        // Tells whether the stored record needs a write. A score that differs alone is still set
        // in `mended`, but counts here only with `scoreAloneWrites`.
        return mended.Leader != before.Leader || mended.Member != before.Member ||
               (scoreAloneWrites && mended.TeamScore != before.TeamScore) || mended.TeamUserIDs != before.TeamUserIDs;
    };
    // Copied before the mend can change it, as MendTeam needs the list that this repair was judged
    // by.
    const std::string listed = team->TeamUserIDs;
    if (mend(*team)) Qor_TeamManager::MendTeam(team, listed, mend);
}

// The lead passes to a random known member when the present leader is not among those staying.
// With nobody known the old leader is handed on, so no index is drawn from an empty list.
void Qor_TeamPopup::RepairTeam(const TeamRecord& team) {
    const StayingMembers staying(*team, listed_.Absent(), listed_.StillIn());
    TeamScore = staying.levels;
    const std::vector<std::string>& known = staying.known;
    const bool led = known.empty() || std::ranges::find(staying.ids, team->Leader) != staying.ids.end();
    MendTeamRecord(team, staying, led ? team->Leader : known[Random().Range(0, static_cast<int>(known.size()))], true);
    // Read after the mend, so it holds the list without those who left.
    IdsList = team->MemberIds();
}

// Uncached members, the player and those whose records already name another team are passed over,
// so a write goes out only for a record that still claims this team.
void Qor_TeamPopup::RemoveExtraMembers() {
    const std::string playerId = Qor_CurrentUser::User()->ID;
    for (const std::string& id : teamDetail->ListedPastFull()) {
        const UserRecord cut = Qor_AllUsers::GetUserDetail(id);
        if (!cut || cut->ID == playerId || cut->TeamID != teamDetail->TeamID) continue;
        cut->TeamID.clear();
        // Only the team goes: the rest of that player's record is theirs, and may be newer than the cache's.
        Qor_UserManager::UpdateUserFields(cut->ID, {{Qor_LBUserDetail::TeamID_Path, ""}});
    }
}

// Labels that are not wired are skipped. The member count is held between 1 and the maximum: 0
// listed shows as 1/30, and 34 as 30/30.
void Qor_TeamPopup::SetTeamDataInUI(const Qor_TeamDetail& team) {
    const auto set = [](const Ref<Text>& label, std::string text) {
        if (label) label->SetPlain(std::move(text));
    };
    if (aboutTeam.teamIcon) aboutTeam.teamIcon->sprite = TeamModule().TeamIconList[team.TeamIcon];
    set(aboutTeam.teamName, team.TeamName);
    // Shown in the player's language; any other stored type as it is.
    if (aboutTeam.teamType) ShowTeamType(*aboutTeam.teamType, team.TeamType);
    set(aboutTeam.teamScore, std::to_string(team.TeamScore));
    set(aboutTeam.requiredLevel, std::to_string(team.RequiredLevel));
    set(aboutTeam.helps, std::to_string(team.Help));
    set(aboutTeam.members,
        std::to_string(std::clamp(team.ListedCount(), 1, MaxMembers)) + "/" + std::to_string(MaxMembers));
    set(aboutTeam.teamId, team.TeamID);
    set(aboutTeam.teamBio, team.TeamDESC);
}

// A public team opens Join at once. For a private one the team's chat tells whether the player has
// asked already, since a request is a message there; until the history is read, Join stays greyed.
void Qor_TeamPopup::SetRequestOrJoinButton(const TeamRecord& team) {
    if (!IsPrivate(*team)) {
        if (JoinBtn) JoinBtn->SetInteractable(true);
        return;
    }
    Qor_Team_Chat_Operations::FetchChatHistory(team->TeamID)
        .Then(*this, [this](const Task<std::optional<ChatMessages>>& read) {
            // A failed read leaves Join greyed, as it is not known whether a request is waiting.
            if (!read.Succeeded() || !read.Result()) return;
            const std::string playerId = Qor_CurrentUser::User()->ID;
            const auto requested = [&playerId](const ChatMessage& message) {
                return message.Messagetype == MessageType::RequestToJoinTeamType && message.UserID == playerId;
            };
            if (std::ranges::any_of(*read.Result(), requested)) {
                if (JoinBtn) JoinBtn->GetNode().SetActive(false);
                if (RequestingBtn) RequestingBtn->GetNode().SetActive(true);
            } else if (JoinBtn) {
                JoinBtn->SetInteractable(true);
            }
        });
}

// Edit and Clear Chat are set only for the player's own team: for an outsider they lie in the
// block hidden here.
void Qor_TeamPopup::SetBtns() {
    if (BtnBlocks[0]) BtnBlocks[0]->SetActive(!IsViewTeam);
    if (BtnBlocks[1]) BtnBlocks[1]->SetActive(IsViewTeam);
    if (AddTeammateBtn) AddTeammateBtn->SetActive(IsViewTeam);
    if (!IsViewTeam || !teamDetail) return;
    const bool leads = teamDetail->Leader == Qor_CurrentUser::User()->ID;
    if (ClearChatBtn) ClearChatBtn->GetNode().SetActive(leads);
    if (EditBtn) EditBtn->GetNode().SetActive(leads);
}

// The tests up to the level use only what this device holds, and the first that fails ends the tap
// with a toast. What passes goes one of three ways: a request for a private team, a confirmation
// when the player would leave another team, or a join.
void Qor_TeamPopup::AboutJoinClick() {
    // A join or a request on its way takes no second tap: the button stays greyed, or hidden, until it is answered.
    if (!teamDetail || (JoinBtn && (!JoinBtn->GetNode().IsActiveSelf() || !JoinBtn->IsInteractable()))) return;
    const TeamRecord team = teamDetail;
    const UserRecord player = Qor_CurrentUser::User();
    if (!Qor_GameUtilities::IsLoggedIn()) return Toast(online_texts::SignedOut);
    if (Qor_GameUtilities::IsInternetOff()) return Toast(online_texts::Offline);
    const TeamRecord current = Qor_CurrentTeam::Team();
    // The player's record and the current team must both name this team; a blank in either does
    // not count as membership.
    if (!IsBlank(player->TeamID) && !IsBlank(current->TeamID) && team->TeamID == player->TeamID &&
        team->TeamID == current->TeamID)
        return Toast("It's your Team!");
    // Counts cached members only. AddTeamMember may still answer that the stored team is full.
    if (static_cast<int>(Qor_AllTeams::GetTeamMembers(team->TeamID).size()) >= MaxMembers)
        return Toast("Team is full!");
    // The required level itself is enough: for 20, a level of 19 is refused and 20 passes.
    if (SPrefs::GetInt(Qor_DBKeys::Level) < team->RequiredLevel)
        return Toast("Your level is not enough for this team!");
    if (IsPrivate(*team)) {
        if (Qor_TeamManager::GetTeamDetails(player->TeamID)) return Toast("First You have to Leave Your Current Team");
        // The answer may come after the popup has moved to another team, so the buttons are turned
        // back only if the same team is still shown.
        AskToJoin(*this, *player, team->TeamID, [this, teamId = team->TeamID] {
            if (!teamDetail || teamDetail->TeamID != teamId) return;
            if (RequestingBtn) RequestingBtn->GetNode().SetActive(false);
            if (JoinBtn) JoinBtn->GetNode().SetActive(true);
        });
        if (RequestingBtn) RequestingBtn->GetNode().SetActive(true);
        if (JoinBtn) JoinBtn->GetNode().SetActive(false);
        return;
    }
    // A team ID that the cache does not know brings no confirmation, and the join goes ahead
    // directly.
    if (!IsBlank(player->TeamID) && Qor_AllTeams::Teams.contains(player->TeamID)) return OpenChangeTeam(team);
    StartRoutine(Join(team));
}

Routine Qor_TeamPopup::Join(TeamRecord team) {
    const UserRecord player = Qor_CurrentUser::User();
    // The stored team takes the player first: one that others have filled meanwhile turns them away. Another player
    // may have joined since this device read it: the stored list gains the player all the same.
    // A join that the cloud did not take leaves the player where they were.
    if (JoinBtn) JoinBtn->SetInteractable(false);
    const Qor_TeamManager::Joining joined = co_await Qor_TeamManager::AddTeamMember(team, *player);
    if (joined != Qor_TeamManager::Joining::Joined) {
        // The button was greyed for the wait, so a refused join has to give it back.
        if (JoinBtn) JoinBtn->SetInteractable(true);
        co_return Toast(joined == Qor_TeamManager::Joining::Full ? "Team is full!" : online_texts::Offline);
    }
    Qor_APIHandler::IsUserLeaveTeam = true;
    // The player joins whether or not the cache holds them yet.
    player->TeamID = team->TeamID;
    // The cache may hold a record of its own for the player, so both are given the new team.
    if (const UserRecord cached = Qor_AllUsers::GetUserDetail(player->ID)) cached->TeamID = team->TeamID;
    Qor_CurrentTeam::UpdateTeamWithGivenTeamDetails(team);
    // The team lists the player by now, so their record follows even if the team cannot be told.
    if (!co_await Qor_MessageSendHalper::SendJoinedMessage(*player, team->TeamID))
        LogWarning("The joining line of {} was not posted to the team {}", player->ID, team->TeamID);
    SPrefs::SetString(TeamChatModuleCommonStringKeys::CurrentUser_TeamID, player->TeamID);
    Qor_UserManager::UpdateUserToServer(player);
    Open(SelectPopup::Qor_ChatPopup, true);
    if (const auto hub = Qor_CommunityPopupCotroller::THIS) hub->ChatButtonClick();
    Toast("You Joined the Team");
}

void Qor_TeamPopup::OnButtonClick_AddTeammate() {
    // Looks up the player's own team, not the one that the popup shows.
    const TeamRecord team = Qor_AllTeams::GetTeamDetail(Qor_CurrentUser::User()->TeamID);
    if (!team) return;
    if (team->ListedCount() >= InviteLimit)
        return Qor_ToastMessageController::ShowToastMessage("Team is Already Full!");
    const Ref<Qor_TeammateInvitePopUp> panel = Qor_TeammateInvitePopUp::Instance;
    if (!panel) return;
    team->Leader == Qor_CurrentUser::User()->ID ? panel->OnShowPopUp() : panel->OnButtonClick_FriendsInvite();
}

void Qor_TeamPopup::LeaveClick() {
    if (Qor_GameUtilities::IsInternetOff()) return Toast(online_texts::Offline);
    Open(SelectPopup::Qor_LeaveTeamPopup, false);
}

void Qor_TeamPopup::EditClick() {
    if (Qor_GameUtilities::IsInternetOff()) return Toast(online_texts::Offline);
    if (!Qor_GameUtilities::IsLoggedIn()) return Toast(online_texts::SignedOut);
    Open(SelectPopup::EditTeam, false);
}

// When the confirmation popup exists, it is closed and then opened through the router. Without it
// nobody is asked: the leader's tap deletes the messages at once, and another member's does
// nothing.
void Qor_TeamPopup::ClearChatHistoryClick() {
    if (Qor_GameUtilities::IsInternetOff()) return Toast(online_texts::Offline);
    if (IsBlank(Qor_CurrentUser::User()->TeamID)) return Toast("Please Check your team!");
    if (const auto popup = Qor_ClearChatPopup::THIS) {
        popup->CloseClick();
        Open(SelectPopup::Qor_ClearChatPopup, false);
    } else if (Qor_CurrentTeam::I_Am_TeamLeader()) {
        Qor_CurrentTeam_ChatManager::DeleteChatTypeAllMessages();
        CloseClick();
    }
}

// Resets the state only; hiding the popup is left to others.
void Qor_TeamPopup::CloseClick() {
    IsViewTeam = false;
    members.clear();
}

Routine Qor_TeamPopup::CloseSoon() {
    co_await Seconds(animationduration);
    CloseClick();
}

// Updates of a team other than the shown one are ignored.
void Qor_TeamPopup::OnMyTeamUpdate(TeamRecord team) {
    if (team && teamDetail && team->TeamID == teamDetail->TeamID) StartRoutine(Refill(std::move(team)));
}

// After the wait SetData looks in the cache again, and does nothing if the popup has been hidden
// meanwhile.
Routine Qor_TeamPopup::Refill(TeamRecord team) {
    co_await RealSeconds(0.5f);
    SetData(std::move(team));
}

// A task that failed and one that answered false are treated alike.
void AskToJoin(const Object& owner, const Qor_LBUserDetail& player, const std::string& teamId, Action refused) {
    Qor_MessageSendHalper::SendJoinRequest(player, teamId)
        .Then(owner, [refused = std::move(refused)](const Task<bool>& sent) {
            if (sent.Succeeded() && sent.Result()) return;
            Toast("Your request was not sent. Please try again in a few seconds!");
            refused();
        });
}

// The comparison heeds case, so "public" is shown as typed and not translated.
void ShowTeamType(Text& label, const std::string& type) {
    for (const std::string_view known : {"Public", "Private"}) {
        if (type == known) return label.SetTerm(std::string(known));
    }
    label.SetPlain(type);
}

// A blank `part` finds nothing, where a plain search would find it in any text. "red" is found in
// "The Red Foxes", as both are lowered first.
bool IsSubStringExist(const std::string& text, const std::string& part) {
    // Matched as plain text: a typed pattern could otherwise be malformed, or take forever.
    return !IsBlank(part) && part.size() <= text.size() && Contains(ToLower(text), ToLower(part));
}

}  // namespace dm
