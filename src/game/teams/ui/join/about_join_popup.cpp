/*
 * Shows one team and offers the buttons that fit the player: join or ask to join for an outsider,
 * leave for a member, edit and clear chat for the leader. ShowTeamDetails, at the end, loads the
 * team's users, opens the popup and hands the record to SetData. SetData fills the texts and may
 * run again for the same team, once its members have loaded or the team is updated;
 * GenerateTeamMembers and ShowJoinState then pick the buttons. Late answers are compared with the
 * id in `teamDetail`, because the popup may show another team by then.
 */
#include "game/teams/ui/join/about_join_popup.hpp"

#include <algorithm>

#include "base/log.hpp"
#include "base/run_end.hpp"
#include "base/strings.hpp"
#include "engine/scene/node.hpp"
#include "engine/text/text.hpp"
#include "engine/text/translation.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "game/core/debug_file.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/online_texts.hpp"
#include "game/core/prefs.hpp"
#include "game/core/team_keys.hpp"
#include "game/core/waits.hpp"
#include "game/social/playmates/playmate_chat_popup.hpp"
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
#include "game/teams/ui/community/community_hub.hpp"
#include "game/teams/ui/found/team_form.hpp"
#include "game/teams/ui/lists/top_lists.hpp"
#include "game/teams/ui/team_popup/leave_popups.hpp"
#include "game/teams/ui/team_popup/team_popup.hpp"
#include "game/ui/kit/live_list.hpp"
#include "game/ui/loader/loader.hpp"
#include "game/ui/panels/confirmation.hpp"
#include "game/ui/popups/in_out_pop.hpp"
#include "game/ui/popups/popup_manager.hpp"
#include "game/ui/rewards/common_ui.hpp"
#include "game/ui/toast/toast.hpp"

namespace dm {
namespace {

/// What the last run's popup was to do as it closed is none of the next run's.
const bool forgets = RunEnd::Forget([] { AboutJoinTeamPopup::CloseAction = {}; });

void Open(SelectPopup popup, bool closeOthers) {
    if (const auto router = Qor_PopupManager::THIS) router->WhichPopupOn(popup, closeOthers);
}

void SetShown(const Ref<Button>& button, bool shown) {
    if (button) button->GetNode().SetActive(shown);
}

void Enable(const Ref<Button>& button, bool interactable) {
    if (button) button->SetInteractable(interactable);
}

// Any other text, an empty one included, counts as a public team that can be joined without
// asking.
bool IsPrivate(const Qor_TeamDetail& team) {
    return team.TeamType == "Private";
}

/// Whether the player has asked to join, by a request that the team's chat still holds.
bool HasRequested(const ChatMessages& messages) {
    const std::string playerId = Qor_CurrentUser::User()->ID;
    // The sign-in test comes first, so that a signed-out player's id is not matched against the
    // messages at all.
    return Qor_GameUtilities::IsLoggedIn() && std::ranges::any_of(messages, [&playerId](const ChatMessage& message) {
        return message.Messagetype == MessageType::RequestToJoinTeamType && message.UserID == playerId;
    });
}

}  // namespace

AboutJoinTeamPopup::AboutJoinTeamPopup() = default;
// Defaulted here, where live::UserQuery is a complete type, as the owner in `members_` needs that
// to delete it.
AboutJoinTeamPopup::~AboutJoinTeamPopup() = default;

void AboutJoinTeamPopup::Initilized() {
    Qor_PopupView::Initilized();
    FlusData();
}

void AboutJoinTeamPopup::OnEnable() {
    Qor_PopupView::OnEnable();
    // Updates are heard only while the popup is enabled. OnDisable has to remove this same
    // handler, or each reopening would add one more refill per update.
    Qor_LeaderBoardTeamDelegates::onUpdateTeam.Add(*this, &AboutJoinTeamPopup::OnMyTeamUpdate);
}

void AboutJoinTeamPopup::OnDisable() {
    Qor_LeaderBoardTeamDelegates::onUpdateTeam.Remove(*this, &AboutJoinTeamPopup::OnMyTeamUpdate);
    Qor_PopupView::OnDisable();
}

void AboutJoinTeamPopup::Hide() {
    // The action is emptied before it runs, so it runs once, even if it leads back into Hide
    // itself, and does not carry over to the next closing.
    if (const Action close = std::exchange(CloseAction, {})) close();
    Qor_PopupView::Hide();
}

// Turns all five action buttons off, so that each later path only has to show the ones it wants.
void AboutJoinTeamPopup::FlusData() {
    for (const Ref<Button>& button : {JoinBtn, RequestingBtn, leaveBtn, editBtn, clearChatBtn}) SetShown(button, false);
}

void AboutJoinTeamPopup::SetData(TeamRecord team) {
    if (!team) return;
    // Stored before anything else, as GenerateTeamMembers and the late answers read the team from
    // here.
    teamDetail = team;
    const auto set = [](const Ref<Text>& label, std::string text) {
        if (label) label->SetPlain(std::move(text));
    };
    if (aboutTeam.teamIcon) aboutTeam.teamIcon->sprite = TeamModule().TeamIconList[team->TeamIcon];
    set(aboutTeam.teamName, team->TeamName);
    set(aboutTeam.teamID, team->TeamID);
    if (aboutTeam.teamType) ShowTeamType(*aboutTeam.teamType, team->TeamType);
    set(aboutTeam.teamScore, std::to_string(team->TeamScore));
    set(aboutTeam.requiredLevel, std::to_string(team->RequiredLevel));
    set(aboutTeam.helps, std::to_string(team->Help));
    set(aboutTeam.teamInfoText, team->TeamDESC);
    // The label holds the count between 1 and MaxMembers: a count of 0 is shown as 1, and one
    // above the limit as the limit. AboutJoinClick tests the count without this clamp.
    const int count = Qor_AllTeams::GetTeamMemberCountAndCheckForMismatch(team);
    set(aboutTeam.members, std::to_string(std::clamp(count, 1, MaxMembers)) + "/" + std::to_string(MaxMembers));

    FlusData();
    SetShown(JoinBtn, true);
    // The join button is visible but dead until it is known whether the player belongs to the
    // team, so that a member cannot click it in the meantime.
    Enable(JoinBtn, false);
    // Only a change of team builds a new query and list; a refill of the same team keeps the rows
    // it has. `members_` owns the query, as the list is only handed a reference.
    if (memberList && shownTeam_ != team->TeamID) {
        shownTeam_ = team->TeamID;
        members_ = std::make_unique<live::UserQuery>(live::MembersOf(team->TeamID));
        memberList->ShowRecords(*members_, [](Node& row, const UserRecord& user, int place) {
            row.Get<Qor_TopPlayers_LBUserDetail>()->SetData(user, place, SelectPopup::AboutJoinTeamPopup);
        });
    }
    // A team that is no longer in the list closes the popup before its members are looked at.
    if (!Qor_AllTeams::GetTeamDetail(team->TeamID)) return CloseClick();
    if (Loader) Loader->SetActive(true);

    _memberlist = Qor_AllUsers::GetUsersInTeam(team->TeamID);
    // The record is mended only from a full picture: a member who has not been loaded yet is not one who left.
    const bool loaded = listed_.Loaded(*this, team, [this](TeamRecord again) {
        // The whole filling runs again once the members are there, unless the popup has moved on
        // to another team.
        if (teamDetail && teamDetail->TeamID == again->TeamID) SetData(std::move(again));
    });
    if (loaded && !_memberlist.empty()) RepairTeam(team);
    // Runs before everything has loaded as well; `loaded` tells it whether an empty member list
    // can be believed.
    GenerateTeamMembers(loaded);
}

void AboutJoinTeamPopup::RepairTeam(const TeamRecord& team) {
    // A leader who has gone is replaced by the first member who stays.
    const StayingMembers staying(*team, listed_.Absent(), listed_.StillIn());
    // front() on an empty list is undefined, so when nobody is known to stay the present leader is
    // passed on. With b and c known to stay, in that order, b is passed.
    MendTeamRecord(team, staying, staying.known.empty() ? team->Leader : staying.known.front(), false);
    // Read after the mending, so that it holds the ids of the mended record.
    IdsList = team->MemberIds();
}

void AboutJoinTeamPopup::GenerateTeamMembers(bool loaded) {
    const TeamRecord team = teamDetail;
    // An empty list before loading has finished proves nothing, and the player is then treated as
    // an outsider for now.
    if (loaded && _memberlist.empty()) {
        // Its record is left alone: only those who know it to be empty delete it.
        Toast("Team has been deleted by Leader!");
        return CloseClick();
    }
    const std::string playerId = Qor_CurrentUser::User()->ID;
    const bool signedIn = Qor_GameUtilities::IsLoggedIn() && !IsBlank(playerId);
    // Membership is read from the loaded member records, not from the player's own TeamID.
    const bool isMine =
        signedIn && std::ranges::any_of(_memberlist, [&](const UserRecord& user) { return user->ID == playerId; });
    // The leader manages the team even while their own record is not among the cached members.
    const bool leads = signedIn && team->Leader == playerId && !_memberlist.empty();
    if (Loader) Loader->SetActive(false);
    if (isMine || leads) {
        SetShown(JoinBtn, false);
        // The two flags are independent. A leader who is among the members gets all three buttons,
        // an ordinary member only leave, and a leader whose own record is not cached gets edit and
        // clear chat without leave.
        SetShown(leaveBtn, isMine);
        SetShown(editBtn, leads);
        SetShown(clearChatBtn, leads);
        return;
    }
    ShowJoinState(isMine);
}

void AboutJoinTeamPopup::ShowJoinState(bool isMine) {
    isAlreadyRequested = false;
    // A public team needs no look at the chat, so its button can be settled at once.
    if (!IsPrivate(*teamDetail)) {
        SetShown(JoinBtn, !isMine);
        Enable(JoinBtn, true);
        return;
    }
    // Both buttons stay hidden until the chat has been read, as only its messages tell whether a
    // request is already waiting.
    SetShown(JoinBtn, false);
    SetShown(RequestingBtn, false);
    const std::string teamId = teamDetail->TeamID;
    // Offline the read gives no answer, and the buttons stay as they are.
    Qor_Team_Chat_Operations::FetchChatHistory(teamId).Then(
        *this, [this, teamId, isMine](const Task<std::optional<ChatMessages>>& read) {
            // By the time the chat arrives the popup may show another team, whose buttons this
            // answer must not touch.
            if (!teamDetail || teamDetail->TeamID != teamId) return;
            if (!read.Succeeded() || !read.Result())
                Qor_DebugFile::DebugNormalMsg(teamDetail->TeamName + " No Chat history Found!");
            // A read that failed or brought no history counts as no request, so the player is
            // offered the join button.
            isAlreadyRequested = read.Succeeded() && read.Result() && HasRequested(*read.Result());
            SetShown(RequestingBtn, isAlreadyRequested);
            SetShown(JoinBtn, !isAlreadyRequested && !isMine);
            Enable(JoinBtn, !isAlreadyRequested);
        });
}

// The first refusal that applies is the one shown. Past them a private team gets a request, a
// public one is joined directly, or through OpenChangeTeam when the player has a team already.
// Clicks are ignored while Join is running.
void AboutJoinTeamPopup::AboutJoinClick() {
    if (!teamDetail || joining_) return;
    const TeamRecord team = teamDetail;
    const UserRecord player = Qor_CurrentUser::User();
    if (Qor_GameUtilities::IsInternetOff()) return Toast(online_texts::Offline);
    if (!Qor_GameUtilities::IsLoggedIn()) return Toast(online_texts::SignedOut);
    if (!IsBlank(player->TeamID) && player->TeamID == team->TeamID) return Toast("It's your Team!");
    if (Qor_AllTeams::GetTeamMemberCountAndCheckForMismatch(team) >= MaxMembers) return Toast("Team is full!");
    if (player->reachLevel < team->RequiredLevel) return Toast("Your level is not enough for this team");
    // A TeamID whose team the list does not hold counts as having none, so it does not keep the
    // player from joining another.
    const bool hasTeam = !IsBlank(player->TeamID) && Qor_AllTeams::GetTeamDetail(player->TeamID) != nullptr;
    if (IsPrivate(*team)) {
        if (hasTeam) return Toast("First You have to Leave Your Current Team");
        // The callback brings the join button back. It carries the id by value and checks it,
        // since the popup may have been given another team in the meantime.
        AskToJoin(*this, *player, team->TeamID, [this, teamId = team->TeamID] {
            if (!teamDetail || teamDetail->TeamID != teamId) return;
            isAlreadyRequested = false;
            SetShown(RequestingBtn, false);
            SetShown(JoinBtn, true);
        });
        isAlreadyRequested = true;
        SetShown(RequestingBtn, true);
        SetShown(JoinBtn, false);
        return;
    }
    if (hasTeam) return OpenChangeTeam(team);
    StartRoutine(Join(team));
}

// The record is taken by value because the routine goes on after the click that started it has
// returned. The cloud's answer comes first, and the player's records, saved settings and screens
// change only after it says Joined.
Routine AboutJoinTeamPopup::Join(TeamRecord team) {
    joining_ = true;
    Enable(JoinBtn, false);
    const UserRecord player = Qor_CurrentUser::User();
    // The stored team takes the player first: one that others have filled meanwhile turns them away. Another player
    // may have joined since this device read it: the stored list gains the player all the same.
    // A join that the cloud did not take leaves the player where they were.
    if (const Qor_TeamManager::Joining joined = co_await Qor_TeamManager::AddTeamMember(team, *player);
        joined != Qor_TeamManager::Joining::Joined) {
        joining_ = false;
        Enable(JoinBtn, true);
        // Full is the only failure with its own words; other results are reported as being
        // offline.
        co_return Toast(joined == Qor_TeamManager::Joining::Full ? "Team is full!" : online_texts::Offline);
    }
    Qor_APIHandler::IsUserLeaveTeam = true;
    // The player joins whether or not the cache holds them yet: a record without the team would leave them out.
    player->TeamID = team->TeamID;
    if (const UserRecord cached = Qor_AllUsers::GetUserDetail(player->ID)) cached->TeamID = team->TeamID;
    Qor_CurrentTeam::UpdateTeamWithGivenTeamDetails(team);
    // The team hears of the player first; the writes that follow do not wait on it, nor fail with it.
    const Task<bool> told = Qor_MessageSendHalper::SendJoinedMessage(*player, team->TeamID);
    // The setting is written only when it differs from the new team.
    if (SPrefs::GetString(TeamChatModuleCommonStringKeys::CurrentUser_TeamID) != player->TeamID) {
        SPrefs::SetString(TeamChatModuleCommonStringKeys::CurrentUser_TeamID, player->TeamID);
    }
    // Follows the change of TeamID above, as it is this record that gets written.
    Qor_UserManager::UpdateUserToServer(player);
    // A joining line that could not be posted is only logged; the join itself stands.
    if (!co_await told) LogWarning("ChatModule Or MessageTypesClass does not exist! : the joining line was not posted");
    // Held until the message has been answered, so clicks on the join button are ignored up to
    // here.
    joining_ = false;
    // A private chat left open would sit over the team's chat that opens next.
    if (const auto playmateChat = Qor_GameFriendChatPopUpController::Instance;
        playmateChat && playmateChat->detector && playmateChat->detector->GetNode().IsActiveInHierarchy())
        playmateChat->OnClosePopUp();
    if (const auto router = Qor_PopupManager::THIS) {
        router->UpdatePopups();
        router->WhichPopupOff(SelectPopup::AboutJoinTeamPopup);
    }
    // The chat opens last, after this popup has been told to close.
    if (const auto hub = Qor_CommunityPopupCotroller::THIS) hub->ChatButtonClick();
}

void AboutJoinTeamPopup::RequestedClicked() {
    Toast("You already requested to join team!!");
}

void AboutJoinTeamPopup::LeaveClick() {
    if (Qor_GameUtilities::IsInternetOff()) return Toast(online_texts::Offline);
    if (!Qor_GameUtilities::IsLoggedIn()) return Toast(online_texts::SignedOut);
    // Set only once both checks have passed, so a refused click leaves no trace. The team itself
    // is not changed here.
    isLeaveClick = true;
    Open(SelectPopup::Qor_LeaveTeamPopup, false);
}

void AboutJoinTeamPopup::ChangeClick() {
    if (Qor_GameUtilities::IsInternetOff()) return Toast(online_texts::Offline);
    if (!Qor_GameUtilities::IsLoggedIn()) return Toast(online_texts::SignedOut);
    Open(SelectPopup::EditTeam, false);
}

void AboutJoinTeamPopup::ClearChatBtnClicked() {
    const Ref<Qor_ConfimationPopupController> confirm = Qor_ConfimationPopupController::instance;
    // Without the dialog nothing is deleted, as the deletion exists only as the action handed to
    // it.
    if (!confirm) return;
    confirm->ShowConfimationPopUp("Are You Sure ?", "Do you want to delete all chat messages?",
        [] { Qor_CurrentTeam_ChatManager::DeleteChatTypeAllMessages(); });
}

void AboutJoinTeamPopup::OnMyTeamUpdate(TeamRecord team) {
    // Updates to other teams are dropped, and so are those that arrive before a team has been set.
    if (team && teamDetail && team->TeamID == teamDetail->TeamID) StartRoutine(Refill(std::move(team)));
}

Routine AboutJoinTeamPopup::Refill(TeamRecord team) {
    co_await RealSeconds(0.5f);
    SetData(std::move(team));
}

namespace {

void SetSceneLoading(bool shown) {
    if (const Ref<Qor_CommonLevelSceneUIManager> ui = Qor_CommonLevelSceneUIManager::Instance) ui->SetLoading(shown);
}

// The loader, and the scene's indicator if asked for, stay on from before the loading until the
// popup has been requested. The team is held by value across the waits.
Routine LoadAndShow(TeamRecord team, std::string loadingTerm, TeamDetailsOptions options) {
    const Ref<Qor_LoaderController> loader = Qor_LoaderController::THIS;
    if (options.sceneIndicator) SetSceneLoading(true);
    if (loader) {
        loader->SetDynamicText(Translate(loadingTerm));
        loader->On();
    }
    // Awaited before the popup opens, so that SetData can find the members in the user cache.
    co_await Qor_LoadTeamUsersFromFirebase::LoadUsersOfTeam(team->TeamID);
    // A wait of 0 or less adds no pause.
    if (options.wait > 0) co_await RealSeconds(options.wait);
    if (const auto router = Qor_PopupManager::THIS) {
        router->WhichPopupOn(SelectPopup::AboutJoinTeamPopup, false);
        // The data is handed over once the popup reports open, and THIS is looked up only then, as
        // the popup need not exist when its opening is requested.
        router->WhenOpen(SelectPopup::AboutJoinTeamPopup, [team] {
            if (const auto popup = AboutJoinTeamPopup::THIS) popup->SetData(team);
        });
    }
    if (options.sceneIndicator) SetSceneLoading(false);
    // Taken down even when there was no router to open the popup with.
    if (loader) loader->Off();
}

}  // namespace

void ShowTeamDetails(Component& caller, TeamRecord team, std::string loadingTerm, TeamDetailsOptions options) {
    if (!team) return;
    Routine show = LoadAndShow(std::move(team), std::move(loadingTerm), options);
    // On the handler the routine does not depend on the caller, which may close while the users
    // load; stopping there would leave the loader on the screen. The caller runs it only when
    // there is no handler.
    if (const Ref<Qor_CoroutineHandler> lasting = Qor_CoroutineHandler::Instance)
        lasting->StartRoutine(std::move(show));
    else
        caller.StartRoutine(std::move(show));
}

}  // namespace dm
