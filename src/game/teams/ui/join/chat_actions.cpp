#include "game/teams/ui/join/chat_actions.hpp"

#include <algorithm>
#include <functional>

#include "base/clock.hpp"
#include "base/json.hpp"
#include "base/log.hpp"
#include "base/parse.hpp"
#include "base/run_end.hpp"
#include "base/strings.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/button.hpp"
#include "game/core/debug_file.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/my_db.hpp"
#include "game/core/waits.hpp"
#include "game/home/map/level_scene_controller.hpp"
#include "game/teams/data/awaited_claims.hpp"
#include "game/teams/data/chat/chat_handler.hpp"
#include "game/teams/data/chat/chat_operations.hpp"
#include "game/teams/data/chat/team_chat.hpp"
#include "game/teams/data/cloud_access.hpp"
#include "game/teams/data/lives/lives_mail.hpp"
#include "game/teams/data/teams/all_teams.hpp"
#include "game/teams/data/teams/current_team.hpp"
#include "game/teams/data/teams/team_manager.hpp"
#include "game/teams/data/users/all_users.hpp"
#include "game/teams/data/users/current_user.hpp"
#include "game/teams/data/users/team_users.hpp"
#include "game/teams/data/users/user_manager.hpp"
#include "game/teams/ui/chat/chat_row.hpp"
#include "game/teams/ui/join/about_join_popup.hpp"
#include "game/ui/hooks.hpp"
#include "game/ui/popups/popup_manager.hpp"
#include "game/ui/rewards/backpack.hpp"
#include "game/ui/rewards/common_ui.hpp"
#include "game/ui/toast/toast.hpp"
#include "services/device/device.hpp"

namespace dm::ChatActions {
namespace {

using Row = Qor_MainMessage;

/// A team holds no more.
constexpr int MaxMembers = 30;
/// A request row lingers this long after its answer.
constexpr float AnswerLinger = 0.2f;

constexpr auto CouldNotSendHelp = "The help could not be sent. Please try again!",
               CouldNotClaim = "Something Went Wrong ! Please Try Again Later !";

void Toast(std::string_view text) {
    Qor_ToastMessageController::ShowToastMessage(text);
}

using Qor_GameUtilities::RefusedOffline;

/// Runs `routine` where it outlives `row`, which may be reused or hidden before the cloud answers.
void RunLasting(Row& row, Routine routine) {
    if (const Ref<Qor_CoroutineHandler> lasting = Qor_CoroutineHandler::Instance)
        lasting->StartRoutine(std::move(routine));
    else
        row.StartRoutine(std::move(routine));
}

/// The row's message as it is stored, with another kind and text.
ChatMessage Stored(const Row& row, MessageType type, std::string text) {
    return {row.msgUser->ID, row.msgUser->DisplayName, row.msgUser->TeamID, row.messageTime, type, std::move(text)};
}

void DeleteFromStore(const std::string& teamId, ChatMessage message) {
    Qor_Team_Chat_Operations::DeleteMessage(teamId, std::move(message));
}

/// Whether `row` still shows `message`: rows are reused, and this one may show another message by now.
bool Shows(const Row& row, const ChatMessage& message) {
    return row.msgUser && row.msgUser->ID == message.UserID && row.messageTime == message.Messagetime &&
           row.selectType == message.Messagetype;
}

void DestroyLater(Row& row) {
    RunLasting(row, Qor_GameUtilities::WaitAndCallAction(
                        AnswerLinger, Guard(row, [&row, shown = Stored(row, row.selectType, row.msg)] {
                            if (Shows(row, shown)) row.DestroyMsg();
                        })));
}

// Help with lives

/// A help sent and not yet heard stored. It is kept in the frame that sends it, with the ticks that the help's entry
/// carries as its token, and forgotten in the frame that hears it stored and pays the helper, or declined. Without that
/// answer, as after a stop or a lost connection, it is settled in a later run where the request is drawn, by whether
/// the stored request counts the helper by those ticks: another game of his may have helped it since.
struct AwaitedHelp {
    std::string requester;
    int64_t request = 0;
    /// The help's entry in the request as this device saw it: its place, and the helper. The place may differ in the
    /// stored request, where another's help came first.
    std::string entry;
    bool operator==(const AwaitedHelp&) const = default;
    DM_RECORD(requester, request, entry);
};

/// The help's fields, with its ticks as the token; one kept before helps carried them has none, and is settled by
/// whether the request counts the helper at all. A player sends few helps at once; past 32 the oldest is dropped, which
/// can lose only its payment.
online::AwaitedClaims<AwaitedHelp> AwaitedHelps() {
    return online::AwaitedClaims<AwaitedHelp>("AwaitedTeamHelps", 32);
}

/// Those sent in this run, which only a later run settles from the request.
std::vector<AwaitedHelp> sentInThisRun;
const bool forgets = RunEnd::Forget([] { sentInThisRun.clear(); });

void AwaitHelp(const AwaitedHelp& help, int64_t ticks) {
    AwaitedHelps().Await(help, std::to_string(ticks));
    sentInThisRun.push_back(help);
}

/// The time of a help, as its entry in the request carries it: the clock's, with its digits below the millisecond the
/// device's own, so that the helps of two games of the player are told apart however close they come.
int64_t HelpTicks() {
    constexpr int64_t Below = 10000;
    const int64_t ticks = Clock::Get().UtcNow().ticks;
    return ticks - ticks % Below + static_cast<int64_t>(std::hash<std::string>{}(Device::Get().Id()) % Below);
}

/// Forgets the help, and where `paid` pays the helper for it, in one frame.
void HelpSettled(const AwaitedHelp& help, bool paid = true) {
    const bool awaited = AwaitedHelps().TokenOf(help).has_value();
    AwaitedHelps().Forget(help);
    if (!awaited || !paid) return;
    // Counted towards the quests once it is written, so that a help refused or lost counts nowhere.
    Qor_GameDelegates::Raise_SendHeartHelp();
    Qor_MyDB::SaveRewardData(RewardTypes::Coin, Qor_MyDB::GetRewardData(RewardTypes::Coin) + HelpCoins);
    // The top bar shows them at once, as the community page stays open.
    Qor_GameDelegates::Raise_OnCoinUpdate();
    Toast("Congratulations, You have got 5 Coins!");
}

/// A request drawn settles the helps that this device sent it in an earlier run and never heard answered. One sent in
/// this run and not yet answered counts on the row already, as it did at the tap.
void SettleHelps(Row& row) {
    if (!row.msgUser) return;
    for (const auto& awaited : AwaitedHelps().All()) {
        const AwaitedHelp& help = awaited.names;
        if (help.requester != row.msgUser->ID || help.request != row.messageTime) continue;
        const std::string helper = help.entry.substr(help.entry.find('_') + 1);
        auto& helpers = row.HeartTypeBlock.HelpUserIdlist;
        const std::optional<int64_t> ticks = awaited.token.empty() ? std::nullopt : ParseLong(awaited.token);
        const bool counted = std::ranges::any_of(helpers, [&](const auto& entry) {
            return entry.first.substr(entry.first.find('_') + 1) == helper && (!ticks || entry.second == *ticks);
        });
        if (std::ranges::find(sentInThisRun, help) != sentInThisRun.end()) {
            if (!counted) helpers[std::to_string(helpers.size() + 1) + "_" + helper] = Clock::Get().UtcNow().ticks;
            continue;
        }
        if (counted) LogInfo("A help for {} was stored before its answer was lost: it pays now", help.requester);
        HelpSettled(help, counted);
    }
}

/// The row, where it still shows `message`, draws it again as the chat holds it: as it was before the tap.
void ShowAsHeld(const Ref<Row>& row, const ChatMessage& message) {
    if (!row || !Shows(*row, message)) return;
    const auto& history = Qor_TeamChatHistory::CurrentTeamChatHistoryData;
    const auto held = std::ranges::find_if(history, [&](const ChatMessage& kept) {
        return kept.UserID == message.UserID && kept.Messagetime == message.Messagetime &&
               kept.Messagetype == message.Messagetype;
    });
    row->UpdateMessage(held != history.end() ? held->Message : message.Message);
}

/// The help went nowhere: the counts that the tap raised fall again, and the row shows the request as the chat holds
/// it, to be helped again.
void TakeBackHelp(const Ref<Row>& row, const ChatMessage& request) {
    const UserRecord player = Qor_CurrentUser::User();
    --player->Help;
    Qor_UserManager::UpdateUserFields(player->ID, {{Qor_LBUserDetail::Help_Path, CloudValue::Increment(-1)}});
    Qor_UserManager::UpdateUserFields(request.UserID, {{Qor_LBUserDetail::Request_Path, CloudValue::Increment(-1)}});
    if (const UserRecord requester = Qor_AllUsers::GetUserDetail(request.UserID)) --requester->Request;
    if (!IsBlank(player->TeamID)) --Qor_CurrentTeam::Team()->Help;
    ShowAsHeld(row, request);
}

/// The help was not taken, by the request as it is stored or by the cloud: nothing of it is kept, and `toast` says so.
void HelpNotTaken(const Ref<Row>& row, const ChatMessage& request, const AwaitedHelp& awaited, std::string_view toast) {
    HelpSettled(awaited, false);
    Toast(toast);
    TakeBackHelp(row, request);
}

Routine SendHelp(Ref<Row> row, std::string requester, std::string teamId, ChatMessage request, AwaitedHelp awaited) {
    co_await NextFrame();
    // The asker is paid by the lives mail, and finds the answer in the free-lives inbox: both carry one second, by
    // which the asker's device tells that they are one help. With the request's count, which pays the helper, they
    // are one commit: no stop leaves one side paid without the other.
    const UserRecord helper = Qor_CurrentUser::User();
    const int64_t now = Qor_GameUtilities::Now().UnixSeconds();
    std::optional<online::TimedEntry> mail = Qor_LifeReqSendGetFunctionality::LifeMail(requester, helper->ID, now);
    if (!mail) {
        LogWarning("A help for {} could not be sent, as its lives mail could not be made: it pays nothing", requester);
        Toast(CouldNotSendHelp);
        TakeBackHelp(row, request);
        co_return;
    }
    const int64_t ticks = HelpTicks();
    AwaitHelp(awaited, ticks);
    const ChatMessage answer{helper->ID, helper->DisplayName, teamId, now, MessageType::HelpType, requester};
    // Unheard, it may be stored or not: a later run tells. A request that counts the helper already, is full or has
    // gone takes no help, and pays nothing; nor does one that the cloud refused, which may be sent again.
    switch (co_await Qor_Team_Chat_Operations::AnswerRequest(teamId, answer, request, std::move(*mail), ticks)) {
        case online::Answered::Stored: HelpSettled(awaited); break;
        case online::Answered::Declined:
            LogWarning("The request of {} takes no help from this player: it pays nothing", requester);
            HelpNotTaken(row, request, awaited, "This request takes no more help. Nothing was sent.");
            break;
        case online::Answered::Refused:
            LogWarning("The cloud refused a help for {}: it pays nothing, and may be sent again", requester);
            HelpNotTaken(row, request, awaited, CouldNotSendHelp);
            break;
        case online::Answered::Unheard:
            LogWarning("A help for {} was not heard stored: it pays once a later run finds it stored", requester);
            break;
    }
}

/// Whether the row's request is a teammate's, as the cache's record of its sender tells where it has one.
bool FromTeammate(const Row& row) {
    const UserRecord cached = Qor_AllUsers::GetUserDetail(row.msgUser->ID);
    return Qor_AllUsers::IsInTeam(cached ? *cached : *row.msgUser, Qor_CurrentUser::User()->TeamID);
}

void Help(Row& row) {
    // The row may stand from before its sender left the team, or was taken off its list.
    if (!row.msgUser || !FromTeammate(row)) {
        LogWarning("A request for lives from outside the team takes no help: it pays nothing");
        Toast("This request takes no more help. Nothing was sent.");
        row.DestroyMsg();
        return;
    }
    const auto counted = row.CountHelp();
    if (!counted) return;
    const UserRecord player = Qor_CurrentUser::User();
    Qor_UserManager::UpdateUserToServer(player);
    // Only the count of the requester's record changes: the rest of it is theirs, and may be newer than the cache.
    Qor_UserManager::UpdateUserFields(row.msgUser->ID, {{Qor_LBUserDetail::Request_Path, CloudValue::Increment(1)}});
    if (!IsBlank(player->TeamID)) {
        if (IsBlank(Qor_CurrentTeam::Team()->TeamID)) Qor_CurrentTeam::UpdateTeam();
        ++Qor_CurrentTeam::Team()->Help;
    }

    auto& other = row.HeartTypeBlock.LeftSide;
    // As the row showed it before the tap: what it shows again should the help not be taken.
    ChatMessage request = Stored(row, MessageType::RequestingHeartType, row.msg);
    const std::string key = std::to_string(counted->first + 1) + "_" + player->ID;
    // The row shows the help at once; the stored request takes it as it stands at the commit.
    if (row.HeartTypeBlock.HelpUserIdlist.contains(key))
        Qor_DebugFile::DebugErrorMsg("The request already counts this help: " + key);
    else
        row.WithPlayersHelp(row.msg);
    // The player is among its helpers now, as the row drawn again from the stored request tells.
    other.BtnLabel->SetTerm(other.HeartCount >= 5 ? "Full" : "Sent");
    AwaitedHelp awaited{row.msgUser->ID, row.messageTime, key};
    RunLasting(
        row, SendHelp(Ref<Row>(row), row.msgUser->ID, row.msgUser->TeamID, std::move(request), std::move(awaited)));
}

// Requests to join

/// What became of the team that a requester's record names: it stands, it was gone and her record no longer names it,
/// or that could not be learnt.
enum class NamedTeam { Stands, Released, Unknown };

/// A team that is no longer stored holds nobody: her record names it only until her game's next start clears it, and
/// is cleared here, as anyone may clear it, so that she is taken in now. Nothing is written where the cloud cannot say.
Task<NamedTeam> ReleaseFromGoneTeam(std::string requester, std::string named) {
    // An id that names no document names no stored team either.
    if (const online::Paths::Document document = online::Paths::GetLBTeamData(named)) {
        const std::optional<CloudSnapshot> team =
            co_await online::Read(document, "The team named by one who asked to join could not be read: ");
        if (!team) co_return NamedTeam::Unknown;
        if (team->exists) co_return NamedTeam::Stands;
    }
    co_return co_await Qor_UserManager::ReleaseFromTeam(requester, named) ? NamedTeam::Released : NamedTeam::Unknown;
}

/// Takes the requester in, as their stored record and the stored team allow, and only then tells the team.
Routine Admit(Ref<Row> row, std::string teamId, ChatMessage request) {
    const UserRecord requester = co_await Qor_UserManager::FetchUser(request.UserID);
    const auto answered = [&row, &request] {
        if (row && Shows(*row, request)) row->requestToJoinTeamTypeBlock.YesBtn->SetInteractable(true);
    };
    if (!requester) {
        answered();
        LogWarning("The record of {}, who asked to join the team {}, could not be read", request.UserID, teamId);
        co_return;
    }
    const std::string named(Trim(requester->TeamID));
    if (!named.empty() && named != teamId) {
        const NamedTeam was = co_await ReleaseFromGoneTeam(requester->ID, named);
        if (was == NamedTeam::Unknown) {
            // The request stays, to be answered again.
            answered();
            LogWarning("{} was not taken into the team {}: her team could not be looked up", requester->ID, teamId);
            co_return;
        }
        if (was == NamedTeam::Stands) {
            answered();
            Toast("User has been already Joined other team!");
            DeleteFromStore(teamId, std::move(request));
            co_return;
        }
        requester->TeamID.clear();
    }
    answered();
    // The stored record decides, not the copy just read: the requester may have joined another team meanwhile. It
    // names the team in the same commit as the team lists them, so that no stop leaves one without the other.
    const TeamRecord team = co_await Qor_TeamManager::GetTeamFromServerByTeamID(teamId);
    switch (team ? co_await Qor_TeamManager::AdmitMember(team, *requester) : Qor_TeamManager::Admitting::Failed) {
        case Qor_TeamManager::Admitting::Failed:
            // The request stays, to be answered again.
            LogWarning("{} was not taken into the team {}: it could not be written", requester->ID, teamId);
            co_return;
        case Qor_TeamManager::Admitting::Full: Toast("Team is full!"); co_return;
        case Qor_TeamManager::Admitting::InAnother:
            Toast("User has been already Joined other team!");
            DeleteFromStore(teamId, std::move(request));
            co_return;
        case Qor_TeamManager::Admitting::AlreadyIn:
            // Taken in already, by another tap or device: the team is told nothing twice.
            DeleteFromStore(teamId, std::move(request));
            co_return;
        case Qor_TeamManager::Admitting::Admitted: break;
    }
    requester->TeamID = teamId;
    co_await Qor_MessageSendHalper::SendJoinedMessage(*requester, teamId);
    DeleteFromStore(teamId, std::move(request));
}

void AcceptJoin(Row& row) {
    // A second tap before the first has been answered admits nobody twice.
    if (!row.requestToJoinTeamTypeBlock.YesBtn->IsInteractable()) return;
    const std::string teamId = Qor_CurrentUser::User()->TeamID;
    if (RefusedOffline()) {
    } else if (std::ssize(Qor_AllTeams::GetTeamMembers(teamId)) < MaxMembers) {
        row.requestToJoinTeamTypeBlock.YesBtn->SetInteractable(false);
        RunLasting(row, Admit(Ref<Row>(row), teamId, Stored(row, row.selectType, row.msg)));
    } else {
        Toast("Team is full!");
    }
    DestroyLater(row);
}

void DeclineJoin(Row& row) {
    if (!RefusedOffline()) DeleteFromStore(Qor_CurrentUser::User()->TeamID, Stored(row, row.selectType, row.msg));
    row.DestroyMsg();
}

// Gifts

void MarkClaimed(Row::CookPassTypeBlock& block) {
    block.ClaimBtn->SetInteractable(false);
    block.isClaimed = true;
    block.ClaimText->SetTerm("Claimed");
    TextStyle plain = block.ClaimOutlined;
    plain.outlineWidth = 0;
    block.ClaimText->SetStyle(plain);
}

/// A gift claimed and not yet heard answered. It is kept with its token in the frame that sends the claim, and
/// forgotten in the frame that hears it stored and pays, or declined. Without that answer, as after a stop or a lost
/// connection, it is settled in a later run where the gift is drawn, by whether the player's record holds its token:
/// another game of hers may have claimed the gift since.
struct AwaitedGift {
    std::string sender;
    int64_t time = 0;
    std::string player;
    bool operator==(const AwaitedGift&) const = default;
    DM_RECORD(sender, time, player);
};

/// Past 32 the oldest is dropped, which can lose only its payment.
online::AwaitedClaims<AwaitedGift> AwaitedGifts() {
    return online::AwaitedClaims<AwaitedGift>("AwaitedTeamGifts", 32);
}

/// Those sent in this run, which only a later run or a second claim settles, and those whose record is being read.
std::vector<AwaitedGift> giftsSentInThisRun, giftsBeingSettled;
const bool forgetsGifts = RunEnd::Forget([] {
    giftsSentInThisRun.clear();
    giftsBeingSettled.clear();
});

/// Forgets the claim, and where `paid` pays the gift, in one frame; the row, where it still shows the gift, flies its
/// coins to the bag.
void GiftSettled(const AwaitedGift& gift, bool paid, Row* row) {
    const bool awaited = AwaitedGifts().TokenOf(gift).has_value();
    AwaitedGifts().Forget(gift);
    if (!awaited || !paid) return;
    // The text's amount is the giver's word; the gift pays a fixed sum, and shows what it pays.
    Qor_MyDB::SaveRewardData(RewardTypes::Coin, Qor_MyDB::GetRewardData(RewardTypes::Coin) + GiftCoins);
    if (Qor_LevelSceneController::instance) Qor_LevelSceneController::UpdateTopUICoinInfo();
    const Ref<Qor_BoosterBackPack> bag = Qor_BoosterBackPack::instance;
    if (!bag || !row) return;
    RunLasting(*row, bag->PlayRewardCollectAnimation({{RewardTypes::Coin, GiftCoins}},
                         {.start = row->cookPassTypeBlock.ClaimBtn->GetNode().Position(),
                             .startSize = 1.2f,
                             .endSize = 0.75f,
                             .showBlackBG = true}));
}

/// Settles an awaited claim by the player's record: it pays where the record holds the claim's token. Unread, it waits
/// for the next drawing of the gift. Whether it paid.
Task<bool> SettleFromRecord(AwaitedGift gift, std::string token) {
    if (std::ranges::find(giftsBeingSettled, gift) != giftsBeingSettled.end()) co_return false;
    giftsBeingSettled.push_back(gift);
    const std::optional<bool> held =
        co_await Qor_Team_Chat_Operations::HoldsGiftClaim(gift.player, gift.sender, gift.time, token);
    std::erase(giftsBeingSettled, gift);
    if (!held) co_return false;
    if (*held) LogInfo("A gift of {} was claimed before its answer was lost: it pays now", gift.sender);
    GiftSettled(gift, *held, nullptr);
    co_return *held;
}

/// The stored gift decides: a row drawn from an older copy, as on another game of the player's that has not heard her
/// claim, offers it again, and pays only where the stored gift takes her. One that lists her already may do so by an
/// earlier claim of this device whose answer was lost, which her record tells by its token.
/// A claim that the cloud refused wrote nothing: the row offers the gift again. A token that an earlier claim of it
/// whose answer was lost went with stays awaited, as that one may have been stored.
Routine SendGiftClaim(
    Ref<Row> row, std::string teamId, ChatMessage gift, AwaitedGift awaited, std::string token, bool fresh) {
    switch (co_await Qor_Team_Chat_Operations::ClaimGift(teamId, gift, awaited.player, token)) {
        case online::Answered::Stored: {
            Qor_ChatHandler::PassClaim claim = Qor_ChatHandler::GetCookPassClaimMsg(gift.Message);
            if (std::ranges::find(claim.userIds, awaited.player) == claim.userIds.end())
                claim.userIds.push_back(awaited.player);
            gift.Message = Qor_ChatHandler::SetCookPassClaimUsersMsg(claim.rewardType, claim.amount, claim.userIds);
            for (ChatMessage& kept : Qor_TeamChatHistory::CurrentTeamChatHistoryData)
                if (kept.IsSenderEqual(gift)) kept = gift;
            GiftSettled(awaited, true, row && Shows(*row, gift) ? row.Get() : nullptr);
            break;
        }
        case online::Answered::Declined:
            if (!co_await SettleFromRecord(awaited, token)) Toast("Already Claimed");
            break;
        case online::Answered::Refused:
            LogWarning(
                "The cloud refused the claim of a gift of {}: it pays nothing, and may be claimed again", gift.UserID);
            if (fresh) {
                AwaitedGifts().Forget(awaited);
                std::erase(giftsSentInThisRun, awaited);
            }
            Toast(CouldNotClaim);
            ShowAsHeld(row, gift);
            break;
        case online::Answered::Unheard:
            LogWarning(
                "The claim of a gift of {} was not heard stored: it pays once a later run finds it", gift.UserID);
            break;
    }
}

void ClaimGift(Row& row) {
    if (RefusedOffline()) return;
    auto& block = row.cookPassTypeBlock;
    if (block.isClaimed) {
        Toast("Already Claimed");
        MarkClaimed(block);
        return;
    }
    const Qor_ChatHandler::PassClaim claim = Qor_ChatHandler::GetCookPassClaimMsg(row.msg);
    block.RewardAmountText->SetNumber(claim.amount);
    block.RewardAmount = claim.amount;
    const std::string& player = Qor_CurrentUser::User()->ID;
    MarkClaimed(block);
    if (std::ranges::find(claim.userIds, player) != claim.userIds.end()) {
        Toast("Already Claimed");
        return;
    }
    const AwaitedGift awaited{row.msgUser->ID, row.messageTime, player};
    // A claim sent again goes with its first token, which the record holds if that one was stored.
    const bool fresh = !AwaitedGifts().TokenOf(awaited);
    std::string token = AwaitedGifts().TokenFor(awaited);
    AwaitedGifts().Await(awaited, token);
    if (std::ranges::find(giftsSentInThisRun, awaited) == giftsSentInThisRun.end())
        giftsSentInThisRun.push_back(awaited);
    // The gift lies in the chat of the player's team, where its sender may no longer be.
    RunLasting(row, SendGiftClaim(Ref<Row>(row), Qor_CurrentUser::User()->TeamID,
                        Stored(row, MessageType::CookPassType, row.msg), awaited, std::move(token), fresh));
}

/// A gift drawn settles the claims of it that this device sent in an earlier run and never heard answered. One kept
/// before claims carried tokens is settled by whether the gift lists the player.
void SettleGifts(Row& row) {
    if (!row.msgUser) return;
    const Qor_ChatHandler::PassClaim claim = Qor_ChatHandler::GetCookPassClaimMsg(row.msg);
    for (const auto& [gift, token] : AwaitedGifts().All()) {
        if (gift.sender != row.msgUser->ID || gift.time != row.messageTime ||
            std::ranges::find(giftsSentInThisRun, gift) != giftsSentInThisRun.end())
            continue;
        if (!token.empty()) {
            SettleFromRecord(gift, token);
            continue;
        }
        const bool taken = std::ranges::find(claim.userIds, gift.player) != claim.userIds.end();
        if (taken) LogInfo("A gift of {} was claimed before its answer was lost: it pays now", gift.sender);
        GiftSettled(gift, taken, nullptr);
    }
}

// Invitations

void SetLoading(bool state) {
    if (const Ref<Qor_CommonLevelSceneUIManager> ui = Qor_CommonLevelSceneUIManager::Instance) ui->SetLoading(state);
}

Routine OpenInvitedTeam(std::string teamId) {
    const TeamRecord stored = co_await Qor_TeamManager::GetTeamFromServerByTeamID(teamId);
    if (!stored) {
        Toast("Team has been removed!");
        co_return;
    }
    SetLoading(true);
    co_await Qor_LoadTeamUsersFromFirebase::LoadUsersOfTeam(teamId);
    if (const Ref<Qor_PopupManager> popups = Qor_PopupManager::THIS) {
        popups->WhichPopupOn(SelectPopup::AboutJoinTeamPopup, false);
        popups->WhenOpen(SelectPopup::AboutJoinTeamPopup, [stored] {
            if (const auto popup = AboutJoinTeamPopup::THIS) popup->SetData(stored);
        });
    }
    SetLoading(false);
}

void ViewTeam(Row& row) {
    const std::string teamId = row.msg;
    Qor_DebugFile::DebugMsgWithColor("OnButtonClick_ViewTeam: " + teamId, "yellow");
    const TeamRecord cached = Qor_AllTeams::GetTeamDetail(teamId);
    if (!cached) {
        Toast("Team has been removed!");
        return;
    }
    if (IsBlank(cached->TeamUserIDs)) return;
    RunLasting(row, OpenInvitedTeam(teamId));
}

// The rest

void DeleteMessage(Row& row) {
    if (!row.msgUser || IsBlank(row.msgUser->ID)) return;
    DeleteFromStore(row.msgUser->TeamID, Stored(row, row.selectType, row.msg));
    row.DestroyMsg();
}

/// The free lives, where the hearts that answered the request wait: the team screens' router holds no inbox popup.
void OpenInbox(Row& /*row*/) {
    ui_hooks::freeLivesWanted();
}

}  // namespace

void Install() {
    chat_row_hooks::help = Help;
    chat_row_hooks::requestShown = SettleHelps;
    chat_row_hooks::acceptJoin = AcceptJoin;
    chat_row_hooks::declineJoin = DeclineJoin;
    chat_row_hooks::claimGift = ClaimGift;
    chat_row_hooks::giftShown = SettleGifts;
    chat_row_hooks::viewTeam = ViewTeam;
    chat_row_hooks::deleteMessage = DeleteMessage;
    chat_row_hooks::openInbox = OpenInbox;
}

}  // namespace dm::ChatActions
