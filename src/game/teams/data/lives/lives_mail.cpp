#include "game/teams/data/lives/lives_mail.hpp"

#include <algorithm>
#include <cstdlib>

#include "base/clock.hpp"
#include "base/json.hpp"
#include "base/parse.hpp"
#include "base/run_end.hpp"
#include "base/strings.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/prefs.hpp"
#include "game/social/community_coin_reward.hpp"
#include "game/teams/data/cloud_access.hpp"
#include "game/teams/data/lives/help_claims.hpp"
#include "game/teams/data/loader/api_handler.hpp"
#include "game/teams/data/users/all_users.hpp"
#include "game/teams/data/users/current_user.hpp"
#include "game/ui/toast/toast.hpp"

namespace dm::Qor_LifeReqSendGetFunctionality {
namespace {

using namespace online;

Task<bool> Remove(std::string userId, FieldTest doomed, std::string complaint) {
    co_return (co_await RemoveFields(Paths::GetLBLifeUserData(userId), doomed, WhenEmptied::Delete, complaint))
        .has_value();
}

}  // namespace

std::optional<TimedEntry> LifeMail(const std::string& userId, const std::string& helpUserId, int64_t time) {
    const UserRecord helper = Qor_AllUsers::GetUserDetail(helpUserId);
    if (!Qor_GameUtilities::IsUserIdExist() || !Qor_APIHandler::IsLoadedUsersAndTeams() || !helper ||
        !Qor_AllUsers::GetUserDetail(userId))
        return std::nullopt;
    if (time == 0) time = Clock::Get().UtcNow().UnixSeconds();
    return TimedEntry{Paths::GetLBLifeUserData(userId), time, helpUserId + ":" + helper->DisplayName};
}

Task<bool> AddLifeRequest(const std::string& userId, const std::string& helpUserId, int64_t time) {
    std::optional<TimedEntry> mail = LifeMail(userId, helpUserId, time);
    if (!mail) return Task<bool>::Resolved(false);
    return Append({std::move(*mail)}, "A lives mail could not be sent: ");
}

Task<bool> RemoveLifeRequest(const std::string& userId, int64_t time) {
    return RemoveGivenLifeRequest(userId, {time});
}

Task<bool> RemoveLifeRequests(const std::string& userId, int maxRemoveLives) {
    return Remove(
        userId, [left = maxRemoveLives](const std::string&, const CloudValue&) mutable { return left-- > 0; },
        "RemoveLifeRequestExeption : ");
}

Task<bool> RemoveGivenLifeRequest(const std::string& userId, std::vector<int64_t> times) {
    if (times.empty()) return Task<bool>::Resolved(false);
    const auto isListed = [listed = std::set(times.begin(), times.end())](const std::string& name, const CloudValue&) {
        const std::optional<int64_t> time = ParseLong(name);
        return time && listed.contains(*time);
    };
    return Remove(userId, isListed, "Exeption in LifeRequest Remove : ");
}

Task<bool> DeleteLifeRequestOf(std::string userId) {
    const Paths::Document document = Paths::GetLBLifeUserData(userId);
    co_return IsAvailable() && document&& co_await Outcome(document->Delete(), "Exeption in LifeRequest Remove : ");
}

}  // namespace dm::Qor_LifeReqSendGetFunctionality

namespace dm::Qor_LifeDocListener {
namespace {

using Times = std::vector<int64_t>;

/// One payment of a help to the player, by the road that brought it; `matched` once the other road came too.
struct PaidHelp {
    std::string from;
    int64_t at = 0;
    bool byAnswer = false, matched = false;
    DM_RECORD(from, at, byAnswer, matched);
};
/// The help's two roads are written in the same second; this leaves room for a clock that ticked between them.
constexpr int64_t SameHelpSeconds = 60;
/// A request is answered once by each helper and can be made again only hours later, so the latest suffice.
constexpr size_t KeptPaidHelps = 200;

std::string PaidHelpsKey() {
    return "PaidHelps_" + Qor_CurrentUser::StoredId();
}

std::vector<PaidHelp> PaidHelps() {
    return FromJson<std::vector<PaidHelp>>(SPrefs::GetString(PaidHelpsKey())).value_or(std::vector<PaidHelp>());
}

/// The payment by the other road that the help could stand for.
PaidHelp* OtherRoadsPayment(std::vector<PaidHelp>& paid, const std::string& helperId, int64_t time, HelpRoad road) {
    const auto found = std::ranges::find_if(paid, [&](const PaidHelp& help) {
        return !help.matched && help.byAnswer != (road == HelpRoad::Answer) && help.from == helperId &&
               std::abs(help.at - time) <= SameHelpSeconds;
    });
    return found == paid.end() ? nullptr : &*found;
}

std::optional<CloudListener> LifeDoc_Listener;
int LastMailCount = 0;
std::string LastLoadMailUserID;

const bool forgets = RunEnd::Forget([] {
    StopListening();
    LastMailCount = 0;
});

/// In ascending order.
Times MailTimes(const CloudSnapshot& document) {
    std::set<int64_t> times;
    for (const auto& [name, value] : document.fields) {
        const std::optional<int64_t> time = ParseLong(name);
        if (time && Contains(value.ToString(), ":")) times.insert(*time);
    }
    return {times.begin(), times.end()};
}

// The paid times are stored in the frame that pays, and kept until the mails have left the document, so neither a
// failed removal nor a restart pays twice.
void OnSnapshot(const CloudSnapshot& document) {
    const std::string& userId = document.Id();
    if (userId != Qor_CurrentUser::StoredId()) {
        IsMailsLoaded = false;
        return std::exchange(LifeDoc_Listener, std::nullopt)->Stop();
    }
    const std::string paidKey = "PaidLivesMails_" + userId;
    const Times paid = FromJson<Times>(SPrefs::GetString(paidKey)).value_or(Times());
    const Times mails = MailTimes(document);
    LastMailCount = static_cast<int>(mails.size());
    SPrefs::SetString(paidKey, ToJson(mails));
    for (const auto& [name, value] : document.fields) {
        const std::optional<int64_t> time = ParseLong(name);
        if (!time || !std::ranges::binary_search(mails, *time) || std::ranges::binary_search(paid, *time)) continue;
        const std::string helper = Split(value.ToString(), ":").front();
        Attempt("A lives mail could not be paid: ", [&] { PayHelp(helper, *time, HelpRoad::Mail, false); });
    }
    Qor_LifeReqSendGetFunctionality::RemoveGivenLifeRequest(userId, mails);
    IsMailsLoaded = true;
}

/// Keeps on the device how the record settled a help's arrival, and pays it when this device's claim won, in one frame.
void Answered(const HelpClaims::Names& claim, HelpClaims::Outcome outcome, bool showToast) {
    // A tap's claim that the cloud refused says so; it goes again at the next start.
    if (outcome == HelpClaims::Outcome::Refused && showToast)
        Qor_ToastMessageController::ShowToastMessage("Something Went Wrong ! Please Try Again Later !");
    // Heard after another player signed in, it waits for its own player's next start, and is kept among hers.
    if (!HelpClaims::IsSettled(outcome) || claim.userID != Qor_CurrentUser::StoredId()) return;
    HelpClaims::Awaited().Forget(claim);
    std::vector<PaidHelp> paid = PaidHelps();
    const HelpRoad road = claim.byAnswer ? HelpRoad::Answer : HelpRoad::Mail;
    if (PaidHelp* other = OtherRoadsPayment(paid, claim.from, claim.at, road)) other->matched = true;
    paid.push_back({claim.from, claim.at, claim.byAnswer, outcome != HelpClaims::Outcome::Won});
    if (paid.size() > KeptPaidHelps) paid.erase(paid.begin(), paid.end() - KeptPaidHelps);
    SPrefs::SetString(PaidHelpsKey(), ToJson(paid));
    if (outcome == HelpClaims::Outcome::Won)
        Qor_CommunityCoinReward::Collect(showToast);
    else if (showToast)
        // The player's tap on a help that another of her games took: it pays nothing, and says so.
        Qor_ToastMessageController::ShowToastMessage("Already Claimed");
}

Task<> ClaimAndPayTask(HelpClaims::Names claim, bool showToast) {
    const HelpClaims::Outcome outcome = co_await HelpClaims::Send(claim);
    Answered(claim, outcome, showToast);
}

void ClaimAndPay(HelpClaims::Names claim, bool showToast) {
    if (claim.userID.empty()) return;
    ClaimAndPayTask(std::move(claim), showToast);
}

/// The team helps' claims that an earlier run sent and heard no answer to: paid where the record holds this device's,
/// and sent again where it holds none, as the help's mail or answer has been taken away since.
Task<> SettleAwaitedHelps(std::string userId) {
    return HelpClaims::SettleAwaited(
        std::move(userId), [](const HelpClaims::Names& claim) { return claim.chat.empty(); },
        [](const HelpClaims::Names& claim, HelpClaims::Outcome outcome) { Answered(claim, outcome, false); });
}

}  // namespace

bool IsHelpPaid(const std::string& helperId, int64_t time, HelpRoad road) {
    std::vector<PaidHelp> paid = PaidHelps();
    return OtherRoadsPayment(paid, helperId, time, road) != nullptr;
}

void PayHelp(const std::string& helperId, int64_t time, HelpRoad road, bool showToast) {
    std::vector<PaidHelp> paid = PaidHelps();
    // Paid by the other road on this device, as it may have been before helps were claimed in the record.
    if (PaidHelp* other = OtherRoadsPayment(paid, helperId, time, road)) {
        other->matched = true;
        SPrefs::SetString(PaidHelpsKey(), ToJson(paid));
        return;
    }
    ClaimAndPay({Qor_CurrentUser::StoredId(), helperId, time, road == HelpRoad::Answer, ""}, showToast);
}

void StopListening() {
    if (LifeDoc_Listener) LifeDoc_Listener->Stop();
    LifeDoc_Listener.reset();
    LastLoadMailUserID.clear();
    IsMailsLoaded = false;
}

void ListenLivesMails(const std::string& userId) {
    const online::Paths::Document document = online::Paths::GetLBLifeUserData(userId);
    if (!online::IsAvailable() || !Qor_GameUtilities::IsUserIdExist() || !document) return;
    if (LifeDoc_Listener && LastLoadMailUserID == userId) return;

    if (LifeDoc_Listener) LifeDoc_Listener->Stop();
    IsMailsLoaded = false;
    LastLoadMailUserID = userId;
    LifeDoc_Listener = document->Listen(Forever(), OnSnapshot);
    SettleAwaitedHelps(userId);
}

}  // namespace dm::Qor_LifeDocListener

namespace dm {

int Qor_LifeReqSendGetFunctionality::GetLivesDocDataCount() {
    return Qor_LifeDocListener::LastMailCount;
}

}  // namespace dm
