/*
 * Keeps the hearts sent to the player in a map keyed by their time, shows them as rows and
 * publishes their number. Sign-in and record updates lead to UpdateLives, which listens for the
 * stored user's mails; AddLivesInDictionary puts a mail into the map, and Rows reads the list from
 * it. A tap on a row pays, takes the help out of its chat, then erases the mail through the shared
 * THIS. Code that changes the map must also invalidate `rows` and publish the count, since both
 * derive from it.
 */
#include "game/teams/ui/lives/lives_inbox.hpp"

#include "base/log.hpp"
#include "base/run_end.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/button.hpp"
#include "game/backend/firebase_init.hpp"
#include "game/core/db_keys.hpp"
#include "game/core/debug_file.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/prefs.hpp"
#include "game/social/community_coin_reward.hpp"
#include "game/social/friends/friends_manager.hpp"
#include "game/social/global_chat/global_chat_manager.hpp"
#include "game/teams/data/chat/chat_operations.hpp"
#include "game/teams/data/live/live_records.hpp"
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

constexpr auto ShortDate = "MM/dd/yyyy";

/// The next run's badge counts its own player's mails.
const bool forgets = RunEnd::Forget([] { Qor_LifeSendGetManager::livesRequest = 0; });

/// The cached name of `userId`, once users and teams are loaded; none otherwise.
std::optional<std::string> CachedName(const std::string& userId) {
    if (!Qor_APIHandler::IsLoadedUsersAndTeams()) return std::nullopt;
    const UserRecord user = Qor_AllUsers::GetUserDetail(userId);
    // Loaded records can still lack this user, so callers need a fallback: the name that came with
    // the mail, or the text already shown.
    if (!user) return std::nullopt;
    return user->DisplayName;
}

std::string StoredUserId() {
    return SPrefs::GetString(Qor_DBKeys::UserUniqueIDForDataSave);
}

}  // namespace

// LivesMailRow only holds the button. The click is bound here, so another kind of row has to bind
// its own.
void Qor_LivesData::Start() {
    if (AcceptBtn) AcceptBtn->onClick.Add(*this, &Qor_LivesData::AccecptClick);
}

void Qor_LivesData::SetMailNew(
    int64_t time, const std::string& userId, const std::string& userName, HeartHelpSourceChat source) {
    heartHelpSourceChat = source;
    date = DateTime::FromUnixSeconds(time);
    // The local day can differ from the universal one that SetMail shows: a time of 86399 is the
    // last second of the epoch's first day in UTC, but already the second day one hour further
    // east.
    if (DateTimeText) DateTimeText->SetPlain(" " + date.ToLocal().ToString(ShortDate));
    if (userNameText) userNameText->SetPlain(CachedName(userId).value_or(userName));
    UserId = userId;
    msgTime = time;
}

void LivesMailRow::SetMail(const Qor_MessageTypesClass& message, int64_t time, HeartHelpSourceChat source) {
    helpUser = message;
    heartHelpSourceChat = source;
    if (userNameText) userNameText->SetPlain(message.Username);
    const std::string day = " " + DateTime::FromUnixSeconds(time).ToString(ShortDate);
    if (DateTimeText) DateTimeText->SetPlain(day);
    if (Qor_APIHandler::isdebugTest)
        Qor_DebugFile::DebugNormalMsg("<color=cyan> SetMail : (" + message.Username + " , " + day + ") </color>");
}

std::optional<std::string> LivesMailRow::CachedSenderName() const {
    return CachedName(helpUser.UserID);
}

void LivesMailRow::RemoveFromChat() {
    switch (heartHelpSourceChat) {
        case HeartHelpSourceChat::TEAM_CHAT:
            // A mail that names only its sender and time has an empty `helpUser` and, by default,
            // this source. Without a team ID there is no message to look for.
            if (helpUser.TeamID.empty()) break;
            Qor_Team_Chat_Operations::DeleteMessage(helpUser.TeamID, helpUser);
            Qor_UserManager::UpdateUserToServer(Qor_CurrentUser::User());
            break;
        case HeartHelpSourceChat::PLAYMATE_PRIVATE_CHAT:
            if (Qor_GameFriendsManager::Instance)
                Qor_GameFriendsManager::Instance->OnDeleteHeartHelpRequest(helpUser.UserID, helpUser.Messagetime);
            break;
        case HeartHelpSourceChat::GLOBAL_CHAT:
            if (Qor_GlobalChatManager::Instance)
                Qor_GlobalChatManager::Instance->OnDeleteHeartHelpRequest(helpUser.UserID, helpUser.Messagetime);
            break;
    }
}

// Looks the sender up by `helpUser.UserID`, not by `UserId`. With no cached name the row keeps the
// text it has.
void Qor_LivesData::UpdateMail() {
    const std::optional<std::string> name = CachedSenderName();
    if (!name) return;
    helpUser.Username = *name;
    if (userNameText) userNameText->SetPlain(*name);
}

void Qor_LivesData::Bind(const LivesMail& mail) {
    // SetMailNew does not touch `helpUser`. Without this line a reused row would show the new mail
    // but delete the previous mail's help from its chat.
    helpUser = mail.helpUser;
    SetMailNew(mail.msgTime, mail.UserId, mail.userName, mail.heartHelpSourceChat);
}

void Qor_LivesData::AccecptClick() {
    if (!Qor_GameUtilities::CanDoOnlineAction()) return;
    // A cell is bound to another mail once this one has gone: a second tap on it pays nothing.
    const Ref<Qor_LifeSendGetManager> inbox = Qor_LifeSendGetManager::THIS;
    if (!inbox || !inbox->Holds(msgTime)) return;

    // Paying and clearing the chat come before the removal, because they belong to the mail this
    // row still shows; RemoveLifeRequest invalidates the list. Once the mail is erased, Holds is
    // false for its time and further taps stop above.
    Attempt("A lives mail could not be paid: ", [] { Qor_CommunityCoinReward::Collect(true); });
    Attempt("A lives mail could not leave its chat: ", [this] { RemoveFromChat(); });
    inbox->RemoveLifeRequest(msgTime);
}

Qor_LifeSendGetManager::Rows::Rows(const Qor_LifeSendGetManager& inbox) : inbox_(inbox) {
    live::FollowAccount(*this);
}

LiveState Qor_LifeSendGetManager::Rows::Gate() {
    return OnlineState();
}

void Qor_LifeSendGetManager::Rows::Collect(std::vector<LivesMail>& rows) {
    // The map sorts by time ascending, so walking it backwards gives the newest first: times 100,
    // 200 and 300 come out as 300, 200, 100.
    for (auto mail = inbox_.LivesDocDictionary.rbegin(); mail != inbox_.LivesDocDictionary.rend(); ++mail)
        rows.push_back(mail->second);
}

void Qor_LifeSendGetManager::Awake() {
    THIS = this;
    // The mails are heard from the moment that the cloud, the player and the players' records are all there.
    // The view follows the player's team as the records come.
    for (Event<>* ready : {&Qor_FirebaseInit::OnFirebaseInit, &Qor_GameDelegates::onLogin,
             &Qor_GameDelegates::onUpdateLeaderBoardUsers, &Qor_GameDelegates::onUserDataChaged})
        ready->Add(*this, &Qor_LifeSendGetManager::Refresh);
    Qor_GameDelegates::onLogout.Add(*this, &Qor_LifeSendGetManager::ForgetPlayer);
}

// Her helpers' hearts wait in her document for her next sign-in; the next account accepts none of them.
void Qor_LifeSendGetManager::ForgetPlayer() {
    Initilized();
    // ActivatePanel invalidates the rows too, but below it runs only while the popup is active.
    // This call covers a closed popup, which would otherwise keep the old account's rows.
    rows.Invalidate();
    UpdateLivesCountText(0);
    if (detector && detector->GetNode().IsActiveSelf()) ActivatePanel(DecideView());
}

void Qor_LifeSendGetManager::Start() {
    // Show may have run first. The flag then keeps Start from clearing mails that have arrived
    // since.
    if (!IsInitilized) Initilized();
    Invoke(0.5f, Call(*this, &Qor_LifeSendGetManager::UpdateLives));
}

void Qor_LifeSendGetManager::Refresh() {
    UpdateLives();
    if (detector && detector->GetNode().IsActiveSelf()) ActivatePanel(DecideView());
}

void Qor_LifeSendGetManager::Initilized() {
    LivesDocDictionary.clear();
    IsInitilized = true;
}

// Shows at once what is already held, then decides the view again when the records arrive. Refresh
// checks that the popup is still active, so closing it during the load does not bring it back.
void Qor_LifeSendGetManager::Show() {
    if (!IsInitilized) Initilized();
    ShowMenu();
    UpdateLives();
    ActivatePanel(DecideView());
    // Whether the player has a team is known once the records are.
    if (OnlineState() == LiveState::Ready && !Qor_APIHandler::IsLoadedUsersAndTeams())
        Qor_APIHandler::LoadUserAndTeamsIfNotLoaded(false).Then(*this, [this](const auto&) { Refresh(); });
}

void Qor_LifeSendGetManager::ShowMenu() {
    if (detector) detector->GetNode().SetActive(true);
}

void Qor_LifeSendGetManager::HideMenu() {
    if (detector) detector->GetNode().SetActive(false);
}

void Qor_LifeSendGetManager::UpdateLives() {
    Qor_LifeDocListener::ListenLivesMails(StoredUserId());
}

Qor_LifeSendGetManager::View Qor_LifeSendGetManager::DecideView() const {
    if (!Qor_GameUtilities::IsLoggedIn()) return NoTeamView;
    // Mails are checked before the team, so a signed-in player without a team still sees hearts
    // already received, such as those from friends or the global chat.
    if (GetLivesCount() > 0) return MailsView;
    const UserRecord user = Qor_CurrentUser::User();
    return user && !user->TeamID.empty() ? EmptyView : NoTeamView;
}

// The view only selects the text for an empty list; the rows themselves come from the map.
// EmptyView and MailsView therefore share one text.
void Qor_LifeSendGetManager::ActivatePanel(View view) {
    if (!scrollView) return;
    scrollView->emptyText = view == NoTeamView ? "Join a team, and your teammates can send you lives!"
                                               : "No lives yet. Ask your team for some!";
    rows.Invalidate();
    scrollView->Apply();
    scrollView->ScrollTo(0);
}

void Qor_LifeSendGetManager::AddLivesInDictionary(int64_t time, const std::string& userId, const std::string& userName,
    HeartHelpSourceChat source, const Qor_MessageTypesClass& helpUser) {
    if (!LivesDocDictionary.contains(time)) {
        // The name is resolved on arrival, but SetMailNew looks it up again when a row is bound,
        // so a name cached later still reaches the list.
        LivesDocDictionary[time] = {.msgTime = time,
            .UserId = userId,
            .userName = CachedName(userId).value_or(userName),
            .heartHelpSourceChat = source,
            .helpUser = helpUser};
        rows.Invalidate();
    }
    // Published even when the time was already held, so listeners may hear the same count twice.
    UpdateLivesCountText(GetLivesCount());
}

void Qor_LifeSendGetManager::UpdateLivesCountText(int count) {
    if (TotalMailText) TotalMailText->SetNumber(count);
    ChangeLivesRequest(count);
}

void Qor_LifeSendGetManager::ChangeLivesRequest(int count) {
    // Set before the event is raised, so that a listener reading `livesRequest` gets the new
    // count.
    livesRequest = count;
    onLivesRequestCountChanged();
}

void Qor_LifeSendGetManager::RemoveGivenLifeRequest(const std::vector<int64_t>& times) {
    if (times.empty()) return;
    // Times that are not held are skipped here but still passed on for the stored document. With
    // 100 and 200 held and 200 and 300 given, 100 stays, both given times are passed on, and the
    // count becomes 1.
    for (const int64_t time : times) LivesDocDictionary.erase(time);
    rows.Invalidate();
    Qor_LifeReqSendGetFunctionality::RemoveGivenLifeRequest(StoredUserId(), times);
    UpdateLivesCountText(GetLivesCount());
}

void Qor_LifeSendGetManager::RemoveLifeRequest(int64_t time) {
    // Nothing erased means that the mail has already gone, so neither the stored document nor the
    // count is touched a second time.
    if (!LivesDocDictionary.erase(time)) return;
    rows.Invalidate();
    Qor_LifeReqSendGetFunctionality::RemoveLifeRequest(StoredUserId(), time);
    UpdateLivesCountText(GetLivesCount());
}

void Qor_LifeSendGetManager::DeleteCurrentUserLivesDoc() {
    Qor_LifeReqSendGetFunctionality::DeleteLifeRequestOf(StoredUserId());
}

}  // namespace dm
