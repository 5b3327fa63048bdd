/*
 * Fills the rows of the player and team lists and answers the taps on them. The two scrollers
 * build a live query when they start and hand it to a list, which calls back with a cell, a record
 * and a place; the row keeps that record, and later taps act on it. In a team's members a tap may
 * instead open a panel for managing the member. Its buttons change the shared record of the
 * current team, write the change to the server, tell it in the chat, and close the popup last,
 * because the row goes with it.
 */
#include "game/teams/ui/lists/top_lists.hpp"

#include <algorithm>

#include "base/random.hpp"
#include "base/strings.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "game/core/db_keys.hpp"
#include "game/core/debug_file.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/online_texts.hpp"
#include "game/core/prefs.hpp"
#include "game/core/waits.hpp"
#include "game/home/panels/notices.hpp"
#include "game/social/profile/profile_picture.hpp"
#include "game/social/profile/user_action_popup.hpp"
#include "game/teams/data/chat/chat_handler.hpp"
#include "game/teams/data/chat/chat_operations.hpp"
#include "game/teams/data/live/live_records.hpp"
#include "game/teams/data/loader/api_handler.hpp"
#include "game/teams/data/team_module.hpp"
#include "game/teams/data/teams/all_teams.hpp"
#include "game/teams/data/teams/current_team.hpp"
#include "game/teams/data/teams/team_manager.hpp"
#include "game/teams/data/users/all_users.hpp"
#include "game/teams/data/users/current_user.hpp"
#include "game/teams/data/users/user_manager.hpp"
#include "game/teams/ui/community/community_hub.hpp"
#include "game/teams/ui/join/about_join_popup.hpp"
#include "game/teams/ui/join/find_team.hpp"
#include "game/ui/controls/looks.hpp"
#include "game/ui/kit/displays.hpp"
#include "game/ui/kit/live_list.hpp"
#include "game/ui/popups/popup_manager.hpp"
#include "game/ui/toast/toast.hpp"

namespace dm {
namespace {

constexpr int MaxMembers = 30;

// The login is asked first, so the current user's record is not read when signed out. A blank id
// matches nobody, not even a player whose own id is blank.
bool IsPlayer(const std::string& userId) {
    return Qor_GameUtilities::IsLoggedIn() && !IsBlank(userId) && userId == Qor_CurrentUser::User()->ID;
}

/// A change of the team's ranks ends with its chat, where the change is told.
void BackToChat() {
    if (const Ref<Qor_PopupManager> popups = Qor_PopupManager::THIS)
        popups->WhichPopupOff(SelectPopup::AboutJoinTeamPopup);
    if (const auto hub = Qor_CommunityPopupCotroller::THIS) hub->ChatButtonClick();
}

/// Whether the cache still holds the team with somebody in it; if not, says so. A team that the cache knows with
/// nobody in it is deleted; one missing from the cache may only not have been loaded.
bool IsStillThere(const std::string& teamId) {
    const TeamRecord cached = Qor_AllTeams::GetTeamDetail(teamId);
    if (cached && !IsBlank(cached->TeamUserIDs)) return true;
    Qor_ToastMessageController::ShowToastMessage("Team Is Deleted And All User of Team Left!");
    // This question has a side effect: a known but empty team is deleted from the server here, so
    // ask it only in answer to a tap, not while filling rows.
    if (cached) Qor_TeamManager::DeleteTeamFromServer(cached->TeamID);
    return false;
}

// Without the blank check, a player in no team would match a team record with a blank id.
bool IsPlayersTeam(const std::string& teamId) {
    return Qor_GameUtilities::IsLoggedIn() && !IsBlank(teamId) && teamId == Qor_CurrentUser::User()->TeamID;
}

}  // namespace

Qor_TopPlayers_LBUserDetail::Qor_TopPlayers_LBUserDetail() : currentPopup(SelectPopup::TopPlayersPopup) {}

void Qor_TopPlayers_LBUserDetail::SetData(UserRecord user, int place, std::optional<int> points) {
    Fill(std::move(user), place, points, SelectPopup::TopPlayersPopup);
}

void Qor_TopPlayers_LBUserDetail::SetData(UserRecord user, int place, SelectPopup list) {
    Fill(std::move(user), place, {}, list);
}

// The record is stored before the null check, so a row emptied by the list also forgets its last
// player, and a tap on it finds nothing to act on.
void Qor_TopPlayers_LBUserDetail::Fill(UserRecord user, int place, std::optional<int> points, SelectPopup list) {
    currentPopup = list;
    CurrentPrefabUser = std::move(user);
    index = place;
    GetNode().SetActive(CurrentPrefabUser != nullptr);
    if (!CurrentPrefabUser) return;
    const Qor_LBUserDetail& shown = *CurrentPrefabUser;
    // Places count from 0 and are shown from 1. Points that are given win even when they are 0:
    // points 0 at level 12 shows 0, while no points shows 12.
    ShowPlayerRank(GetNode(), index + 1, CurrentPrefabUser, points.value_or(shown.reachLevel));
    if (userblock.VipTag) userblock.VipTag->SetActive(shown.IsVIP);
    if (HelpText) HelpText->SetNumber(shown.Help);
    if (GenderObj) {
        // The stored text "None" counts as not given, just like a blank one.
        const bool given = !IsBlank(shown.Gender) && shown.Gender != "None";
        GenderObj->GetNode().SetActive(given);
        if (given) GenderObj->SetTheme(shown.Gender == "Male" ? 0 : 1);
    }

    // Null when the team is not found. The name is then emptied and the badge hidden, so that
    // nothing of the row's previous player stays.
    teamdetails = Qor_TeamManager::GetTeamDetails(shown.TeamID);
    if (userblock.TeamName) userblock.TeamName->SetPlain(teamdetails ? teamdetails->TeamName : "");
    if (userblock.Team_icon) {
        userblock.Team_icon->GetNode().SetActive(teamdetails != nullptr);
        if (teamdetails) userblock.Team_icon->sprite = TeamModule().TeamIconList[teamdetails->TeamIcon];
    }
    // A player with a team id but no team record still gets the block, with an empty name and no
    // badge.
    if (userblock.TeamBlock) userblock.TeamBlock->SetActive(!IsBlank(shown.TeamID) || teamdetails != nullptr);

    Text* tag = userblock.LeaderTag ? userblock.LeaderTag->GetInChildren<Text>().Get() : nullptr;
    if (IsMemberList()) {
        if (userblock.Slogan) userblock.Slogan->SetPlain("");
        const bool leads = teamdetails && shown.ID == teamdetails->Leader;
        // The leader's role wins if both posts name the same id. The blank check matters because a
        // team without a co-leader has a blank post, which a member with a blank id would
        // otherwise match.
        const bool seconds = teamdetails && !leads && !IsBlank(shown.ID) && shown.ID == teamdetails->CoLeader;
        if (userblock.LeaderTag) userblock.LeaderTag->SetActive(leads || seconds);
        if (tag && (leads || seconds)) tag->SetTerm(leads ? "Leader" : "Co-Leader");
        // A row may be filled anew while its panel is up. The panel is closed at once, not left to
        // its animation, or it would stand over another member and its buttons would act on that
        // one.
        s.Kill();
        if (KickBlockObject) KickBlockObject->SetScale({1, 0});
        SetPanelShown(false);
    } else if (currentPopup == SelectPopup::TopPlayersPopup) {
        if (userblock.LeaderTag) userblock.LeaderTag->SetActive(false);
        // The bio comes first, then the team's name, then nothing: a blank bio in the team "Foxes"
        // shows "Foxes".
        const std::string slogan = !IsBlank(shown.UserBio) ? shown.UserBio : teamdetails ? teamdetails->TeamName : "";
        if (userblock.Slogan) userblock.Slogan->SetPlain(slogan);
    }
}

bool Qor_TopPlayers_LBUserDetail::IsMemberList() const {
    return currentPopup == SelectPopup::AboutJoinTeamPopup;
}

void Qor_TopPlayers_LBUserDetail::OnClick() {
    if (Qor_InternetConnection::IsInternetOff()) {
        if (const auto notice = Qor_InternetConnectionPopUpUI::Instance) notice->OnOpenPopup();
        return;
    }
    if (!CurrentPrefabUser) return;
    // The panel is tried last because asking for it also opens it. When it does not open, the tap
    // goes on to the profile; the player's own line goes there directly.
    if (IsMemberList() && Qor_GameUtilities::IsLoggedIn() && !IsPlayer(CurrentPrefabUser->ID) && OpenKickPromotePopup())
        return;
    // The controller must sit on the row's own node, as the row's layout puts it; it is used
    // without a null check.
    Qor_ProfilePictureController& picture = *GetNode().Get<Qor_ProfilePictureController>();
    IsMemberList() ? OfferProfile(picture) : picture.OnButtonClick();
}

// Picks the buttons by the player's role at the time of the tap. The leader's line gets no panel
// from anybody, and a player who is neither leader nor co-leader gets false, which sends the tap
// to the profile.
bool Qor_TopPlayers_LBUserDetail::OpenKickPromotePopup() {
    const TeamRecord team = Qor_CurrentTeam::Team();
    if (!Qor_APIHandler::IsLoadedUsersAndTeams() || IsBlank(team->TeamID) || !KickBlockObject) return false;
    const Qor_LBUserDetail& member = *CurrentPrefabUser;
    if (member.ID == team->Leader) return false;
    const auto show = [](const Ref<Button>& button, bool shown) {
        if (button) button->GetNode().SetActive(shown);
    };
    if (Qor_CurrentTeam::I_Am_TeamLeader() && Qor_AllUsers::IsInTeam(member, team->TeamID)) {
        // With co-leader "7", member "7" is offered Demote and member "9" Promote. With no
        // co-leader, everyone is offered Promote. Kick is not touched here, as nothing in this
        // class hides it.
        const bool promotes = IsBlank(team->CoLeader) || member.ID != team->CoLeader;
        show(PromoteBtn, promotes);
        show(DemoteBtn, !promotes);
        // Opens in 0.25, holds for 1 and closes in 0.25, so the panel goes by itself after 1.5 if
        // no button is tapped.
        ShowPanel(Sequence(*this)
                .Append(tween::Scale(KickBlockObject, Vec2{1, 1}, 0.25f))
                .Pause(1)
                .Append(tween::Scale(KickBlockObject, Vec2{1, 0}, 0.25f)));
        return true;
    }
    const std::string playerId = Qor_CurrentUser::User()->ID;
    // The blank check keeps a vacant post from matching a player whose id is blank.
    if (!IsBlank(team->CoLeader) && team->CoLeader == playerId && Qor_AllUsers::IsInTeam(member, team->TeamID)) {
        show(PromoteBtn, false);
        show(DemoteBtn, false);
        show(KickBtn, true);
        Tween grow = Sequence(*this);
        // Four steps of 0.1875 swing past full height and settle at exactly 1, taking 0.75 in all.
        // The last value must stay 1, since the panel rests at it during the pause.
        for (const float scale : {1.1f, 0.95f, 1.05f, 1.f})
            grow = grow.Append(tween::Scale(KickBlockObject, Vec2{1, scale}, 0.1875f).Eased(Ease::Linear));
        ShowPanel(grow.Pause(1).Append(tween::Scale(KickBlockObject, Vec2{1, 0}, 0.2f)));
        return true;
    }
    return false;
}

void Qor_TopPlayers_LBUserDetail::ShowPanel(Tween grow) {
    // An earlier animation is stopped first: two would drive the same scale, and the end of the
    // older one would hide the panel just opened.
    s.Kill();
    // Where the card's layout has put the picture and the name, whatever the width of the list.
    if (!underPanel.empty() && underPanel.front() && userblock.DisplayName) {
        // The first entry must be the picture, so the order in which the layout fills the list
        // matters.
        const float left = underPanel.front()->GetNode().WorldRect().min.x;
        KickBlockObject->SetPosition({left, userblock.DisplayName->GetNode().WorldRect().min.y});
    }
    SetPanelShown(true);
    KickBlockObject->SetScale({1, 0});
    // The callback is what gives the card back its taps and its hidden lines when the panel has
    // closed, so each sequence passed in must come to an end.
    s = grow.Unscaled().Then(Guard(*this, [this] { SetPanelShown(false); }));
}

// Keeps three things in step: while the panel is up, what lies under it is transparent and the
// card takes no taps. Transparency is used so that the hidden parts keep their room in the layout.
void Qor_TopPlayers_LBUserDetail::SetPanelShown(bool shown) {
    if (KickBlockObject) KickBlockObject->SetActive(shown);
    for (const Ref<CanvasGroup>& under : underPanel) {
        if (under) under->alpha = shown ? 0.f : 1.f;
    }
    if (card) card->interactable = !shown;
}

// Asked again at each button, since the connection or the team may have changed after the panel
// opened. It also guarantees a record with an id, so callers may read it unchecked. Only being
// offline is told to the player; the other refusals are silent.
bool Qor_TopPlayers_LBUserDetail::MayManage() {
    if (!Qor_APIHandler::IsLoadedUsersAndTeams() || !CurrentPrefabUser || IsBlank(CurrentPrefabUser->ID)) return false;
    if (Qor_InternetConnection::IsInternetOff()) {
        Qor_ToastMessageController::ShowToastMessage(online_texts::Offline);
        return false;
    }
    return Qor_GameUtilities::IsLoggedIn() && CurrentPrefabUser->ID != Qor_CurrentTeam::Team()->Leader;
}

void Qor_TopPlayers_LBUserDetail::PromoteBtnClick() {
    if (!MayManage()) return;
    if (!Qor_CurrentTeam::I_Am_TeamLeader()) return Qor_ToastMessageController::ShowToastMessage("You can't promote!");
    // Comes before the record is read, so that the checks below work on what the update leaves.
    Qor_CurrentTeam::UpdateTeam();
    const TeamRecord team = Qor_CurrentTeam::Team();
    const UserRecord member = CurrentPrefabUser;
    // A second tap finds the member promoted already, and would demote them to promote them again.
    if (member->ID == team->CoLeader) return;
    // The former co-leader is told before the post is overwritten, while their id is still known.
    // Promoting "9" over "7" sends the demotion of "7", then sets "9". If the record of "7" is not
    // found, the message is skipped and the promotion goes on.
    if (!IsBlank(team->CoLeader)) {
        if (const UserRecord former = Qor_AllUsers::GetUserDetail(team->CoLeader))
            Qor_MessageSendHalper::SendDemoteMessage(*former, team->TeamID);
    }
    team->CoLeader = member->ID;
    // The row goes with the popup and the tab; the promotion is told on the scene.
    const Action tell = [member, teamId = team->TeamID] {
        Qor_MessageSendHalper::SendPromoteMessage(*member, teamId);
        Qor_ToastMessageController::ShowToastMessage("User has been promoted by you");
    };
    // The wait runs on a handler apart from this row, which may be gone by then. Without the
    // handler it is told at once, so that the message is not lost.
    if (const Ref<Qor_CoroutineHandler> lasting = Qor_CoroutineHandler::Instance)
        lasting->WaitAndCallAction(0.5f, tell);
    else
        tell();
    // Only the co-leader changes: the rest of the record may be newer in the cloud than here.
    Qor_TeamManager::UpdateTeamFields(team->TeamID, {{Qor_TeamDetail::CoLeader_Path, member->ID}});
    BackToChat();
}

void Qor_TopPlayers_LBUserDetail::KickBtnClick() {
    if (!MayManage()) return;
    if (!Qor_CurrentTeam::I_Am_TeamLeader() && !Qor_CurrentTeam::I_Am_CoTeamLeader()) return;
    const TeamRecord team = Qor_CurrentTeam::Team();
    const UserRecord member = CurrentPrefabUser;
    // Once out, the member is not taken out again: a second tap would count them off the team twice.
    if (member->TeamID != team->TeamID) return;
    // Clearing the shared record is what stops a second tap at the check above. From here on the
    // team's id must come from the team, as the member no longer has it.
    member->TeamID.clear();
    // The same change is made to the record here and to the stored one, so it captures plain
    // values: both levels are read once, and the row is not needed when it runs later.
    const auto kick = [id = member->ID, level = Qor_TeamManager::CountedLevel(*member),
                          floor = Qor_TeamManager::CountedLevel(*Qor_CurrentUser::User())](Qor_TeamDetail& kicked) {
        // Taken out meanwhile, by another device of the team's or by leaving: not counted off twice.
        if (!kicked.TeamUserIDs.empty() && !kicked.Lists(id)) return;
        if (id == kicked.CoLeader) kicked.CoLeader.clear();
        // The total does not fall below the player's own counted level, as the player stays in the
        // team. If taking off level 30 leaves 30 of 60 and the player counts 45, the score becomes
        // 45; if it leaves 70 of 100, it stays 70.
        kicked.TeamScore = std::max(Qor_TeamManager::MovedTotal(kicked.TeamScore, level, -1), floor);
        std::vector<std::string> ids = kicked.MemberIds();
        std::erase(ids, id);
        // An empty list of ids is left empty: writing one built from nothing would claim that the
        // team has no members.
        if (!kicked.TeamUserIDs.empty()) kicked.ListMembers(ids, id);
    };
    kick(*team);
    Qor_MessageSendHalper::SendLeftTeamMessage(*member, team->TeamID);
    // Only the team goes, and only if it is still this one: the rest of that player's record is theirs, and may be
    // newer than the cache's, and they may have moved to another team meanwhile.
    Qor_UserManager::ReleaseFromTeam(member->ID, team->TeamID);
    Qor_TeamManager::ChangeTeam(team, kick);
    Qor_ToastMessageController::ShowToastMessage("User has been removed");
    Qor_Team_Chat_Operations::DeleteRequestingHeartMessages(team->TeamID, member->ID);
    BackToChat();
}

void Qor_TopPlayers_LBUserDetail::DemoteBtnClick() {
    if (!Qor_CurrentUser::IsInitialize() || !MayManage()) return;
    // The login data is checked before this line because it reads the current user's record.
    if (!Qor_AllTeams::GetTeamDetail(Qor_CurrentUser::User()->TeamID)) return;
    if (!Qor_CurrentTeam::I_Am_TeamLeader()) return Qor_ToastMessageController::ShowToastMessage("You can't demote!");
    Qor_CurrentTeam::UpdateTeam();
    const TeamRecord team = Qor_CurrentTeam::Team();
    // Only the co-leader steps down; a second tap finds nobody to demote.
    if (CurrentPrefabUser->ID != team->CoLeader) return;
    team->CoLeader.clear();
    // The stored post is cleared only if it still names this member. If another device has
    // meanwhile put "9" in place of "7", demoting "7" leaves "9" there.
    Qor_TeamManager::ChangeTeam(team, [id = CurrentPrefabUser->ID](Qor_TeamDetail& stored) {
        if (stored.CoLeader == id) stored.CoLeader.clear();
    });
    Qor_MessageSendHalper::SendDemoteMessage(*CurrentPrefabUser, team->TeamID);
    Qor_ToastMessageController::ShowToastMessage("User has been demoted");
    BackToChat();
}

void Qor_TopTeam_LBTeamDetail::SetData(TeamRecord team, int place) {
    teamDetail = std::move(team);
    index = place;
    GetNode().SetActive(teamDetail != nullptr);
    if (!teamDetail) return;
    kit::RankRow& row = *GetNode().Get<kit::RankRow>();
    row.Show(index + 1, teamDetail->TeamName, teamDetail->TeamScore, IsPlayersTeam(teamDetail->TeamID));
    // A number outside the list, which any peer may write, shows the first badge.
    const SpriteList& badges = TeamModule().TeamIconList;
    if (badges.Count() > 0) row.picture->sprite = badges[teamDetail->TeamIcon];
    if (Team_dec) {
        Team_dec->SetPlain(teamDetail->TeamDESC);
        Team_dec->GetNode().SetActive(!IsBlank(teamDetail->TeamDESC));
    }
    // A ranking row shows between 1 and 30 members: a count of 0 reads 1/30, and one of 34 reads
    // 30/30.
    const int members = std::clamp(Qor_AllTeams::GetTeamMemberCountAndCheckForMismatch(teamDetail), 1, MaxMembers);
    if (Members) Members->SetPlain(std::to_string(members) + "/" + std::to_string(MaxMembers));
}

void Qor_TopTeam_LBTeamDetail::OnClick() {
    if (Qor_InternetConnection::IsInternetOff()) {
        if (const auto notice = Qor_InternetConnectionPopUpUI::Instance) notice->OnOpenPopup();
        return;
    }
    // The cache is asked first, then the row's own record, which may differ from the cached one.
    // An empty list in the row's record stops the tap without a message.
    if (!teamDetail || !IsStillThere(teamDetail->TeamID) || IsBlank(teamDetail->TeamUserIDs)) return;
    ShowTeamDetails(*this, teamDetail, "Loading Teams...", {.sceneIndicator = true});
}

void Qor_JoinTeam_LBTeamDetail::SetData(TeamRecord team, int place) {
    teamDetail = std::move(team);
    index = place;
    GetNode().SetActive(teamDetail != nullptr);
    if (!teamDetail) return;
    Team_name->SetPlain(teamDetail->TeamName);
    const SpriteList& badges = TeamModule().TeamIconList;
    if (badges.Count() > 0) Team_badge->sprite = badges[teamDetail->TeamIcon];
    if (Team_Desc) Team_Desc->SetPlain(teamDetail->TeamDESC);
    // Only the cached record is told: the count is what the shown list says.
    teamDetail->CountMembers();
    // Unlike in the ranking rows, the count is not clamped, so an empty team reads 0/30.
    Members->SetPlain(std::to_string(teamDetail->Member) + "/" + std::to_string(MaxMembers));
}

// Joins nothing itself: it opens the team's details, where the player can join. Being offline,
// signed out or already in this team is each told with its own message.
void Qor_JoinTeam_LBTeamDetail::JoinClick() {
    if (!teamDetail) return;
    if (Qor_InternetConnection::IsInternetOff())
        return Qor_ToastMessageController::ShowToastMessage(online_texts::Offline);
    if (!Qor_GameUtilities::IsLoggedIn()) return Qor_ToastMessageController::ShowToastMessage(online_texts::SignedOut);
    if (IsPlayersTeam(teamDetail->TeamID)) return Qor_ToastMessageController::ShowToastMessage("It's your Team!");
    if (!IsStillThere(teamDetail->TeamID) || !Qor_PopupManager::THIS || IsBlank(teamDetail->TeamUserIDs)) return;
    ShowTeamDetails(*this, teamDetail, "Loading Team...", {.wait = 0.3f});
}

void Qor_RecyclableScroller_LBUserDetails::Start() {
    // The query is a member because the list is given a reference to it and stays live. With the
    // default of 49 it asks for 50 players. The limit and the country choice must be set before
    // this runs.
    players_.emplace(live::TopPlayers(IsLocal, static_cast<size_t>(MaxCount) + 1));
    list->ShowRecords(*players_, [](Node& cell, const UserRecord& user, int place) {
        cell.Get<Qor_TopPlayers_LBUserDetail>()->SetData(user, place);
    });
}

void Qor_RecyclableScroller_TeamDetails::Start() {
    const size_t count = static_cast<size_t>(MaxCount) + 1;
    if (!IsJoinedTeam) {
        teams_.emplace(live::TopTeams(IsLocal, count));
        return list->ShowRecords(*teams_, [](Node& cell, const TeamRecord& team, int place) {
            cell.Get<Qor_TopTeam_LBTeamDetail>()->SetData(team, place);
        });
    }
    // Passes false whatever the country choice says, so the join list draws on the teams of the
    // whole world.
    live::TeamFilter joinable = live::TopTeams(false, count);
    // The level is read each time a team is tested, not once at the start. A team that requires 20
    // is left out at level 19 and let in at 20.
    joinable.where = [](const Qor_TeamDetail& team) { return team.RequiredLevel <= SPrefs::GetInt(Qor_DBKeys::Level); };
    teams_.emplace(std::move(joinable));
    list->ShowRecords(*teams_, [](Node& cell, const TeamRecord& team, int place) {
        cell.Get<Qor_JoinTeam_LBTeamDetail>()->SetData(team, place);
    });
}

// Draws from the listed teams if there are any. With an empty list, a player already in a team is
// only told that none was found, and one without a team is passed on to the finder, if there is
// one.
void Qor_RecyclableScroller_TeamDetails::OnRandomButtonClick() {
    if (teams_ && teams_->Count() > 0) return JoinClick(Random().Pick(teams_->Rows()));
    if (!IsBlank(Qor_CurrentUser::User()->TeamID)) return Qor_ToastMessageController::ShowToastMessage("No Team Found");
    if (RandomTeamFinder) RandomTeamFinder->OnRandomButtonClick(5);
}

void Qor_RecyclableScroller_TeamDetails::JoinClick(const TeamRecord& team) {
    ShowTeamToJoin(*this, team);
}

}  // namespace dm
