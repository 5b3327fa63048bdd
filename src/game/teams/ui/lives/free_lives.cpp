#include "game/teams/ui/lives/free_lives.hpp"

#include <algorithm>

#include "base/format.hpp"
#include "base/log.hpp"
#include "base/run_end.hpp"
#include "base/strings.hpp"
#include "engine/scene/node.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/button.hpp"
#include "game/core/db_keys.hpp"
#include "game/core/debug_file.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/my_db.hpp"
#include "game/core/prefs.hpp"
#include "game/core/team_keys.hpp"
#include "game/home/hearts/hearts.hpp"
#include "game/social/friends/friends_manager.hpp"
#include "game/social/global_chat/global_chat_manager.hpp"
#include "game/teams/data/chat/chat_operations.hpp"
#include "game/teams/data/chat/team_chat.hpp"
#include "game/teams/data/live/live_records.hpp"
#include "game/teams/data/lives/help_claims.hpp"
#include "game/teams/data/lives/lives_mail.hpp"
#include "game/teams/data/loader/api_handler.hpp"
#include "game/teams/data/users/all_users.hpp"
#include "game/teams/data/users/current_user.hpp"
#include "game/teams/data/users/user_manager.hpp"
#include "game/ui/kit/live_list.hpp"
#include "game/ui/popups/in_out_pop.hpp"
#include "game/ui/toast/toast.hpp"

namespace dm {
namespace {

constexpr auto TeamListKey = "User_HeartRequestRoot_";

std::string StoredUserId() {
    return SPrefs::GetString(Qor_DBKeys::UserUniqueIDForDataSave);
}

/// The non-blank entries of a stored team list, as they stand.
std::vector<std::string> Entries(const std::string& stored) {
    std::vector<std::string> entries;
    for (const std::string& entry : Split(stored, ",")) {
        if (!IsBlank(entry)) entries.emplace_back(Trim(entry));
    }
    return entries;
}

std::string Joined(const std::vector<std::string>& ids) {
    std::string joined;
    for (const std::string& id : ids) joined += id + ",";
    return joined;
}

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::ranges::find(ids, id) != ids.end();
}

std::string SenderName(const std::string& userId) {
    const UserRecord user = Qor_AllUsers::GetUserDetail(userId);
    return user ? user->DisplayName : "";
}

Qor_MessageTypesClass Help(std::string sender, int64_t time, std::string text) {
    return {.UserID = sender,
        .Username = SenderName(sender),
        .Messagetime = time,
        .Messagetype = MessageType::HelpType,
        .Message = std::move(text)};
}

/// The next run counts its own player's mails.
const bool forgets = RunEnd::Forget([] { Qor_FreeLivesPanelUI::livesRequest = 0; });

}  // namespace

// The row

void Qor_MailData::Start() {
    if (!AcceptBtn) return;
    AcceptBtn->onClick.Clear();
    AcceptBtn->onClick.Add(*this, &Qor_MailData::AccecptClick);
}

void Qor_MailData::UpdateMail() {
    const UserRecord user = Qor_AllUsers::GetUserDetail(helpUser.UserID);
    if (!user) {
        if (Qor_APIHandler::isdebugTest) Qor_DebugFile::DebugNormalMsg("update mail error: " + helpUser.UserID);
        return;
    }
    helpUser.Username = user->DisplayName;
    if (userNameText) userNameText->SetPlain(user->DisplayName);
}

void Qor_MailData::Bind(const HelpMail& mail) {
    SetMail(mail.message, mail.time, mail.source);
    time_ = mail.time;
    UpdateMail();
    if (!AcceptText) return;
    // A help that another game of the player took, as her record tells, pays nothing here: the tap would say so.
    if (!Pays())
        AcceptText->SetTerm("OK");
    else if (HelpClaims::IsClaimed({Qor_CurrentUser::StoredId(), helpUser.UserID, time_, true, ""}))
        AcceptText->SetTerm("Claimed");
    else
        AcceptText->SetTerm("Accept");
}

bool Qor_MailData::Pays() const {
    return heartHelpSourceChat == HeartHelpSourceChat::TEAM_CHAT &&
           !Qor_LifeDocListener::IsHelpPaid(helpUser.UserID, time_, Qor_LifeDocListener::HelpRoad::Answer);
}

void Qor_MailData::AccecptClick() {
    if (!Qor_GameUtilities::CanDoOnlineAction()) return;
    // A cell is bound to another mail once this one has gone: a second tap on it takes nothing.
    const Ref<Qor_FreeLivesPanelUI> inbox = Qor_FreeLivesPanelUI::instance;
    if (!inbox || !inbox->Holds(helpUser)) return;

    if (heartHelpSourceChat == HeartHelpSourceChat::TEAM_CHAT) {
        Attempt("A help could not be paid: ", [this] {
            Qor_LifeDocListener::PayHelp(helpUser.UserID, time_, Qor_LifeDocListener::HelpRoad::Answer, true);
        });
    }
    Attempt("A help could not leave its chat: ", [this] { RemoveFromChat(); });
    inbox->DestroyMail(helpUser);
}

// The inbox

Qor_FreeLivesPanelUI::Rows::Rows(const Qor_FreeLivesPanelUI& inbox) : inbox_(inbox) {
    live::FollowAccount(*this);
}

LiveState Qor_FreeLivesPanelUI::Rows::Gate() {
    return OnlineState();
}

void Qor_FreeLivesPanelUI::Rows::Collect(std::vector<HelpMail>& rows) {
    rows = inbox_.MailList;
    std::ranges::stable_sort(rows, [](const HelpMail& a, const HelpMail& b) { return a.time > b.time; });
}

std::string Qor_FreeLivesPanelUI::Rows::KeyOf(const HelpMail& mail) const {
    return mail.message.UserID + "@" + std::to_string(mail.time) + ":" + mail.message.StoredValue();
}

void Qor_FreeLivesPanelUI::Start() {
    Initilized();
    // While it shows, the inbox files the answers that the chats hear, as its next opening would.
    const auto whileShown = [this](void (Qor_FreeLivesPanelUI::*pass)()) {
        return [this, pass] {
            if (IsShown()) (this->*pass)();
        };
    };
    Qor_GameFriendsManager::onGameFriendshipDataChanged.Add(
        *this, whileShown(&Qor_FreeLivesPanelUI::CheckForGameFriendsChatLife));
    for (Event<const GlobalChatData&>* event :
        {&Qor_GlobalChatManager::onGlobalChatDataAdded, &Qor_GlobalChatManager::onGlobalChatDataModified})
        event->Add(*this,
            [pass = whileShown(&Qor_FreeLivesPanelUI::CheckForGlobalChatLife)](const GlobalChatData&) { pass(); });
    Qor_CurrentTeam_ChatManager::onNewMsgAddUpdate.Add(*this, whileShown(&Qor_FreeLivesPanelUI::CheckForTeamChatLife));
    HelpClaims::onHeard.Add(*this, [this] { rows.Invalidate(); });
}

bool Qor_FreeLivesPanelUI::IsShown() const {
    return isInitilized && detector && detector->GetNode().IsActiveInHierarchy();
}

void Qor_FreeLivesPanelUI::OnEnable() {
    Qor_GameDelegates::onLogout.Add(*this, &Qor_FreeLivesPanelUI::FlusData);
}

void Qor_FreeLivesPanelUI::OnDisable() {
    Qor_GameDelegates::onLogout.Remove(*this, &Qor_FreeLivesPanelUI::FlusData);
}

void Qor_FreeLivesPanelUI::ShowPopUp() {
    if (detector) detector->GetNode().SetActive(true);
    Show();
}

void Qor_FreeLivesPanelUI::HidePopUp() {
    if (detector) detector->GetNode().SetActive(false);
}

void Qor_FreeLivesPanelUI::Initilized() {
    if (isInitilized) return;
    isInitilized = true;
    MailList.clear();
    HelpTeamIdList.clear();
    FlusData();
    SetMails();
    UpdateMailsProfiles();
    Invoke(0.3f, Call(*this, &Qor_FreeLivesPanelUI::SetScroll));
    IsOpenOnce = false;
}

void Qor_FreeLivesPanelUI::Show() {
    Initilized();
    // Only while it has nothing to show: the chats' answers are being filed.
    if (MailList.empty()) LoadingActivate();
    SetMails();
    Invoke(0.2f, Call(*this, &Qor_FreeLivesPanelUI::UpdateMailsProfiles));
    Invoke(0.3f, Call(*this, &Qor_FreeLivesPanelUI::SetScroll));
    // Every opening looks again, so that an answer that came while the game ran shows too.
    IsOpenOnce = true;
    Invoke(0.3f, Call(*this, &Qor_FreeLivesPanelUI::GetHeartrequestFromTeamChathistory));
    CheckForGameFriendsChatLife();
    CheckForGlobalChatLife();
}

void Qor_FreeLivesPanelUI::SetMails() {
    if (!isInitilized) return;
    SetLivesRequestCounter(static_cast<int>(MailList.size()));
    rows.Invalidate();
}

void Qor_FreeLivesPanelUI::SetLivesRequestCounter(int count) {
    if (!isInitilized) return;
    if (TotalMailText) TotalMailText->SetNumber(count);
    livesRequest = count;
    onLivesRequestCountChanged();
}

void Qor_FreeLivesPanelUI::FlusData() {
    if (!isInitilized) return;
    MailList.clear();
    SetLivesRequestCounter(0);
    rows.Invalidate();
}

void Qor_FreeLivesPanelUI::UpdateMailsProfiles() {
    if (!isInitilized) return;
    for (HelpMail& mail : MailList) {
        if (const UserRecord user = Qor_AllUsers::GetUserDetail(mail.message.UserID))
            mail.message.Username = user->DisplayName;
    }
    rows.Invalidate();
}

void Qor_FreeLivesPanelUI::SetScroll() {
    if (isInitilized && scrollView) scrollView->ScrollTo(0);
}

// Gathering

void Qor_FreeLivesPanelUI::GetHeartrequestFromTeamChathistory() {
    const std::string userId = StoredUserId();
    if (!isInitilized || userId.empty()) return;
    StartRoutine(GatherTeamChats(userId));
}

Routine Qor_FreeLivesPanelUI::GatherTeamChats(std::string userId) {
    // A chat shows only the messages of cached players, and the player's team is known from her record.
    if (!Qor_APIHandler::IsLoadedUsersAndTeams()) co_await Qor_APIHandler::LoadUserAndTeamsIfNotLoaded(false);
    HelpTeamIdList = GetTeamIds(userId);
    std::vector<std::string> teams = HelpTeamIdList;
    // Answers come first to the player's own team, which the list holds only once one has been filed from it.
    const UserRecord player = Qor_CurrentUser::User();
    if (player && !IsBlank(player->TeamID) && !Contains(teams, player->TeamID)) teams.push_back(player->TeamID);
    for (const std::string& team : teams) {
        if (!IsBlank(team)) StartRoutine(FetchTeamChat(userId, team));
    }
}

Routine Qor_FreeLivesPanelUI::FetchTeamChat(std::string userId, std::string teamId) {
    const std::optional<ChatMessages> history = co_await Qor_Team_Chat_Operations::FetchChatHistory(teamId);
    if (!history) {
        Qor_DebugFile::DebugNormalMsg("No ChatHistory Found from this teamID::: " + teamId);
        co_return;
    }
    bool answered = false;
    for (const ChatMessage& message : *history) {
        if (message.Messagetype != MessageType::HelpType || message.Message != userId) continue;
        answered = true;
        AddMailintoInbox(message, message.Messagetime, HeartHelpSourceChat::TEAM_CHAT);
    }
    if (!answered) DeleteTeamId(userId, teamId);
}

void Qor_FreeLivesPanelUI::CheckForTeamChatLife() {
    const std::string userId = StoredUserId();
    const UserRecord player = Qor_CurrentUser::User();
    if (userId.empty() || !player || IsBlank(player->TeamID)) return;
    for (const ChatMessage& message : Qor_CurrentTeam_ChatManager::GetChatMessageData()) {
        if (message.Messagetype == MessageType::HelpType && message.Message == userId &&
            std::ranges::find(taken_, message) == taken_.end())
            AddMailintoInbox(message, message.Messagetime, HeartHelpSourceChat::TEAM_CHAT);
    }
}

void Qor_FreeLivesPanelUI::CheckForGameFriendsChatLife() {
    const Ref<Qor_GameFriendsManager> friends = Qor_GameFriendsManager::Instance;
    if (!friends || !friends->isInitialized) return;
    std::erase_if(friends->heartHelpsChats, [&](const GameFriendChatData& help) {
        return std::ranges::any_of(gameFriendChatDatas, [&](const auto& known) { return known.IsEqual(help); });
    });
    for (const GameFriendChatData& help : std::vector(friends->heartHelpsChats)) {
        AddMailintoInbox(Help(help.chatUserID, help.chatTime, help.chatMessage), help.chatTime,
            HeartHelpSourceChat::PLAYMATE_PRIVATE_CHAT);
        gameFriendChatDatas.push_back(help);
    }
}

void Qor_FreeLivesPanelUI::CheckForGlobalChatLife() {
    const Ref<Qor_GlobalChatManager> global = Qor_GlobalChatManager::Instance;
    if (!global || !global->isInitialized) return;
    const UserRecord player = Qor_CurrentUser::User();
    const std::string playerId = player ? player->ID : "";
    std::erase_if(global->heartHelpsChats, [&](const GlobalChatData& help) {
        return help.chatMessage != playerId ||
               std::ranges::any_of(globalChatDatas, [&](const auto& known) { return known.IsEqual(help); });
    });
    for (const GlobalChatData& help : std::vector(global->heartHelpsChats)) {
        AddMailintoInbox(
            Help(help.chatUserID, help.chatTime, help.chatMessage), help.chatTime, HeartHelpSourceChat::GLOBAL_CHAT);
        globalChatDatas.push_back(help);
    }
}

bool Qor_FreeLivesPanelUI::Holds(const Qor_MessageTypesClass& mail) const {
    return std::ranges::any_of(MailList, [&](const HelpMail& held) { return held.message == mail; });
}

void Qor_FreeLivesPanelUI::AddMailintoInbox(
    const Qor_MessageTypesClass& mail, int64_t time, HeartHelpSourceChat source) {
    if (!isInitilized) return;
    if (Holds(mail)) return UpdateMailsProfiles();
    // The inbox has something to show.
    LoadingDeActivate();
    MailList.push_back({mail, time, source});
    SetMails();
    if (!mail.TeamID.empty()) StoreHeartRequestInLocalDB(mail.TeamID);
    onFriendsHeartRequestChanged();
}

void Qor_FreeLivesPanelUI::DestroyMail(const Qor_MessageTypesClass& mail) {
    if (!isInitilized) return;
    if (std::ranges::find(taken_, mail) == taken_.end()) taken_.push_back(mail);
    std::erase_if(MailList, [&](const HelpMail& held) { return held.message == mail; });
    SetMails();
    onFriendsHeartRequestChanged();
}

// The remembered teams

std::vector<std::string> Qor_FreeLivesPanelUI::GetTeamIds(const std::string& userId) {
    if (userId.empty()) return {};
    LiveKeyName = TeamListKey + userId;
    LiveKeyValue = SPrefs::GetString(LiveKeyName);
    std::vector<std::string> ids;
    for (const std::string& id : Entries(LiveKeyValue)) {
        if (!Contains(ids, id)) ids.push_back(id);
    }
    SPrefs::SetString(LiveKeyName, Joined(ids));
    return ids;
}

void Qor_FreeLivesPanelUI::StoreHeartRequestInLocalDB(const std::string& teamId) {
    AddTeamId(StoredUserId(), teamId);
}

void Qor_FreeLivesPanelUI::AddTeamId(const std::string& userId, const std::string& teamId) {
    if (!isInitilized || userId.empty() || Contains(HelpTeamIdList, teamId)) return;
    const std::string key = TeamListKey + StoredUserId();
    const std::string stored = SPrefs::GetString(key);
    const std::vector<std::string> entries = Entries(stored);
    Qor_DebugFile::DebugNormalMsg(
        Format("<color=green>HeartLives AddTeamId (userid,strformat,teamIdAr): ({0},{1},{2})</color> ", userId, key,
            entries.size()));
    LiveKeyName = key;
    LiveKeyValue = stored;
    if (!Contains(entries, teamId)) {
        LiveKeyValue = Joined(entries) + teamId + ",";
        SPrefs::SetString(key, LiveKeyValue);
    }
    // Held at once, so that a team forgotten meanwhile, which rewrites the store from this list, keeps this one.
    HelpTeamIdList.push_back(teamId);
    for (size_t i = 0; i < entries.size(); ++i) {
        if (Contains(HelpTeamIdList, entries[i])) continue;
        Qor_DebugFile::DebugNormalMsg("differenceLife + " + std::to_string(i));
        HelpTeamIdList.push_back(entries[i]);
    }
}

void Qor_FreeLivesPanelUI::DeleteTeamId(const std::string& userId, const std::string& teamId) {
    if (!isInitilized || userId.empty()) return;
    const std::string key = TeamListKey + userId;
    Qor_DebugFile::DebugNormalMsg(
        Format("<color=yellow>HeartLives DeleteTeamId (userid,strformat,teamIdAr): ({0},{1},{2})</color>", userId, key,
            Entries(SPrefs::GetString(key)).size()));
    std::erase(HelpTeamIdList, teamId);
    std::vector<std::string> kept;
    for (const std::string& id : HelpTeamIdList) {
        if (!IsBlank(id)) kept.push_back(id);
    }
    LiveKeyName = key;
    LiveKeyValue = Joined(kept);
    SPrefs::SetString(key, LiveKeyValue);
}

// The loading look

void Qor_FreeLivesPanelUI::LoadingActivate() {
    if (!isInitilized || CheckLoadingActive()) return;
    isLoading = true;
    if (loading) loading->SetActive(true);
    Invoke(1, Call(*this, &Qor_FreeLivesPanelUI::LoadingDeActivate));
    CheckLoadingTimeOver();
}

void Qor_FreeLivesPanelUI::CheckLoadingTimeOver() {
    if (isLoading)
        Invoke(10, Call(*this, &Qor_FreeLivesPanelUI::CheckLoadingTimeOver));
    else
        LoadingDeActivate();
}

void Qor_FreeLivesPanelUI::LoadingDeActivate() {
    isLoading = false;
    if (loading) loading->SetActive(false);
}

bool Qor_FreeLivesPanelUI::CheckLoadingActive() const {
    return loading && loading->IsActiveSelf();
}

// Lives to collect

void Qor_CollectableLifeMessage::SetData(int position, std::string sender) {
    index = position;
    senderName = std::move(sender);
    if (senderNameText) senderNameText->SetPlain(senderName);
}

void Qor_CollectableLifeMessage::ClickedOnAddBtn() {
    if (!Qor_GameUtilities::CanDoOnlineAction()) return;
    const Ref<Qor_FreeLivesPanelController> panel = Qor_FreeLivesPanelController::instance;
    if (!panel || !Qor_HeartRefillTimer::CanAddLife()) return;
    // The life and the entry's leaving are stored in one frame: neither comes without the other.
    SPrefs::SetInt(TeamChatModuleCommonStringKeys::User_Heart,
        Qor_MyDB::GetIntData(TeamChatModuleCommonStringKeys::User_Heart, 5) + 1);
    Qor_GameDelegates::Raise_OnCoinUpdate();
    Qor_ToastMessageController::ShowToastMessage("Congratulations You have got 1 more life!");
    panel->CollectedLife(index, senderName);
}

void Qor_FreeLivesPanelController::Start() {
    if (!Qor_GameUtilities::IsLoggedIn() || Qor_InternetConnection::IsInternetOff()) return UpdateCounter();
    lifeCanCollect.clear();
    for (const std::string& pending : pendingLives) {
        const size_t dash = pending.find('-');
        lifeCanCollect.push_back({pending.substr(0, dash), dash == std::string::npos ? "" : pending.substr(dash + 1)});
    }
    SpawnRows();
    UpdateCounter();
}

void Qor_FreeLivesPanelController::SpawnRows() {
    if (!contentSpawnParent || !lifeMessagePrefab) return;
    for (const Ref<Qor_CollectableLifeMessage>& row : spawnedMessage) {
        if (row) row->GetNode().Destroy();
    }
    spawnedMessage.clear();
    for (size_t i = 0; i < lifeCanCollect.size(); ++i) {
        const Ref<Qor_CollectableLifeMessage> row =
            contentSpawnParent->Add(lifeMessagePrefab()).Get<Qor_CollectableLifeMessage>();
        row->SetData(static_cast<int>(i), lifeCanCollect[i].senderName);
        spawnedMessage.push_back(row);
    }
}

void Qor_FreeLivesPanelController::CollectedLife(int position, const std::string&) {
    if (position < 0 || position >= std::ssize(lifeCanCollect)) return;
    lifeCanCollect.erase(lifeCanCollect.begin() + position);
    if (position < std::ssize(pendingLives)) pendingLives.erase(pendingLives.begin() + position);
    Qor_UserManager::UpdateUserToServer(Qor_CurrentUser::User());
    // The rows after it move up a place, so they are made again with their new places.
    SpawnRows();
    UpdateCounter();
}

void Qor_FreeLivesPanelController::UpdateCounter() {
    const int count = static_cast<int>(lifeCanCollect.size());
    if (totalLivesInPanel) totalLivesInPanel->SetNumber(count);
    if (OnHeartCountText) OnHeartCountText->SetNumber(count);
    if (lifeCounterObject) lifeCounterObject->SetActive(count > 0);
}

void Qor_FreeLivesPanelController::OpenPanel() {
    if (panelDetetor) panelDetetor->SetActive(true);
}

void Qor_FreeLivesPanelController::ClosePanel() {
    if (panelDetetor) panelDetetor->SetActive(false);
}

// The badge

void Qor_FreeRequestLivesClaimText::OnEnable() {
    RefreshUI();
    Qor_GameDelegates::onLogout.Add(*this, &Qor_FreeRequestLivesClaimText::RefreshUI);
    Qor_LifeSendGetManager::onLivesRequestCountChanged.Add(*this, &Qor_FreeRequestLivesClaimText::RefreshUI);
}

void Qor_FreeRequestLivesClaimText::OnDisable() {
    Qor_GameDelegates::onLogout.Remove(*this, &Qor_FreeRequestLivesClaimText::RefreshUI);
    Qor_LifeSendGetManager::onLivesRequestCountChanged.Remove(*this, &Qor_FreeRequestLivesClaimText::RefreshUI);
}

void Qor_FreeRequestLivesClaimText::RefreshUI() {
    const int count = Qor_LifeSendGetManager::livesRequest;
    if (mainParent) mainParent->SetActive(Qor_GameUtilities::IsLoggedIn() && count != 0);
    if (textToUpdate) textToUpdate->SetNumber(count);
}

}  // namespace dm
