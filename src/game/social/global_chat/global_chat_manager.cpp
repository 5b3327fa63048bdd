#include "game/social/global_chat/global_chat_manager.hpp"

#include <algorithm>
#include <iterator>
#include <map>

#include "base/clock.hpp"
#include "base/strings.hpp"
#include "engine/scene/node.hpp"
#include "game/backend/firebase_init.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/prefs.hpp"
#include "game/teams/data/chat/chat_handler.hpp"
#include "game/teams/data/chat/global_chat_listener.hpp"
#include "game/teams/data/cloud_access.hpp"
#include "game/teams/data/lives/help_claims.hpp"
#include "game/teams/data/users/all_users.hpp"
#include "game/teams/data/users/current_user.hpp"

namespace dm {
namespace {

namespace Paths = online::Paths;

bool Holds(const std::vector<GlobalChatData>& list, const GlobalChatData& message) {
    return std::ranges::find(list, message) != list.end();
}

bool IsReady() {
    return !IsBlank(Qor_GlobalChatManager::UserID()) && Qor_FirebaseInit::db();
}

HelpClaims::Names ClaimOf(const GlobalChatData& help) {
    return {Qor_GlobalChatManager::UserID(), help.chatUserID, help.chatTime, false, HelpClaims::WorldChat};
}

/// Pays a help in the frame that hears this device's claim won it, and marks it used there however it was settled.
void HelpAnswered(const HelpClaims::Names& claim, HelpClaims::Outcome outcome) {
    if (!HelpClaims::IsSettled(outcome)) return;
    HelpClaims::Settle(claim, outcome);
    if (const Ref<Qor_GlobalChatManager> chat = Qor_GlobalChatManager::Instance;
        chat && claim.userID == Qor_GlobalChatManager::UserID())
        chat->OnHelpSettled(claim.from, claim.at);
}

/// `request` is the second of the request that the help answers, or 0 where the room that tells it has not been heard.
Task<> ClaimHelp(HelpClaims::Names claim, int64_t request) {
    HelpAnswered(claim, co_await HelpClaims::Send(claim, request));
}

}  // namespace

std::string Qor_GlobalChatManager::UserID() {
    return Qor_CurrentUser::User()->ID;
}

void Qor_GlobalChatManager::Awake() {
    if (Instance) return GetNode().Destroy();
    Instance = *this;
}

void Qor_GlobalChatManager::OnEnable() {
    Qor_GameDelegates::onLeaderboardUserDataParsed.Add(*this, &Qor_GlobalChatManager::OnUsersLoaded);
    Qor_GameDelegates::onUserDataParsed.Add(*this, &Qor_GlobalChatManager::OnUserDataParsed);
    Qor_GameDelegates::onLogout.Add(*this, &Qor_GlobalChatManager::ClearManagerData);
}

void Qor_GlobalChatManager::OnDisable() {
    Qor_GameDelegates::onLeaderboardUserDataParsed.RemoveAll(*this);
    Qor_GameDelegates::onUserDataParsed.RemoveAll(*this);
    Qor_GameDelegates::onLogout.RemoveAll(*this);
    RemoveAllFirebaseListeners();
}

void Qor_GlobalChatManager::OnDestroy() {
    if (Instance.Get() == this) RemoveAllFirebaseListeners();
}

void Qor_GlobalChatManager::OnUsersLoaded() {
    if (!Qor_AllUsers::Users.empty()) InitializeGlobalChatManager();
}

void Qor_GlobalChatManager::OnUserDataParsed() {
    ClearManagerData();
    OnUsersLoaded();
}

void Qor_GlobalChatManager::ClearManagerData() {
    isInitializing = isInitialized = false;
    heartHelpsChats.clear();
    currentGlobalChatData.clear();
    usedHelpsChats.clear();
    RemoveAllFirebaseListeners();
}

void Qor_GlobalChatManager::RemoveAllFirebaseListeners() {
    Qor_GlobalChatListener::RemoveGlobalChatListeners();
    heartHelpsChats.clear();
}

void Qor_GlobalChatManager::InitializeGlobalChatManager() {
    if (Qor_AllUsers::Users.empty() || Qor_InternetConnection::IsInternetOff() || isInitializing || isInitialized)
        return;
    InitializeGlobalChatData();
}

void Qor_GlobalChatManager::InitializeGlobalChatData() {
    isInitializing = true;
    LoadHeartHelpRequestsLocalDB();
    SettleAwaitedHelps();
    Qor_GlobalChatListener::ListenGlobalChatData(
        {Call(*this, &Qor_GlobalChatManager::GlobalChatDataAdded),
            Call(*this, &Qor_GlobalChatManager::GlobalChatDataModified),
            static_cast<size_t>(std::max(settings.maxMessagesForFirestoreDatabase, 1))},
        Call(*this, &Qor_GlobalChatManager::OnInitializationFinished));
}

// Only this service writes the record, so one that cannot be read is damaged: the helps it held are lost, but the
// chat goes on.
void Qor_GlobalChatManager::LoadHeartHelpRequestsLocalDB() {
    const std::string stored = SPrefs::GetString(DataStructure::HeartHelpsLocalDBKey, "");
    if (stored.empty()) return;
    const std::optional<HeartHelpsLocalDB> record = FromJson<HeartHelpsLocalDB>(stored);
    if (!record) return LogError("The global chat's record of helps cannot be read");
    heartHelpsChats.insert(heartHelpsChats.end(), record->savedHeartHelps.begin(), record->savedHeartHelps.end());
    usedHelpsChats.insert(usedHelpsChats.end(), record->usedHeartHelps.begin(), record->usedHeartHelps.end());
    // A help is paid in the frame that records it, so one still waiting was left by a run that stopped between: it
    // pays now, once, unless it is on record as used.
    for (const GlobalChatData& pending : std::vector(heartHelpsChats)) {
        if (Holds(usedHelpsChats, pending))
            OnDeleteHeartHelpRequest(pending);
        else if (pending.chatMessage == UserID())
            // One sent to another player of this device waits for her.
            CollectEnergyDirect(pending);
    }
}

// A claim whose help was taken out of the pending ones before its answer came, as by the inbox, is settled by the
// record; the pending ones are claimed again as they load.
void Qor_GlobalChatManager::SettleAwaitedHelps() {
    HelpClaims::SettleAwaited(
        UserID(),
        [](const HelpClaims::Names& claim) {
            const Ref<Qor_GlobalChatManager> chat = Instance;
            return claim.chat == HelpClaims::WorldChat &&
                   (!chat || std::ranges::none_of(chat->heartHelpsChats, [&](const GlobalChatData& pending) {
                       return pending.chatUserID == claim.from && pending.chatTime == claim.at;
                   }));
        },
        HelpAnswered);
}

void Qor_GlobalChatManager::OnInitializationFinished() {
    CheckForDeleteMessagesIfServerMessagesSizeExceeds();
    isInitializing = false;
    isInitialized = true;
    // Those that still wait, as the room no longer holds their request, are claimed without it.
    for (const GlobalChatData& pending : std::vector(heartHelpsChats)) {
        if (pending.chatMessage == UserID()) CollectEnergyDirect(pending);
    }
}

void Qor_GlobalChatManager::Insert(const GlobalChatData& message) {
    const auto after = std::ranges::upper_bound(currentGlobalChatData, message.chatTime, {}, &GlobalChatData::chatTime);
    currentGlobalChatData.insert(after, message);
}

void Qor_GlobalChatManager::GlobalChatDataAdded(const GlobalChatData& message) {
    if (Holds(currentGlobalChatData, message)) return GlobalChatDataModified(message);
    Insert(message);
    CheckIfHeartHelpMessage(message);
    RaiseOnGlobalChatDataAdded(message);
}

void Qor_GlobalChatManager::GlobalChatDataModified(const GlobalChatData& message) {
    const auto held = std::ranges::find_if(
        currentGlobalChatData, [&](const GlobalChatData& known) { return known.IsSameMessage(message); });
    const bool isNew = held == currentGlobalChatData.end();
    if (isNew) {
        Insert(message);
    } else {
        // The list shows what the sender changed, such as the count of a request for hearts.
        *held = message;
    }
    // A help that took the place of another message of its second is one too.
    CheckIfHeartHelpMessage(message);
    if (isNew)
        RaiseOnGlobalChatDataAdded(message);
    else
        RaiseOnGlobalChatDataModified(message);
}

const GlobalChatData* Qor_GlobalChatManager::RequestAnsweredBy(const GlobalChatData& help) const {
    const GlobalChatData* request = nullptr;
    for (const GlobalChatData& message : currentGlobalChatData) {
        if (message.chatTime > help.chatTime) break;
        if (message.chatMessageType == MessageType::RequestingHeartType && message.chatUserID == UserID())
            request = &message;
    }
    return request;
}

// Anybody may post a help that names the player: it pays only as the answer to the player's latest request before it,
// once for each helper, and for no more helpers than a request asks for. A help heard before its request waits for it.
void Qor_GlobalChatManager::CheckIfHeartHelpMessage(const GlobalChatData& message) {
    if (message.chatMessageType == MessageType::RequestingHeartType && message.chatUserID == UserID()) {
        std::vector<GlobalChatData> helps;
        std::ranges::copy_if(currentGlobalChatData, std::back_inserter(helps),
            [](const GlobalChatData& each) { return each.chatMessageType == MessageType::HelpType; });
        for (const GlobalChatData& help : helps) CheckIfHeartHelpMessage(help);
        return;
    }
    if (message.chatMessageType != MessageType::HelpType || Holds(usedHelpsChats, message) ||
        message.chatMessage != UserID() || message.chatUserID == UserID())
        return;
    // One whose claim went unanswered, as offline, is claimed again as it comes again; one on its way is not.
    if (Holds(heartHelpsChats, message)) return CollectEnergyDirect(message);
    const GlobalChatData* request = RequestAnsweredBy(message);
    if (!request) return;
    int paid = 0;
    for (const auto* list : {&heartHelpsChats, &usedHelpsChats}) {
        for (const GlobalChatData& help : *list) {
            if (RequestAnsweredBy(help) != request) continue;
            if (help.chatUserID == message.chatUserID) return;
            ++paid;
        }
    }
    if (paid >= HeartsAsked)
        return LogInfo("A help from {} came after the request had all it asked", message.chatUserID);
    heartHelpsChats.push_back(message);
    SaveHeartHelpRequestLocalDB();
    CollectEnergyDirect(message);
}

// Another game of the player hears the help too: it pays on the one whose claim the player's record stores first. A
// second help of its helper to the same request, which that game never heard, is told apart by the request it answers.
void Qor_GlobalChatManager::CollectEnergyDirect(const GlobalChatData& help) {
    if (UserID().empty()) return;
    const GlobalChatData* request = RequestAnsweredBy(help);
    // Until the room is heard, the request may be yet to come: the help waits for it, and is claimed as the room's
    // reading ends if it still waits then.
    if (!request && !isInitialized) return;
    ClaimHelp(ClaimOf(help), request ? request->chatTime : 0);
}

void Qor_GlobalChatManager::OnDeleteHeartHelpRequest(const std::string& sentFromUser, int64_t messageTime) {
    const auto help = std::ranges::find_if(heartHelpsChats, [&](const GlobalChatData& pending) {
        return pending.chatUserID == sentFromUser && pending.chatTime == messageTime;
    });
    if (help != heartHelpsChats.end()) OnDeleteHeartHelpRequest(GlobalChatData(*help));
}

void Qor_GlobalChatManager::OnDeleteHeartHelpRequest(const GlobalChatData& help) {
    const auto pending = std::ranges::find(heartHelpsChats, help);
    if (pending == heartHelpsChats.end()) return;
    heartHelpsChats.erase(pending);
    if (!Holds(usedHelpsChats, help)) usedHelpsChats.push_back(help);
    SaveHeartHelpRequestLocalDB();
}

void Qor_GlobalChatManager::OnHelpSettled(const std::string& sentFromUser, int64_t messageTime) {
    const auto isIt = [&](const GlobalChatData& message) {
        return message.chatMessageType == MessageType::HelpType && message.chatUserID == sentFromUser &&
               message.chatTime == messageTime;
    };
    if (std::ranges::any_of(heartHelpsChats, isIt)) return OnDeleteHeartHelpRequest(sentFromUser, messageTime);
    // One that the inbox took out of the pending ones is used all the same, so that its next delivery claims nothing.
    const auto held = std::ranges::find_if(currentGlobalChatData, isIt);
    if (held == currentGlobalChatData.end() || Holds(usedHelpsChats, *held)) return;
    usedHelpsChats.push_back(*held);
    SaveHeartHelpRequestLocalDB();
}

void Qor_GlobalChatManager::SaveHeartHelpRequestLocalDB() {
    CheckForUsedLifeChatDataRemoveFromLocalDB();
    SPrefs::SetString(DataStructure::HeartHelpsLocalDBKey, ToJson(HeartHelpsLocalDB{heartHelpsChats, usedHelpsChats}));
}

// Against a room that is still being heard, or whose helper could not be read, a used help would look gone and be
// paid again when it came. A help that its sender changed in place is still there, and may be changed back.
void Qor_GlobalChatManager::CheckForUsedLifeChatDataRemoveFromLocalDB() {
    if (!isInitialized || !Qor_GlobalChatListener::HeardEverySender()) return;
    std::erase_if(usedHelpsChats, [&](const GlobalChatData& used) {
        return std::ranges::none_of(
            currentGlobalChatData, [&](const GlobalChatData& held) { return held.IsSameMessage(used); });
    });
}

// Quick messages are stamped ahead of the clock, a second each. Those of hers that the room holds count too, such as
// one sent before a restart within its second; one stamped far ahead is damaged and passed over.
GlobalChatData Qor_GlobalChatManager::NewMessage(MessageType kind, std::string content) {
    constexpr int64_t MostSecondsAhead = 60;
    GlobalChatData message(UserID(), kind, std::move(content));
    const int64_t now = message.chatTime;
    int64_t second = std::max(now, lastOwnSecond_ + 1);
    for (const GlobalChatData& held : currentGlobalChatData) {
        if (held.chatUserID == message.chatUserID && held.chatTime >= second && held.chatTime <= now + MostSecondsAhead)
            second = held.chatTime + 1;
    }
    message.chatTime = lastOwnSecond_ = second;
    return message;
}

Task<bool> Qor_GlobalChatManager::OnSendGlobalChatMessage(GlobalChatData message) {
    const Paths::Document sender = Paths::GetGlobalChatUserDoc(message.chatUserID);
    if (!sender) co_return false;
    co_return co_await online::Outcome(
        sender->Merge({{message.FieldName(), ToJson(message)}}), "A global chat message could not be sent: ");
}

Task<online::Answered> Qor_GlobalChatManager::AnswerRequest(const GlobalChatData& request) {
    const std::string helper = UserID();
    const Paths::Document asker = Paths::GetGlobalChatUserDoc(request.chatUserID),
                          own = Paths::GetGlobalChatUserDoc(helper);
    if (!asker || !own) return Task<online::Answered>::Resolved(online::Answered::Declined);
    const GlobalChatData answer = NewMessage(MessageType::HelpType, request.chatUserID);
    const online::Revise helped = [helper, ticks = Clock::Get().UtcNow().ticks](const std::string& stored) {
        std::optional<GlobalChatData> held = FromJson<GlobalChatData>(stored);
        if (!held || held->chatMessageType != MessageType::RequestingHeartType) return std::optional<std::string>();
        const std::optional<std::string> text = Qor_ChatHandler::WithHelper(held->chatMessage, helper, ticks);
        if (!text) return std::optional<std::string>();
        held->chatMessage = *text;
        return std::optional(ToJson(*held));
    };
    return online::AppendAndRevise({{own, answer.chatTime, ToJson(answer)}}, asker, request.chatTime, helped,
        "A help in the global chat could not be sent: ");
}

void Qor_GlobalChatManager::OnSendGlobalChatMessage(
    const std::string& userID, const std::string& message, MessageType messageType) {
    OnSendGlobalChatMessage(GlobalChatData(userID, messageType, message));
}

// Each device trims from what it has heard, so only the fields of the oldest messages go: a post that arrives
// meanwhile stays.
Task<> Qor_GlobalChatManager::CheckForDeleteMessagesIfServerMessagesSizeExceeds() {
    const auto excess = static_cast<int>(currentGlobalChatData.size()) - settings.maxMessagesForFirestoreDatabase;
    if (excess <= 0) co_return;
    const ObjectId self = Id();
    const std::vector<GlobalChatData> gone =
        co_await DeleteGlobalChatMessage({currentGlobalChatData.begin(), currentGlobalChatData.begin() + excess});
    if (!self.IsAlive()) co_return;
    std::erase_if(currentGlobalChatData, [&](const GlobalChatData& message) { return Holds(gone, message); });
}

Task<std::vector<GlobalChatData>> Qor_GlobalChatManager::DeleteGlobalChatMessage(std::vector<GlobalChatData> messages) {
    std::map<std::string, std::vector<GlobalChatData>> bySender;
    for (const GlobalChatData& message : messages) bySender[message.chatUserID].push_back(message);
    std::vector<Task<std::optional<int>>> removals;
    for (const auto& [sender, doomed] : bySender) {
        const auto isDoomed = [sender, doomed](const std::string& name, const CloudValue& value) {
            const std::optional<GlobalChatData> message = GlobalChatData::Decode(sender, name, value);
            return message && Holds(doomed, *message);
        };
        removals.push_back(online::RemoveFields(Paths::GetGlobalChatUserDoc(sender), isDoomed,
            online::WhenEmptied::Keep, "Old global chat messages could not be removed: "));
    }
    std::vector<GlobalChatData> gone;
    auto sender = bySender.begin();
    for (Task<std::optional<int>>& removal : removals) {
        if (co_await removal) gone.insert(gone.end(), sender->second.begin(), sender->second.end());
        ++sender;
    }
    co_return gone;
}

Task<bool> Qor_GlobalChatManager::Tst_OnSendGlobalMessage() {
    if (!IsReady()) return Task<bool>::Resolved(false);
    return OnSendGlobalChatMessage(GlobalChatData(Tst_UserId, Tst_MessageType, Tst_Message));
}

Task<bool> Qor_GlobalChatManager::Tst_OnDeleteAllGlobalChatData() {
    if (!IsReady()) co_return false;
    const auto senders = co_await online::Find(Paths::GetGlobalChatCollection(), "The global chat could not be read: ");
    if (!senders) co_return false;
    CloudBatch batch;
    for (const CloudSnapshot& sender : *senders) batch.Delete(sender.document);
    co_return co_await online::Outcome(batch.Commit(), "The global chat could not be emptied: ");
}

Task<bool> Qor_GlobalChatManager::Tst_OnDeleteMessages() {
    if (!IsReady()) co_return false;
    std::vector<GlobalChatData> doomed;
    for (const int index : messagesToDelete) {
        if (index >= 0 && index < static_cast<int>(currentGlobalChatData.size()))
            doomed.push_back(currentGlobalChatData[index]);
    }
    co_return !(co_await DeleteGlobalChatMessage(std::move(doomed))).empty();
}

}  // namespace dm
