#include "game/events/team/team_treasure/paid_claims.hpp"

#include <algorithm>
#include <set>

#include "base/clock.hpp"
#include "base/log.hpp"
#include "base/run_end.hpp"
#include "game/core/db_keys.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/prefs.hpp"
#include "game/events/framework/event_store.hpp"
#include "game/teams/data/cloud_access.hpp"
#include "game/teams/data/records/user_detail.hpp"
#include "game/teams/data/users/current_user.hpp"
#include "services/cloud/cloud_database.hpp"

namespace dm::TeamTreasureClaims {
namespace {

using namespace Qor_DBKeys;
using User = Qor_LBUserDetail;

/// Where the device kept what it paid to whoever was signed in last, as `TeamTreasurePaidClaims`: read still.
constexpr auto SharedPaidKey = "TeamTreasurePaidClaims";

std::string StoredUserId() {
    return SPrefs::GetString(UserUniqueIDForDataSave);
}

/// Adds what `from` holds as taken to `into`, with the tokens that took it. A round that is no date, or one to come,
/// is nobody's: kept, it could push a true one out.
void Merge(TeamTreasurePaidClaims& into, const TeamTreasurePaidClaims& from) {
    const DateTime latest = Qor_GameUtilities::Now().AddDays(1);
    for (const TeamTreasureRoundClaims& round : from.rounds) {
        const DateTime start = DateOfTicks(round.StartDate);
        if (start == DateTime() || start > latest) continue;
        auto same = std::ranges::find_if(into.rounds,
            [&](const TeamTreasureRoundClaims& kept) { return SameRound(kept.StartDate, round.StartDate); });
        if (same == into.rounds.end()) same = into.rounds.insert(into.rounds.end(), {.StartDate = round.StartDate});
        for (int box = TeamTreasureRoundClaims::Place; box < std::ssize(round.claims); ++box) {
            if (const auto token = round.TakenBy(box)) same->Take(box, *token);
        }
    }
    std::ranges::stable_sort(into.rounds, std::greater(), &TeamTreasureRoundClaims::StartDate);
    if (into.rounds.size() > TeamTreasurePaidClaims::MostRounds) into.rounds.resize(TeamTreasurePaidClaims::MostRounds);
}

/// What the claims field of a stored record of the player holds; none for another player's or a damaged one.
TeamTreasurePaidClaims CloudClaimsOf(const std::string& text, const std::string& userId) {
    TeamTreasurePaidClaims held{.userID = userId};
    if (const auto cloud = TeamTreasurePaidClaims::Read(text, "of the player's record")) {
        if (cloud->userID == userId)
            Merge(held, *cloud);
        else
            LogError("The team treasure's claims of the player's record are another player's: none counts");
    }
    return held;
}

TeamTreasurePaidClaims DeviceClaimsOf(const std::string& userId) {
    TeamTreasurePaidClaims held{.userID = userId};
    for (const std::string& key : {PaidKeyOf(userId), std::string(SharedPaidKey)}) {
        const auto kept = TeamTreasurePaidClaims::Read(SPrefs::GetString(key), "kept on the device");
        if (kept && kept->userID == userId) Merge(held, *kept);
    }
    return held;
}

/// The record of the signed-in player that this game holds, when it is hers.
UserRecord Own(const std::string& userId) {
    const UserRecord user = Qor_CurrentUser::User();
    return user && !userId.empty() && user->ID == userId ? user : nullptr;
}

/// Whether `held` takes each box that `more` takes.
bool Holds(const TeamTreasurePaidClaims& held, const TeamTreasurePaidClaims& more) {
    TeamTreasurePaidClaims both = held;
    Merge(both, more);
    return ToJson(both) == ToJson(held);
}

/// A claim that runs now or is settled: what it names, its token and the share that it pays.
struct Claim {
    Names names;
    std::string token;
    Rewards rewards;
};

/// A device sends few claims; past this the oldest is dropped, which can lose only its payment.
constexpr size_t MostAwaitedClaims = 32;

/// The tokens of the claims that run now, which no settle takes for unanswered.
std::set<std::string> running;
const bool forgets = RunEnd::Forget([] { running.clear(); });

/// Stores, in one frame: the claims forgotten as awaited, those of `won` as paid on the device, and the boxes of
/// `taken` as taken in the round that the device keeps. The record's own claims, `cloud`, are the game's copy from
/// then on.
void Answered(const std::vector<Claim>& claims, const std::vector<Claim>& won, const std::vector<Claim>& taken,
    const std::string& cloud) {
    online::AwaitedClaims<Names> awaited = Awaited();
    for (const Claim& claim : claims) awaited.Forget(claim.names);
    if (claims.empty()) return;
    const std::string userId = claims.front().names.userID;
    if (const UserRecord user = Own(userId)) user->TeamTreasureClaims = cloud;
    if (!won.empty()) {
        TeamTreasurePaidClaims paid = DeviceClaimsOf(userId);
        for (const Claim& claim : won) {
            TeamTreasurePaidClaims one{.userID = userId, .rounds = {{.StartDate = claim.names.StartDate}}};
            one.rounds.front().Take(claim.names.box, claim.token);
            Merge(paid, one);
        }
        SPrefs::SetString(PaidKeyOf(userId), ToJson(paid));
    }
    auto round = FromJson<TeamTreasureUsersClass>(SPrefs::GetString(TeamTreasureDataKey));
    if (!round || round->CurrentUserID != userId) return;
    for (const Claim& claim : taken) {
        const int box = claim.names.box;
        if (box < 0 || box >= std::ssize(round->claims) || !SameRound(claim.names.StartDate, round->StartDate))
            continue;
        round->claims[box] = true;
    }
    SPrefs::SetString(TeamTreasureDataKey, ToJson(*round));
}

/// The token that took the claim's box, or place, in `held`; none while nobody took it.
std::optional<std::string> TakenBy(const TeamTreasurePaidClaims& held, const Claim& claim) {
    for (const TeamTreasureRoundClaims& round : held.rounds) {
        if (SameRound(round.StartDate, claim.names.StartDate)) return round.TakenBy(claim.names.box);
    }
    return std::nullopt;
}

/// Settles `claims` by the tokens that `cloud`, the claims field of the player's stored record, holds.
bool SettleBy(const std::vector<Claim>& claims, const std::string& cloud, const Pay& pay) {
    if (claims.empty()) return false;
    const TeamTreasurePaidClaims held = CloudClaimsOf(cloud, claims.front().names.userID);
    std::vector<Claim> won, taken;
    Rewards rewards;
    for (const Claim& claim : claims) {
        const std::optional<std::string> by = TakenBy(held, claim);
        if (by) taken.push_back(claim);
        // A claim without a token cannot tell its own from an older game's.
        if (by != claim.token || claim.token.empty()) continue;
        won.push_back(claim);
        std::ranges::copy(claim.rewards, std::back_inserter(rewards));
    }
    const auto store = [claims, won, taken, cloud] { Answered(claims, won, taken, cloud); };
    if (rewards.empty())
        store();
    else
        pay(rewards, store);
    return !won.empty();
}

}  // namespace

std::string PaidKeyOf(const std::string& userId) {
    return std::string(SharedPaidKey) + "_" + userId;
}

bool SameRound(int64_t one, int64_t other) {
    return EventStore::IsSameInterval(TeamTreasureEvent, DateOfTicks(one), DateOfTicks(other));
}

TeamTreasurePaidClaims Paid() {
    const std::string userId = StoredUserId();
    TeamTreasurePaidClaims paid{.userID = userId};
    if (userId.empty()) return paid;
    if (const UserRecord user = Own(userId)) Merge(paid, CloudClaimsOf(user->TeamTreasureClaims, userId));
    Merge(paid, DeviceClaimsOf(userId));
    return paid;
}

bool Taken(int64_t startDate, int box) {
    return std::ranges::any_of(Paid().rounds, [&](const TeamTreasureRoundClaims& round) {
        return SameRound(round.StartDate, startDate) && round.TakenBy(box);
    });
}

void PublishDeviceClaims() {
    static bool publishing = false;
    const std::string userId = StoredUserId();
    const UserRecord user = Own(userId);
    if (publishing || !user) return;
    const TeamTreasurePaidClaims device = DeviceClaimsOf(userId);
    if (device.rounds.empty() || Holds(CloudClaimsOf(user->TeamTreasureClaims, userId), device)) return;
    const auto written = std::make_shared<std::optional<std::string>>();
    const auto decide = [device, userId, written](size_t, const CloudSnapshot& stored, CloudBatch& batch) {
        const std::string* text = stored[User::TeamTreasureClaims_Path].As<std::string>();
        TeamTreasurePaidClaims held = CloudClaimsOf(text ? *text : "", userId);
        *written = std::nullopt;
        if (!stored.exists || Holds(held, device)) return;
        Merge(held, device);
        *written = ToJson(held);
        batch.Update(stored.document, {{User::TeamTreasureClaims_Path, **written},
                                          {User::LastUpdateTime_Path, Clock::Get().UtcNow().UnixSeconds()}});
    };
    publishing = true;
    online::CommitTogether({online::Paths::GetLBUserData(userId)}, decide,
        "The team treasure's boxes paid on the device could not reach the player's record: ")
        .Then(Forever(), [written, userId](const Task<online::Written>& done) {
            publishing = false;
            if (done.Result() == online::Written::Done && *written)
                if (const UserRecord user = Own(userId)) user->TeamTreasureClaims = **written;
        });
}

online::AwaitedClaims<Names> Awaited() {
    return online::AwaitedClaims<Names>(AwaitedKey, MostAwaitedClaims);
}

Task<Answer> Take(int64_t startDate, std::vector<std::pair<int, Rewards>> shares, Pay pay) {
    const std::string userId = StoredUserId();
    if (userId.empty() || shares.empty()) co_return Answer{};
    const online::AwaitedClaims<Names> awaited = Awaited();
    std::vector<Claim> claims;
    std::set<std::string> fresh;
    for (auto& [box, rewards] : shares) {
        const Names names{.userID = userId, .StartDate = startDate, .box = box};
        // A claim that heard no answer goes again with its token, so that it cannot pay twice.
        Claim claim{.names = names, .token = awaited.TokenFor(names), .rewards = std::move(rewards)};
        if (running.contains(claim.token)) co_return Answer{};
        if (!awaited.TokenOf(names)) fresh.insert(claim.token);
        claims.push_back(std::move(claim));
    }
    for (const Claim& claim : claims) running.insert(claim.token);
    const auto cloud = std::make_shared<std::optional<std::string>>();
    const auto decide = [claims, userId, cloud](size_t, const CloudSnapshot& stored, CloudBatch& batch) {
        *cloud = std::nullopt;
        if (!stored.exists) return;
        const std::string* text = stored[User::TeamTreasureClaims_Path].As<std::string>();
        TeamTreasurePaidClaims held = CloudClaimsOf(text ? *text : "", userId);
        bool adds = false;
        for (const Claim& claim : claims) {
            const Names& names = claim.names;
            auto round = std::ranges::find_if(
                held.rounds, [&](const auto& kept) { return SameRound(kept.StartDate, names.StartDate); });
            if (round == held.rounds.end())
                round = held.rounds.insert(held.rounds.end(), {.StartDate = names.StartDate});
            if (round->TakenBy(names.box)) continue;
            round->Take(names.box, claim.token);
            adds = true;
        }
        TeamTreasurePaidClaims kept{.userID = userId};
        Merge(kept, held);
        *cloud = ToJson(kept);
        if (!adds) return;
        batch.Update(stored.document, {{User::TeamTreasureClaims_Path, **cloud},
                                          {User::LastUpdateTime_Path, Clock::Get().UtcNow().UnixSeconds()}});
        // In the frame that sends them: a run that stops before their answer settles them at its next start.
        online::AwaitedClaims<Names> awaited = Awaited();
        for (const Claim& claim : claims) awaited.Await(claim.names, claim.token);
    };
    const online::Written written = co_await online::CommitTogether(
        {online::Paths::GetLBUserData(userId)}, decide, "A claim of the team treasure could not be recorded: ");
    for (const Claim& claim : claims) running.erase(claim.token);
    if (written == online::Written::Refused) {
        online::AwaitedClaims<Names> sent = Awaited();
        for (const Claim& claim : claims)
            if (fresh.contains(claim.token)) sent.Forget(claim.names);
        co_return Answer{.refused = true};
    }
    if (written != online::Written::Done) co_return Answer{};
    if (!*cloud) {
        LogError("A claim of the team treasure found no record of the player's: nothing is paid");
        Answered(claims, {}, {}, Own(userId) ? Own(userId)->TeamTreasureClaims : "");
        co_return Answer{};
    }
    SettleBy(claims, **cloud, pay);
    Answer answer{.heard = true};
    const TeamTreasurePaidClaims held = CloudClaimsOf(**cloud, userId);
    for (const Claim& claim : claims)
        (TakenBy(held, claim) == claim.token ? answer.won : answer.lost).push_back(claim.names.box);
    co_return answer;
}

Task<bool> Settle(ShareOf share, Pay pay) {
    const std::string userId = StoredUserId();
    if (userId.empty() || !Qor_GameUtilities::IsLoggedIn()) co_return false;
    const auto unanswered = [&] {
        std::vector<Claim> claims;
        for (auto& [names, token] : Awaited().All()) {
            if (names.userID == userId && !running.contains(token))
                claims.push_back({names, token, share(names.StartDate, names.box)});
        }
        return claims;
    };
    if (unanswered().empty()) co_return false;
    const auto stored = co_await online::Read(
        online::Paths::GetLBUserData(userId), "The team treasure's claims awaiting an answer could not be checked: ");
    // Unread, they wait for the next opening or start.
    if (!stored || StoredUserId() != userId) co_return false;
    const std::string* text = stored->exists ? (*stored)[User::TeamTreasureClaims_Path].As<std::string>() : nullptr;
    const std::vector<Claim> claims = unanswered();
    if (SettleBy(claims, text ? *text : "", pay))
        LogInfo("The team treasure's claims stored before their answer was lost pay now");
    co_return !claims.empty();
}

}  // namespace dm::TeamTreasureClaims
