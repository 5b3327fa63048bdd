/*
 * Keeps the community page in step with the player, her team and the connection. Opening it checks
 * the connection, waits for users and teams if they are not loaded, and then refreshes the header
 * and reopens the side tab. While it is enabled, events about users, teams, login, presence and
 * the connection lead back to the same few methods, which redraw the header and move the player
 * off a tab that no longer fits. It also runs the loading overlay, whose isLoading flag the chat's
 * first positioning waits on.
 */
#include "game/teams/ui/community/community_hub.hpp"

#include <algorithm>

#include "base/strings.hpp"
#include "engine/scene/node.hpp"
#include "engine/text/text.hpp"
#include "engine/text/translation.hpp"
#include "engine/ui/image.hpp"
#include "game/backend/account/sign_in.hpp"
#include "game/backend/analytics/firebase_event.hpp"
#include "game/core/debug_file.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/online_texts.hpp"
#include "game/home/panels/notices.hpp"
#include "game/social/global_chat/global_chat_panel.hpp"
#include "game/teams/data/hooks.hpp"
#include "game/teams/data/list_events.hpp"
#include "game/teams/data/loader/api_handler.hpp"
#include "game/teams/data/team_module.hpp"
#include "game/teams/data/teams/all_teams.hpp"
#include "game/teams/data/teams/current_team.hpp"
#include "game/teams/data/teams/team_manager.hpp"
#include "game/teams/data/users/all_users.hpp"
#include "game/teams/data/users/current_user.hpp"
#include "game/teams/data/users/team_users.hpp"
#include "game/teams/ui/community/community_tabs.hpp"
#include "game/teams/ui/community/team_chat_panel.hpp"
#include "game/teams/ui/found/team_panels.hpp"
#include "game/teams/ui/join/about_join_popup.hpp"
#include "game/teams/ui/team_popup/leave_popups.hpp"
#include "game/ui/home_frame/tab_visibility.hpp"
#include "game/ui/home_frame/tabs_handler.hpp"
#include "game/ui/loader/loader.hpp"
#include "game/ui/popups/popup_manager.hpp"
#include "game/ui/toast/toast.hpp"
#include "services/device/device.hpp"

namespace dm {
namespace {

using Tabs = Qor_CommunityTabController;

// Without a tab controller nothing counts as open. With one, NoTab matches whatever list is asked
// for, so a page that has not chosen its tab yet is sent to the fitting one.
bool IsOpen(std::initializer_list<CommunityTab> tabs) {
    const Ref<Tabs> controller = Tabs::instance;
    if (!controller) return false;
    const int open = controller->CurrentOpenSideTab;
    return open == Tabs::NoTab || std::ranges::any_of(tabs, [open](CommunityTab tab) { return open == int(tab); });
}

bool IsMember() {
    return Qor_CurrentUser::IsCurrentUserLoaded() && Qor_TeamManager::IsJoinedTheTeam();
}

void Say(std::string_view text) {
    Qor_ToastMessageController::ShowToastMessage(text);
}

}  // namespace

bool IsNonMemberTabOpen() {
    return IsOpen({CommunityTab::Create, CommunityTab::Join});
}

bool IsMemberTabOpen() {
    return IsOpen({CommunityTab::TeamChat, CommunityTab::MyTeam});
}

// A player missing from the user cache keeps the record she has. The team is refreshed only when
// the cached record names one that the team cache knows, so the user must be set before the team
// is.
void TakeCurrentFromCaches() {
    const UserRecord cached = Qor_AllUsers::GetUserDetail(Qor_CurrentUser::User()->ID);
    if (!cached) return;
    Qor_CurrentUser::SetCurrentUser(cached);
    if (!cached->TeamID.empty() && Qor_AllTeams::GetTeamDetail(cached->TeamID)) Qor_CurrentTeam::UpdateTeam();
}

void Qor_CommunityPopupCotroller::OnEnable() {
    Qor_LeaderBoardUserDelegates::onUpdateUser.Add(*this, &Qor_CommunityPopupCotroller::OnUserUpdated);
    // UpdateTeamIcon has two overloads, and the lambda picks the one that takes the changed
    // record.
    for (auto* event : {&Qor_LeaderBoardTeamDelegates::onUpdateTeam, &Qor_LeaderBoardTeamDelegates::onAddTeam,
             &Qor_LeaderBoardTeamDelegates::onRemoveTeam})
        event->Add(*this, [this](TeamRecord team) { UpdateTeamIcon(std::move(team)); });
    Qor_GameDelegates::onLogin.Add(*this, &Qor_CommunityPopupCotroller::OnLogin);
    // The header follows who comes online while the page shows, not only who was when it opened.
    Qor_GameDelegates::onOnlineUsersCountChange.Add(*this, &Qor_CommunityPopupCotroller::SetOnlineUsersCount);
    // The page is covered for a second while the team's chat starts to load.
    online_hooks::chatLoading.Add(*this, [this] { LoadingActivate(1); });
    // However the chat was cleared, its tab shows it reloading.
    online_hooks::chatDeleted.Add(*this, &Qor_CommunityPopupCotroller::ChatButtonClick);
    // The page follows the connection while it shows, so that its notice comes and goes with it.
    Device::Get().onlineChanged.Add(*this, [this](bool) { OnLogin(); });
}

// Mirrors OnEnable. An event added there needs its removal here, or enabling the page again would
// answer it twice.
void Qor_CommunityPopupCotroller::OnDisable() {
    Qor_LeaderBoardUserDelegates::onUpdateUser.RemoveAll(*this);
    Qor_LeaderBoardTeamDelegates::onUpdateTeam.RemoveAll(*this);
    Qor_LeaderBoardTeamDelegates::onAddTeam.RemoveAll(*this);
    Qor_LeaderBoardTeamDelegates::onRemoveTeam.RemoveAll(*this);
    Qor_GameDelegates::onLogin.RemoveAll(*this);
    Qor_GameDelegates::onOnlineUsersCountChange.RemoveAll(*this);
    Device::Get().onlineChanged.RemoveAll(*this);
    online_hooks::chatLoading.RemoveAll(*this);
    online_hooks::chatDeleted.RemoveAll(*this);
}

// Acts only on coming back to the game with the page open and the connection gone: the connection
// popup opens and the page counts as closed.
void Qor_CommunityPopupCotroller::OnApplicationFocus(bool focused) {
    if (!focused || !isActive || !Qor_InternetConnection::IsInternetOff()) return;
    if (const auto popup = Qor_InternetConnectionPopUpUI::Instance) popup->OnOpenPopup();
    CloseClick();
}

// Offline it goes no further than the notice, so isActive and the tabs stay as they were. Online
// it refreshes at once if the data is there, or else after the wait.
void Qor_CommunityPopupCotroller::CommunityPanelCicked() {
    const bool offline = Qor_InternetConnection::IsInternetOff();
    if (NoInternetPanel) NoInternetPanel->SetActive(offline);
    if (Signin) Signin->SetActive(false);
    if (offline) return;
    if (Qor_APIHandler::IsLoadedUsersAndTeams())
        Refresh();
    else
        RestartRoutine(wait_, WaitForUsersAndTeams());
}

// The side tab is chosen before the page is brought up, because Refresh reopens whatever
// CurrentOpenSideTab holds. For a player without a team, MyTeam is a member's tab, so
// UpdateTeamIcon turns to Create instead.
void Qor_CommunityPopupCotroller::OpenForTeamEvent() {
    if (const auto home = Qor_TabsHandler::instance) home->OpenTab(static_cast<int>(HomeTab::Community));
    if (const Ref<Tabs> tabs = Tabs::instance) tabs->CurrentOpenSideTab = static_cast<int>(CommunityTab::MyTeam);
    if (const auto hub = THIS) hub->CommunityPanelCicked();
}

Routine Qor_CommunityPopupCotroller::WaitForUsersAndTeams() {
    co_await Qor_APIHandler::LoadUserAndTeamsIfNotLoaded(true);
    Refresh();
    // The handle is let go a frame after the refresh, so wait_ still stands for this routine while
    // Refresh runs.
    co_await NextFrame();
    wait_ = {};
}

void Qor_CommunityPopupCotroller::Refresh() {
    isActive = true;
    // This comes before the tabs are reopened, since it may switch to another tab, and
    // CurrentOpenSideTab is read after it.
    UpdateTeamIcon();
    if (const Ref<Tabs> tabs = Tabs::instance) {
        tabs->UpdateTab();
        tabs->SideTabClick(tabs->CurrentOpenSideTab);
    }
}

void Qor_CommunityPopupCotroller::Show() {
    isActive = true;
    UpdateTeamIcon();
}

// Clears the half-filled team form and closes both chats' keyboards. With isActive off, a later
// return to the game offline no longer opens the connection popup from here.
void Qor_CommunityPopupCotroller::CloseClick() {
    isActive = false;
    if (const auto create = Qor_CreateTeamPanel::THIS) create->ClearFillData();
    if (const auto panel = Qor_ChatTeamPanel::THIS) panel->CloseChatKeyboard();
    if (const auto panel = Qor_GlobalChatUIPanel::Instance) panel->CloseChatKeyboard();
}

void Qor_CommunityPopupCotroller::ShowTeam(const Qor_TeamDetail* team) {
    // TeamIcon has to be an index into the badge list; entry 0 serves as the placeholder.
    const Sprite& badge = TeamModule().TeamIconList[team ? team->TeamIcon : 0];
    for (const Ref<Image>& image : TeamIconAr) {
        if (image) image->sprite = badge;
    }
    for (const Ref<Text>& label : TeamNameAr) {
        if (!label) continue;
        // A team's name is the players' own text and is set plain, while the placeholder is a
        // term.
        if (team)
            label->SetPlain(team->TeamName);
        else
            label->SetTerm("Create Team");
    }
    // Exactly one of the two buttons shows, depending on whether there is a team.
    if (ChatBtn) ChatBtn->SetActive(team != nullptr);
    if (CreateBtn) CreateBtn->SetActive(team == nullptr);
}

// Changes the tab only when the open one belongs to the other state. A member on Join is taken to
// the chat, and a player without a team on MyTeam is taken to Create. On the global chat both stay
// where they are. With no tab open yet, either is given one.
void Qor_CommunityPopupCotroller::UpdateTeamIcon() {
    if (Qor_CurrentUser::IsCurrentUserLoaded()) TakeCurrentFromCaches();
    if (IsMember()) {
        ShowTeam(Qor_CurrentTeam::Team().get());
        if (IsNonMemberTabOpen()) ChatButtonClick();
    } else {
        ShowTeam(nullptr);
        if (IsMemberTabOpen()) CreateButtonClick();
    }
    SetOnlineUsersCount();
}

// For a member, news of other teams ends at the id check. The caches are read first, so that the
// check already uses the player's latest team. A player without a team gets the placeholder
// header, and her tab is left alone.
void Qor_CommunityPopupCotroller::UpdateTeamIcon(TeamRecord team) {
    if (!team) return;
    TakeCurrentFromCaches();
    if (IsMember()) {
        const TeamRecord current = Qor_CurrentTeam::Team();
        if (current->TeamID != team->TeamID) return;
        ShowTeam(current.get());
        // A member who joins or leaves changes the team's size in the header.
        SetOnlineUsersCount();
        if (IsNonMemberTabOpen()) ChatButtonClick();
        return;
    }
    ShowTeam(nullptr);
    if (CreateBtn) CreateBtn->SetActive(true);
    if (ChatBtn) ChatBtn->SetActive(false);
}

void Qor_CommunityPopupCotroller::OnUserUpdated(UserRecord user) {
    if (!user || !Qor_CurrentUser::IsCurrentUserLoaded()) return;
    // A teammate's record that names the team makes her a member, whom the header counts online.
    if (user->ID != Qor_CurrentUser::User()->ID) {
        if (!IsBlank(user->TeamID) && user->TeamID == Qor_CurrentUser::User()->TeamID) SetOnlineUsersCount();
        return;
    }
    // The player's own record changed. As a member she goes through the same path as a change of
    // her team, which redraws the header and leaves the tabs for players without one.
    if (Qor_TeamManager::IsJoinedTheTeam()) UpdateTeamIcon(Qor_CurrentTeam::Team());
}

// Also called when the connection changes. A page that is not visible is left alone, as opening it
// runs the same check.
void Qor_CommunityPopupCotroller::OnLogin() {
    if (MyPanel && MyPanel->IsCurrentViewVisible()) CommunityPanelCicked();
}

void Qor_CommunityPopupCotroller::SetOnlineUsersCount() {
    if (!OnlineUsersText) return;
    const TeamRecord team = Qor_CurrentTeam::Team();
    if (IsBlank(team->TeamID)) {
        OnlineUsersText->SetText({});
        return;
    }
    // The player is one of them, whatever the cache says.
    int online = Qor_TeamManager::GetOnlineTeamMembersCount();
    // The count is held between 1 and the team's size. In a team of 5, a count of 0 reads 1/5, 3
    // reads 3/5 and 7 reads 5/5.
    if (online <= 0)
        online = 1;
    else if (online > team->Member)
        online = team->Member;
    OnlineUsersText->SetTerm("Online : {0}/{1}", {online, team->Member});
}

void Qor_CommunityPopupCotroller::ChatButtonClick() {
    if (const Ref<Tabs> tabs = Tabs::instance) {
        tabs->UpdateTab();
        tabs->SideTabClick(CommunityTab::TeamChat);
    }
    SetOnlineUsersCount();
}

void Qor_CommunityPopupCotroller::CreateButtonClick() {
    if (const Ref<Tabs> tabs = Tabs::instance) {
        tabs->UpdateTab();
        tabs->SideTabClick(CommunityTab::Create);
    }
    if (const auto create = Qor_CreateTeamPanel::THIS) create->Show();
}

void Qor_CommunityPopupCotroller::GlobalChatButtonClick() {
    if (const Ref<Tabs> tabs = Tabs::instance) tabs->SideTabClick(CommunityTab::GlobalChat);
}

void Qor_CommunityPopupCotroller::TeamIconClick() {
    const TeamRecord team = Qor_TeamManager::GetTeamDetails(Qor_CurrentUser::User()->TeamID);
    if (!team) {
        Say("Please create or join the team!");
        return;
    }
    Qor_PopupManager::THIS->WhichPopupOn(SelectPopup::AboutLeaveTeamPopup, false);
    // The popup gets its team through WhenOpen rather than right after the request to open it. The
    // callback holds the record found at the tap.
    Qor_PopupManager::THIS->WhenOpen(SelectPopup::AboutLeaveTeamPopup, [team] {
        if (Qor_APIHandler::isdebugTest)
            Qor_DebugFile::DebugNormalMsg("<color=cyan>SetDataAboutLeaveTeamPopup: " + team->TeamName + "</color>");
        if (const auto popup = Qor_AboutLeaveTeamPopup::THIS) popup->SetData(team);
    });
}

void Qor_CommunityPopupCotroller::InfoClick() {
    Qor_PopupManager::THIS->WhichPopupOn(SelectPopup::Qor_InfoPopup, false);
}

void Qor_CommunityPopupCotroller::ViewTeamClick() {
    if (Qor_InternetConnection::IsInternetOff()) {
        Say(online_texts::Offline);
        return;
    }
    ShowTeamDetails(*this, Qor_CurrentTeam::Team(), "Loading Team...");
}

void Qor_CommunityPopupCotroller::OnLoginButtonClick() {
    if (Qor_InternetConnection::IsInternetOff()) {
        Say(online_texts::Offline);
        return;
    }
    Qor_DebugFile::DebugNormalMsg("Google LoginBtnClick :: ");
    if (const auto analytics = Qor_FirebaseEvent::instance)
        analytics->GameMiscEvent(MiscEvents::login, EventAction::clicked);
    Qor_CommonSigninManager::GoogleSignin();
}

// The cells are switched off, not removed, so the list keeps them.
void Qor_CommunityPopupCotroller::HideMsg() {
    if (!ChatScrollView) return;
    for (const auto& cell : ChatScrollView->Children()) cell->SetActive(false);
}

// An overlay that is already up is left to whoever raised it, and isLoading is not touched.
// Otherwise two timers start. After LoadingActivate(1) the overlay goes at 1 second, and the check
// at 3 seconds finds the flag cleared, ends the overlay once more and stops repeating.
void Qor_CommunityPopupCotroller::LoadingActivate(float seconds) {
    const Ref<Qor_LoaderController> loader = Qor_LoaderController::THIS;
    if (!loader || loader->IsActive()) return;
    isLoading = true;
    loader->SetDynamicText(Translate(loadingText));
    loader->On();
    // An end still pending from an earlier spell would cut this one short.
    CancelInvoke("LoadingDeActivate");
    Invoke(seconds, Call(*this, &Qor_CommunityPopupCotroller::LoadingDeActivate), "LoadingDeActivate");
    CheckLoadingTimeOver();
}

// Looks again every 3 seconds for as long as isLoading holds, and makes its last call to
// LoadingDeActivate once it is cleared.
void Qor_CommunityPopupCotroller::CheckLoadingTimeOver() {
    if (!isLoading) {
        LoadingDeActivate();
        return;
    }
    Invoke(3, Call(*this, &Qor_CommunityPopupCotroller::CheckLoadingTimeOver), "CheckLoadingTimeOver");
}

void Qor_CommunityPopupCotroller::LoadingDeActivate() {
    // Cleared even when there is no loader, because the chat's first positioning polls this flag
    // and would otherwise go on waiting.
    isLoading = false;
    const Ref<Qor_LoaderController> loader = Qor_LoaderController::THIS;
    if (loader && loader->IsActive()) loader->Off();
}

// The counterpart of LoadingActivate: it needs an overlay that is up and sets a new end for it.
// Called with 5 during a one-second spell, it keeps the overlay for 5 seconds from the call.
void Qor_CommunityPopupCotroller::CheckLoadingDeActivate(float seconds) {
    const Ref<Qor_LoaderController> loader = Qor_LoaderController::THIS;
    if (!loader || !loader->IsActive()) return;
    isLoading = true;
    CancelInvoke("LoadingDeActivate");
    Invoke(seconds, Call(*this, &Qor_CommunityPopupCotroller::LoadingDeActivate), "LoadingDeActivate");
}

}  // namespace dm
