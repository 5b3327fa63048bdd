/*
 * Keeps the device's record of a team round, scores the roster from it, draws the boxes and the
 * member list, and sends claims for boxes and for the player's place. HasDataKey loads the stored
 * record and rejects one of another player or team, ActivateTeamTreasure refreshes it or starts a
 * new one, and ShowTeamScore then works out stars, places and boxes in that order and stores the
 * result. Claims run through TeamTreasureClaims, whose answer comes later, so the popup rereads
 * the record before it redraws. A record that is loaded in memory can be replaced by any call that
 * rereads it.
 */
#include "game/events/team/team_treasure/team_treasure.hpp"

#include <algorithm>
#include <climits>

#include "base/log.hpp"
#include "base/parse.hpp"
#include "base/run_end.hpp"
#include "base/strings.hpp"
#include "engine/text/text.hpp"
#include "engine/text/translation.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/scroll_view.hpp"
#include "game/core/db_keys.hpp"
#include "game/core/debug_file.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/my_db.hpp"
#include "game/core/team_keys.hpp"
#include "game/events/framework/event_store.hpp"
#include "game/events/framework/schedule/event_timer.hpp"
#include "game/events/team/common/member_list.hpp"
#include "game/events/team/common/team_chest.hpp"
#include "game/events/team/common/team_members.hpp"
#include "game/events/team/team_treasure/paid_claims.hpp"
#include "game/events/team/team_treasure/start_check.hpp"
#include "game/teams/data/live/live_records.hpp"
#include "game/teams/data/loader/api_handler.hpp"
#include "game/teams/data/team_module.hpp"
#include "game/teams/data/teams/all_teams.hpp"
#include "game/teams/data/teams/current_team.hpp"
#include "game/teams/data/users/all_users.hpp"
#include "game/teams/data/users/current_user.hpp"
#include "game/teams/data/users/user_manager.hpp"
#include "game/ui/popups/in_out_pop.hpp"
#include "game/ui/rewards/common_ui.hpp"
#include "game/ui/toast/toast.hpp"

namespace dm {
namespace {

using namespace Qor_DBKeys;
constexpr auto Key = TeamTreasureEvent;

// Read from the device, so the tests of who owns a stored round need no loaded user record.
std::string StoredUserId() {
    return SPrefs::GetString(UserUniqueIDForDataSave);
}
std::string StoredTeamId() {
    return SPrefs::GetString(TeamChatModuleCommonStringKeys::CurrentUser_TeamID);
}

/// The freshest record of a member: the player's own, or the cache's.
UserRecord Cached(const std::string& id) {
    const UserRecord me = Qor_CurrentUser::User();
    // The test for an empty id keeps it from matching a current user whose own ID is empty. The
    // result can be null, which callers check.
    return !id.empty() && me->ID == id ? me : Qor_AllUsers::GetUserDetail(id);
}

using TeamTreasureClaims::SameRound;

/// Pays in the frame of the call: through the reward chest where it shows, with `onOver` once it is closed.
TeamTreasureClaims::Pay ThroughTheChest(Action onOver) {
    return [onOver = std::move(onOver)](const Rewards& rewards, const Action& store) {
        if (Qor_CommonLevelSceneUIManager::Instance) return TeamEvents::PayShare(rewards, store, onOver);
        // Without the reward screen the claim is stored before the rewards are added, all within
        // this call. `onOver` does not run on this path.
        store();
        for (const RewardDataType& reward : rewards) Qor_MyDB::AddReward(reward.SelectRewardType, reward.Amount);
        Qor_GameDelegates::Raise_OnCoinUpdate();
    };
}

/// The next run claims by its own popup's set-up.
const bool forgets = RunEnd::Forget([] { Qor_SquadTreasureMainPopUp::hasClaimRewardAvailable = false; });

}  // namespace

// The controller

namespace {

// Gives nothing when the round is absent, does not parse, or belongs to another player or team.
// Unlike the popup's HasDataKey it leaves the stored text alone.
std::optional<TeamTreasureUsersClass> StoredRound() {
    if (!SPrefs::HasKey(TeamTreasureDataKey)) return std::nullopt;
    auto record = FromJson<TeamTreasureUsersClass>(SPrefs::GetString(TeamTreasureDataKey));
    if (!record || record->CurrentUserID != StoredUserId() || record->TeamId != StoredTeamId()) return std::nullopt;
    return record;
}

}  // namespace

bool Qor_SquadTreasureController::HasDataKey() {
    return StoredRound().has_value();
}

// Compares the player's own stars with the goals, not the team's score. With 1600 stars and claims
// of true, false, false, the first box is passed over and the second, at 1500, gives true; once
// the second is taken too, 1600 is short of 3000 and the result is false.
bool Qor_SquadTreasureController::CanCollectReward() {
    if (!SPrefs::HasKey(TeamTreasureScore) || !SPrefs::HasKey(TeamChatModuleCommonStringKeys::CurrentUser_TeamID))
        return false;
    const auto round = StoredRound();
    if (!round) return false;
    const int stars = Qor_MyDB::GetIntData(TeamTreasureScore);
    const int goals[] = {500, 1500, 3000};
    for (int box = 0; box < 3; ++box) {
        // A claims list shorter than three counts the boxes beyond its end as not taken.
        const bool taken = box < std::ssize(round->claims) && round->claims[box];
        if (stars >= goals[box] && !taken) return true;
    }
    return false;
}

// Works on the stored values and IsOpenOnce alone. A record that the popup has already loaded
// stays in its memory, and the user's record is not updated here.
void Qor_SquadTreasureController::ClearDataKey() {
    SPrefs::DeleteKey(TeamTreasureScore);
    SPrefs::DeleteKey(TeamTreasureDataKey);
    if (Qor_SquadTreasureEventStartCheck::instance) Qor_SquadTreasureEventStartCheck::instance->IsOpenOnce = false;
}

// The popup

Qor_SquadTreasureMainPopUp::Qor_SquadTreasureMainPopUp(Qor_SquadTreasureData data) : data(std::move(data)) {}
// Defined here because the header only declares live::UserQuery, and the unique_ptr to it needs
// the complete type to delete it.
Qor_SquadTreasureMainPopUp::~Qor_SquadTreasureMainPopUp() = default;

void Qor_SquadTreasureMainPopUp::Awake() {
    instance = this;
}

void Qor_SquadTreasureMainPopUp::Start() {
    StartRoutine(ResetWhenReady());
    StartRoutine(SettleAwaitedClaims());
}

Routine Qor_SquadTreasureMainPopUp::SettleAwaitedClaims() {
    // When Settle gives false there is nothing to redraw. Otherwise the record is read again
    // first, so that the boxes are drawn with the claims just stored.
    if (!co_await TeamTreasureClaims::Settle(Sharing(), Paying())) co_return;
    if (HasDataKey() && teamTreasureUsersClass) SetRewardBoxes();
}

std::string Qor_SquadTreasureMainPopUp::PlayerId() const {
    return Qor_CurrentUser::User()->ID;
}

// More than a test: on success it replaces the loaded record with the stored one, so changes in
// memory that were not saved are lost. With no stored key it returns false and leaves the loaded
// record as it was.
bool Qor_SquadTreasureMainPopUp::HasDataKey() {
    if (!SPrefs::HasKey(TeamTreasureDataKey)) return false;
    auto record = FromJson<TeamTreasureUsersClass>(SPrefs::GetString(TeamTreasureDataKey));
    if (!record || record->CurrentUserID != StoredUserId() || record->TeamId != StoredTeamId()) {
        SPrefs::DeleteKey(TeamTreasureDataKey);
        teamTreasureUsersClass.reset();
        return false;
    }
    teamTreasureUsersClass = std::move(record);
    // Keeps the score's date equal to the record's start, which ActivateTeamTreasure later
    // compares with the date on the user's record. A start of 0 is not written.
    const std::string start = std::to_string(teamTreasureUsersClass->StartDate);
    if (teamTreasureUsersClass->StartDate != 0 && SPrefs::GetString(TeamTreasureScore_Date) != start)
        SPrefs::SetString(TeamTreasureScore_Date, start);
    TakeInPaidClaims();
    return true;
}

// Merges by turning flags on, never off: a record with true, false, false and a paid round with
// false, true, false become true, true, false. Rounds that SameRound does not match are skipped.
void Qor_SquadTreasureMainPopUp::TakeInPaidClaims() {
    if (!teamTreasureUsersClass) return;
    std::vector<bool>& claims = teamTreasureUsersClass->claims;
    // A list whose length differs from the number of boxes is cleared first, and then holds just
    // what the paid rounds give back.
    if (claims.size() != data.boxes.size()) claims.assign(data.boxes.size(), false);
    for (const TeamTreasureRoundClaims& round : TeamTreasureClaims::Paid().rounds) {
        if (!SameRound(round.StartDate, teamTreasureUsersClass->StartDate)) continue;
        for (size_t box = 0; box < std::min(round.claims.size(), claims.size()); ++box) {
            if (round.claims[box]) claims[box] = true;
        }
    }
    TeamTreasureClaims::PublishDeviceClaims();
}

// With no record the round counts as running. With one, its start date must pass the event's check
// and the timer must be active too, so a record of an earlier round counts as over even while a
// new round runs.
bool Qor_SquadTreasureMainPopUp::SetTeamTreasureQuote() {
    const bool running = !teamTreasureUsersClass ||
                         (EventStore::CheckEvent_LastupdateTime(Key, DateTime{teamTreasureUsersClass->StartDate}) &&
                             startCheck && startCheck->timeScript->IsEventActiveAndUnlocked());
    // ReachScoreOf, ClosePopup and Claim decide by this flag, so it must be set before members are
    // scored or a claim is closed.
    IsNewRecord = running;
    if (TimerText) TimerText->SetActive(running);
    if (FinishedText) FinishedText->SetActive(!running);
    return running;
}

int Qor_SquadTreasureMainPopUp::ReachScoreOf(const Qor_LBUserDetail& user, int counted) const {
    // While the record's round runs, `counted` is ignored: a member whose update date is outside
    // the current interval has 0 stars, whatever score the user's record holds.
    const int64_t date = user.TeamTreasureScoreUpdateDate;
    if (IsNewRecord) return Qor_AllTeams::IsCurrentInterval(Key, date, false) ? user.TeamTreasureScore : 0;
    // A round that is over keeps what was counted in it: neither a member's stars of the round that runs now nor the
    // reset of her stars after the round take any away.
    const bool laterRound = startCheck && startCheck->timeScript->IsEventActiveAndUnlocked() &&
                            Qor_AllTeams::IsCurrentInterval(Key, date, false);
    // For a finished round with 40 counted, a member who now has 55 dated to it gives 55, and one
    // reset to 0 still gives 40. If the date belongs to a later round or fails the interval check,
    // the 40 stands.
    if (laterRound || !Qor_AllTeams::IsCurrentInterval(Key, date, true)) return counted;
    return std::max(counted, user.TeamTreasureScore);
}

TeamTreasureUser Qor_SquadTreasureMainPopUp::EntryOf(const Qor_LBUserDetail& user) const {
    // The count so far is passed as 0 because the entry is new. The score depends on IsNewRecord,
    // so SetTeamTreasureQuote has to run before this.
    return {.UserID = user.ID,
        .DisplayName = user.DisplayName,
        .Avtar = user.AvtarPic,
        .Frame = user.AvtarFrame,
        .StartScore = 0,
        .ReachScore = ReachScoreOf(user, 0)};
}

void Qor_SquadTreasureMainPopUp::ActivateTeamTreasure() {
    // Without the loaded users and teams a new roster would lack its members, so nothing is
    // started or refreshed until they are there.
    if (!Qor_APIHandler::IsLoadedUsersAndTeams()) return;
    const UserRecord me = Qor_CurrentUser::User();
    if (HasDataKey()) {
        // A missing or unreadable date counts as 0. When it differs from the date on the user's
        // record, that record is brought up to date before the roster is.
        const auto date = ParseLong(SPrefs::GetString(TeamTreasureScore_Date, "0")).value_or(0);
        if (me->TeamTreasureScoreUpdateDate != date) Qor_UserManager::UpdatedUserIfRequire(false);
        SetTeamTreasureQuote();
        return UpdatedMembers();
    }
    // Only a round that runs starts a record: one made after it would count its stars again, with no box taken.
    if (!startCheck || !startCheck->timeScript->IsEventActiveAndUnlocked())
        return TeamTreasureClaims::PublishDeviceClaims();
    // A new round starts the player's stars afresh.
    SPrefs::DeleteKey(TeamTreasureScore);
    // Zeroed before the roster is built, since EntryOf reads the player's stars from this same
    // user record and would otherwise carry old ones into the new round.
    me->TeamTreasureScore = 0;
    Qor_UserManager::UpdatedUserIfRequire(true);
    // The player's own id goes in first, so the roster has the player even if the team's list does
    // not.
    std::vector<std::string> ids{me->ID};
    std::ranges::copy(Qor_AllTeams::GetTeamMembersIds(me->TeamID), std::back_inserter(ids));
    // The start is the moment this record is made, not the schedule's opening. Paid rounds are
    // therefore matched to it through SameRound and not by equal dates.
    teamTreasureUsersClass = TeamTreasureUsersClass{.StartDate = startCheck->timeScript->GetTimeNow().ticks,
        .CurrentUserID = me->ID,
        .TeamId = me->TeamID,
        .claims = std::vector<bool>(data.boxes.size(), false)};
    // Must come after the record exists and before the entries are made: it judges the record's
    // date, and EntryOf uses its verdict.
    SetTeamTreasureQuote();
    for (const std::string& id : ids) {
        if (const UserRecord user = Cached(id)) teamTreasureUsersClass->eventGrpUsers.push_back(EntryOf(*user));
    }
    // The boxes that the player took in this round on another game, or before a sign-out or a leave, stay taken.
    TakeInPaidClaims();
    SPrefs::SetString(TeamTreasureScore_Date, std::to_string(teamTreasureUsersClass->StartDate));
    SaveDataKey();
}

void Qor_SquadTreasureMainPopUp::UpdatedMembers() {
    // An empty roster is left empty too; filling one is the work of ActivateTeamTreasure.
    if (!Qor_APIHandler::IsLoadedUsersAndTeams() || !teamTreasureUsersClass ||
        teamTreasureUsersClass->eventGrpUsers.empty() || IsBlank(StoredTeamId()))
        return;
    const std::vector<std::string> team = Qor_AllTeams::GetTeamMembersIds(StoredTeamId());
    const std::string me = StoredUserId();
    auto& roster = teamTreasureUsersClass->eventGrpUsers;
    // Former teammates go, but the player stays even when the team's list lacks them. With a
    // roster of A, B, C, a team of B and D, and A as the player, C is dropped here and D is added
    // below, which leaves A, B, D.
    std::erase_if(roster, [&](const TeamTreasureUser& user) {
        return user.UserID != me && std::ranges::find(team, user.UserID) == team.end();
    });
    for (const std::string& id : team) {
        if (IsMemberExist(id)) continue;
        // A teammate without a cached record is passed over, and gets another chance at the next
        // refresh.
        if (const UserRecord user = Cached(id)) roster.push_back(EntryOf(*user));
    }
    std::vector<std::string> seen;
    // Drops repeated members and keeps the first entry of each. `seen` is captured by reference
    // because the algorithm may copy the predicate, and the copies have to share one list.
    std::erase_if(roster, [&](const TeamTreasureUser& user) {
        if (std::ranges::find(seen, user.UserID) != seen.end()) return true;
        seen.push_back(user.UserID);
        return false;
    });
    // The stars refreshed with the roster are stored too, changed or not.
    SaveDataKey();
}

bool Qor_SquadTreasureMainPopUp::IsMemberExist(std::string_view userId) const {
    return GetIndexOfTeamtreasureUser(userId) >= 0;
}

int Qor_SquadTreasureMainPopUp::GetIndexOfTeamtreasureUser(std::string_view userId) const {
    if (!teamTreasureUsersClass) return -1;
    const auto& roster = teamTreasureUsersClass->eventGrpUsers;
    const auto found = std::ranges::find(roster, userId, &TeamTreasureUser::UserID);
    return found == roster.end() ? -1 : static_cast<int>(found - roster.begin());
}

void Qor_SquadTreasureMainPopUp::SetTeamTreasureUsers() {
    if (!teamTreasureUsersClass) return;
    // Without the cloud records the members are still drawn, with the stars last counted.
    if (Qor_APIHandler::IsLoadedUsersAndTeams()) {
        for (TeamTreasureUser& entry : teamTreasureUsersClass->eventGrpUsers) {
            const UserRecord user = Cached(entry.UserID);
            // A member who has no record now keeps the name, picture and stars of the stored
            // entry.
            if (!user) continue;
            entry.DisplayName = user->DisplayName;
            entry.Avtar = user->AvtarPic;
            entry.Frame = user->AvtarFrame;
            // The old count goes in as `counted`, so that a finished round does not lose stars
            // already counted.
            entry.ReachScore = ReachScoreOf(*user, entry.ReachScore);
            // A start above the member's present stars is moved to one below them: a start of 10
            // with 4 stars becomes 3. The inner bound keeps the subtraction from overflowing at
            // the smallest int.
            if (user->TeamTreasureScore < entry.StartScore)
                entry.StartScore = std::max(user->TeamTreasureScore, INT_MIN + 1) - 1;
        }
    }
    DrawMembers();
}

std::vector<TeamTreasureUser> Qor_SquadTreasureMainPopUp::GetSortedParticipantDatas() const {
    if (!teamTreasureUsersClass) return {};
    // Sorts a copy, so the roster itself keeps its order. That order is what settles ties.
    std::vector<TeamTreasureUser> ranked = teamTreasureUsersClass->eventGrpUsers;
    std::ranges::stable_sort(ranked, std::greater(), &TeamTreasureUser::Contribution);
    return ranked;
}

int Qor_SquadTreasureMainPopUp::GetRank(std::string_view userId) const {
    const auto ranked = GetSortedParticipantDatas();
    const auto found = std::ranges::find(ranked, userId, &TeamTreasureUser::UserID);
    return found == ranked.end() ? -1 : static_cast<int>(found - ranked.begin());
}

void Qor_SquadTreasureMainPopUp::SetUsersRank() {
    if (!teamTreasureUsersClass) return;
    // Rank is stored from 1 while GetRank counts from 0. Contributions must be refreshed before
    // this, or the places follow the old stars.
    for (TeamTreasureUser& entry : teamTreasureUsersClass->eventGrpUsers) entry.Rank = GetRank(entry.UserID) + 1;
    // If the player is not in the roster, YourRank keeps its earlier value.
    if (const int rank = GetRank(StoredUserId()); rank >= 0) YourRank = rank + 1;
}

int Qor_SquadTreasureMainPopUp::GetTeamScore() const {
    if (!teamTreasureUsersClass || data.boxes.empty()) return 0;
    int64_t score = 0;
    // Summed in 64 bits and then capped at the last box's goal, so a large team cannot overflow
    // the int. With a last goal of 3000, members with 1800 and 1500 give 3000, not 3300. This
    // relies on the last box having the highest goal.
    for (const TeamTreasureUser& entry : teamTreasureUsersClass->eventGrpUsers) score += entry.Contribution();
    return static_cast<int>(std::min<int64_t>(score, data.boxes.back().GoalScore));
}

void Qor_SquadTreasureMainPopUp::SaveDataKey() const {
    if (!teamTreasureUsersClass) return;
    const std::string text = ToJson(*teamTreasureUsersClass);
    // Writes only when the text has changed, so callers may save freely after each refresh.
    if (SPrefs::GetString(TeamTreasureDataKey) != text) SPrefs::SetString(TeamTreasureDataKey, text);
}

// Leaves the popup without a record. Code that runs after it must test teamTreasureUsersClass
// before use, as Claim does before it sets the boxes.
void Qor_SquadTreasureMainPopUp::ClearDataKey() {
    SPrefs::DeleteKey(TeamTreasureScore);
    SPrefs::DeleteKey(TeamTreasureDataKey);
    teamTreasureUsersClass.reset();
    IsNewRecord = true;
    if (startCheck) startCheck->IsOpenOnce = false;
    DrawBoxes();
    // Zeroed before the update that follows, so that the update finds no stars of the finished
    // round.
    Qor_CurrentUser::User()->TeamTreasureScore = 0;
    Qor_UserManager::UpdatedUserIfRequire(true);
}

void Qor_SquadTreasureMainPopUp::NewSetUp() {
    ActivateTeamTreasure();
    ShowTeamScore();
}

// The order matters: places need the refreshed stars, the boxes need the team's score, and setting
// the boxes may resize the claims, so the save follows. The claim flag is read last, from the
// finished state.
void Qor_SquadTreasureMainPopUp::ShowTeamScore() {
    SetTeamTreasureUsers();
    SetUsersRank();
    SetRewardBoxes();
    SaveDataKey();
    hasClaimRewardAvailable = HasClaimAvailable(PlayerId());
}

Routine Qor_SquadTreasureMainPopUp::ResetWhenReady() {
    while (!startCheck || !startCheck->timeScript || !startCheck->timeScript->IsSet) co_await NextFrame();
    // Waited for because this call uses startCheck and its timer without testing them.
    EndOfEventReset();
}

void Qor_SquadTreasureMainPopUp::EndOfEventReset() {
    const auto& timer = *startCheck->timeScript;
    // The mark for the open round needs an active, unlocked event, a connection and a signed-in
    // player. It is separate from the reset below, which is for a round that is over.
    if (timer.IsEventActiveAndUnlocked() && !Qor_InternetConnection::IsInternetOff() && Qor_GameUtilities::IsLoggedIn())
        EventStore::CheckIsOpenOnce(Key);
    if (timer.IsEventIsActive || Qor_MyDB::GetIntData(TeamTreasureScore) <= 0) return;
    // The stars of a round that is over still count for the boxes that the player has yet to take.
    if (HasDataKey()) {
        SetTeamTreasureQuote();
        // The count must be raised before the claim test, or stars won since the popup last showed
        // could be missed and then wiped below. The raised count stays in memory.
        CountOwnStars();
        if (HasClaimAvailable(StoredUserId())) return;
    }
    Qor_MyDB::SETDATA(TeamTreasureScore, 0);
    Qor_UserManager::UpdatedUserIfRequire(true);
}

// The boxes

bool Qor_SquadTreasureMainPopUp::Claimed(int box) const {
    // Needs a loaded record, as it reads it unchecked; callers make sure of that first. A box
    // beyond the end of the list counts as not taken.
    const auto& claims = teamTreasureUsersClass->claims;
    return box < std::ssize(claims) && claims[box];
}

bool Qor_SquadTreasureMainPopUp::CanUserClaimReward(std::string_view userId) const {
    if (!teamTreasureUsersClass) return false;
    return std::ranges::any_of(teamTreasureUsersClass->eventGrpUsers, [&](const TeamTreasureUser& user) {
        // Judged by the member's own contribution, not the team's score. Somebody outside the
        // roster never qualifies.
        return user.UserID == userId && user.Contribution() >= data.minRequiredLevelForGettingReward;
    });
}

bool Qor_SquadTreasureMainPopUp::HasClaimAvailable(std::string_view userId) const {
    if (!CanUserClaimReward(userId)) return false;
    // Both tests must hold: enough stars of the member's own, and a team score at the box's goal.
    // With goals of 500 and 1500, a score of 700 and the first box taken, nothing is available.
    const int score = GetTeamScore();
    for (int box = 0; box < std::ssize(data.boxes); ++box) {
        if (data.boxes[box].GoalScore <= score && !Claimed(box)) return true;
    }
    return false;
}

void Qor_SquadTreasureMainPopUp::CountOwnStars() {
    // The roster was last counted when the popup showed; the player's own stars since then are the device's.
    const int index = GetIndexOfTeamtreasureUser(StoredUserId());
    // A player outside the roster has no entry to raise.
    if (index < 0) return;
    int& reach = teamTreasureUsersClass->eventGrpUsers[index].ReachScore;
    // Only ever raises the count, so a device value that is lower or already reset takes nothing
    // away.
    reach = std::max(reach, Qor_MyDB::GetIntData(TeamTreasureScore));
}

// Besides answering, it reloads the record, counts the device's stars into it and sets the timer's
// HasClaimAvailable. OpenPopup uses it to decide whether a finished round still opens.
bool Qor_SquadTreasureMainPopUp::HasNewsFeedClaim() {
    const bool stored = HasDataKey();
    if (stored) CountOwnStars();
    const bool claim = stored && HasClaimAvailable(StoredUserId());
    if (startCheck) startCheck->timeScript->HasClaimAvailable = claim;
    return claim;
}

void Qor_SquadTreasureMainPopUp::SetRewardBoxes() {
    TeamTrmScore = GetTeamScore();
    if (teamTreasureUsersClass && teamTreasureUsersClass->claims.size() != data.boxes.size())
        teamTreasureUsersClass->claims.assign(data.boxes.size(), false);
    // All boxes start locked; the loop opens those that qualify.
    boxes.assign(data.boxes.size(), {});
    // Taken from the user's record, not from the roster entry. A player short of the minimum sees
    // the boxes locked even when the team has reached their goals.
    const bool qualified = Qor_CurrentUser::User()->TeamTreasureScore >= data.minRequiredLevelForGettingReward;
    for (int box = 0; box < std::ssize(data.boxes); ++box) {
        if (TeamTrmScore < data.boxes[box].GoalScore || !qualified || !teamTreasureUsersClass) continue;
        boxes[box] = {.isUnlocked = true, .isClaimed = Claimed(box)};
    }
    DrawBoxes();
}

TeamTreasureClaims::ShareOf Qor_SquadTreasureMainPopUp::Sharing() {
    return [this](int64_t startDate, int box) {
        // A number from 0 is a box, and one past the last box pays nothing. A negative number
        // falls through to the place.
        if (box >= 0) return box < std::ssize(data.boxes) ? data.boxes[box].DividedRewardsOfChest() : Rewards{};
        // The place, of the round that the device keeps.
        if (!HasDataKey() || teamTreasureUsersClass->StartDate != startDate) return Rewards{};
        const int rank = GetRank(StoredUserId());
        // A place beyond the listed rank rewards, or a player missing from the roster, pays
        // nothing.
        return rank >= 0 && rank < std::ssize(data.rankRewards) ? Rewards{data.rankRewards[rank]} : Rewards{};
    };
}

TeamTreasureClaims::Pay Qor_SquadTreasureMainPopUp::Paying() {
    return [this, self = Id()](const Rewards& rewards, const Action& store) {
        // The store keeps the boxes taken in the round that the device keeps, which the popup reads again. The popup
        // may have gone with its scene by the time the answer pays: only its id is read then.
        ThroughTheChest([this, self] {
            if (self.IsAlive()) DrawBoxes();
        })(rewards, [this, self, store] {
            // Stored first, because the reread after it can only pick up a claim that is already
            // kept.
            store();
            if (self.IsAlive()) HasDataKey();
        });
    };
}

// Marks a box in the record and saves it, but pays nothing. The mark is made only when the player
// is in the roster.
void Qor_SquadTreasureMainPopUp::OnClaimed(int claimNo) {
    if (!teamTreasureUsersClass || claimNo < 0 || claimNo >= std::ssize(teamTreasureUsersClass->claims)) return;
    if (IsMemberExist(StoredUserId())) teamTreasureUsersClass->claims[claimNo] = true;
    SaveDataKey();
}

void Qor_SquadTreasureMainPopUp::Claim(std::vector<std::pair<int, Rewards>> shares, bool closing) {
    // The numbers are copied out before the shares are moved into Take, since the answer needs
    // them to release the boxes.
    const std::vector<int> sent = [&] {
        std::vector<int> boxes;
        for (const auto& [box, rewards] : shares) boxes.push_back(box);
        return boxes;
    }();
    // Held until the answer comes, so that neither another tap nor closing the popup sends the
    // same box again.
    claiming_.insert(sent.begin(), sent.end());
    // Needs a loaded record for its start date.
    const auto answer = TeamTreasureClaims::Take(teamTreasureUsersClass->StartDate, std::move(shares), Paying());
    answer.Then(*this, [this, sent, closing](const Task<TeamTreasureClaims::Answer>& done) {
        // Released whatever the answer was, so a claim that failed can be tried again.
        for (const int box : sent) claiming_.erase(box);
        const TeamTreasureClaims::Answer& heard = done.Result();
        if (heard.refused)
            Qor_ToastMessageController::ShowToastMessage("Something Went Wrong ! Please Try Again Later !");
        else if (!heard.heard)
            Qor_ToastMessageController::ShowToastMessage("Please connect to internet to claim reward!");
        if (!heard.lost.empty())
            LogInfo("Another game of the player's took {} of the team treasure's boxes", heard.lost.size());
        // Brings in what the answer stored, before the boxes are worked out again.
        HasDataKey();
        // An unheard answer leaves the record in place, so its boxes can still be claimed later. A
        // running round also keeps its record.
        if (closing && heard.heard && !IsNewRecord) ClearDataKey();
        // Works the boxes out from the record again, which undoes the early taken mark of OpenBox
        // if the claim was not kept.
        if (teamTreasureUsersClass) SetRewardBoxes();
        DrawBoxes();
    });
}

void Qor_SquadTreasureMainPopUp::OpenBox(int boxNumber) {
    const int box = boxNumber - 1;
    // Both lists are checked, as `boxes` stays empty until SetRewardBoxes has run.
    if (box < 0 || box >= std::ssize(data.boxes) || box >= std::ssize(boxes)) return;
    // A locked box shows its whole contents, while a claim pays the divided share.
    if (!boxes[box].isUnlocked)
        return RewardTooltip().OnShowPopUpInformation(
            {.rewards = data.boxes[box].ContainsRewards}, boxMarks[box]->GetNode());
    if (boxes[box].isClaimed) return;
    // Another game of the player's may have taken it since the boxes were drawn.
    TakeInPaidClaims();
    if (teamTreasureUsersClass && Claimed(box)) {
        boxes[box].isClaimed = true;
        return DrawBoxes();
    }
    if (!CanUserClaimReward(PlayerId()))
        return Qor_ToastMessageController::ShowToastMessage(
            Translate("Alteast gether {0} star to collect reward.", data.minRequiredLevelForGettingReward));
    // Comes after the test for taken boxes and before the early mark, so a box whose claim is
    // still running is not sent twice.
    if (claiming_.contains(box)) return;
    // Shown taken while the player's record decides which of her games takes it.
    boxes[box].isClaimed = true;
    DrawBoxes();
    Claim({{box, data.boxes[box].DividedRewardsOfChest()}}, false);
}

void Qor_SquadTreasureMainPopUp::ClosePopup() {
    // Merged first, so that boxes already paid on another game are not sent again.
    TakeInPaidClaims();
    std::vector<std::pair<int, Rewards>> shares;
    const int score = GetTeamScore();
    const std::string me = StoredUserId();
    const bool qualified = CanUserClaimReward(me);
    for (int box = 0; teamTreasureUsersClass && qualified && box < std::ssize(data.boxes); ++box) {
        // With goals of 500, 1500 and 3000, a score of 1600 and the first box taken, only the
        // second is added. Boxes whose claim still runs are left to that claim.
        if (data.boxes[box].GoalScore > score || Claimed(box) || claiming_.contains(box)) continue;
        shares.emplace_back(box, data.boxes[box].DividedRewardsOfChest());
    }
    const bool running = IsNewRecord;
    // After the round the place pays too, with the boxes, once on all of the player's games.
    constexpr int Place = TeamTreasureRoundClaims::Place;
    // The place is sent only along with at least one box. A non-empty list also proves that the
    // record is loaded, so its start date can be read here.
    if (!running && !shares.empty() && !claiming_.contains(Place) &&
        !TeamTreasureClaims::Taken(teamTreasureUsersClass->StartDate, Place)) {
        const int rank = GetRank(me);
        if (rank >= 0 && rank < std::ssize(data.rankRewards))
            shares.emplace_back(Place, Rewards{data.rankRewards[rank]});
    }
    // Hidden before the claims go out, so closing does not wait for an answer.
    HideMenu();
    if (shares.empty()) {
        // With nothing due after the round the record is dropped, unless a claim still runs, whose
        // answer rereads it.
        if (!running && claiming_.empty()) ClearDataKey();
        return;
    }
    // Once the claims are heard, a round that is over is done with.
    Claim(std::move(shares), true);
}

// The screen

float Qor_SquadTreasureMainPopUp::FillFor(int score, const std::vector<TeamTreasureGiftBoxData>& boxes) {
    // Without boxes, or with a last goal of 0 or less, the bar is empty; this also avoids a
    // division by zero.
    if (boxes.empty() || boxes.back().GoalScore <= 0) return 0;
    const int reached = std::min(score, boxes.back().GoalScore);
    const float fill = static_cast<float>(reached) / static_cast<float>(boxes.back().GoalScore);
    // Any score above 0 shows at least 0.05 of the bar, as long as the next box sits no lower than
    // that.
    float lower = fill == 0 ? 0 : 0.05f, upper = 1;
    for (size_t box = 0; box < boxes.size(); ++box) {
        // Finds the first box not yet reached and holds the fill between the box before it and
        // this one. Say goals of 500, 1500 and 3000 sit at fills 0.3, 0.6 and 1: a score of 750 is
        // 0.25 of the goal, but is raised to 0.3 since the first box is passed.
        if (boxes[box].GoalScore <= reached) continue;
        upper = boxes[box].FillerAmount;
        if (box > 0) lower = boxes[box - 1].FillerAmount;
        break;
    }
    // The inner minimum matters when the first box sits below 0.05, because std::clamp is
    // undefined when its lower bound exceeds the upper.
    return std::clamp(fill, std::min(lower, upper), upper);
}

void Qor_SquadTreasureMainPopUp::DrawBoxes() {
    // Code without the screen, such as a claim's answer, can call this; with no score text nothing
    // is drawn.
    if (!TeamTrmScoreText) return;
    const int goal = data.boxes.empty() ? 0 : data.boxes.back().GoalScore;
    TeamTrmScoreText->SetText(Format("{0}/{1}", TeamTrmScore, goal));
    tween::Fill(RewardFiller, FillFor(TeamTrmScore, data.boxes), 0.5f).Eased(Ease::Linear).Unscaled();
    int claimed = 0;
    for (int box = 0; box < std::ssize(boxMarks) && box < std::ssize(data.boxes); ++box) {
        // A box without a worked-out state is drawn as locked.
        const BoxState state = box < std::ssize(boxes) ? boxes[box] : BoxState{};
        TeamChestMark& mark = *boxMarks[box];
        mark.SetTargetScore(data.boxes[box].GoalScore);
        if (!state.isUnlocked) {
            mark.OnSetOnProgressState();
        } else if (state.isClaimed) {
            mark.OnSetClaimedState();
            ++claimed;
        } else {
            mark.OnSetClaimState();
        }
    }
    // Every box taken: the bar has nothing left to fill.
    const bool over = !data.boxes.empty() && claimed == std::ssize(data.boxes);
    if (EndFillerObject) EndFillerObject->SetActive(over);
    if (FillerObject) FillerObject->SetActive(!over);
}

void Qor_SquadTreasureMainPopUp::SetNotGetingRewardStripAtIndex(int index) {
    if (!members) return;
    const TeamRecord team = Qor_CurrentTeam::Team();
    // With no current team there is no count to compare with, so the strip is placed at `index`.
    const bool below = !team || index != team->Member;
    members->PlaceStrip(below ? index : RankedRows::Strip);
}

void Qor_SquadTreasureMainPopUp::DrawMembers() {
    if (!members || !teamTreasureUsersClass) return;
    std::vector<TeamMemberList::Entry> ranked;
    for (const TeamTreasureUser& entry : GetSortedParticipantDatas()) {
        UserRecord user = Qor_APIHandler::IsLoadedUsersAndTeams() ? Cached(entry.UserID) : nullptr;
        // Members whose record is not at hand are still listed, from the name, picture and stars
        // that the round's entry keeps.
        if (!user) {
            user = std::make_shared<Qor_LBUserDetail>();
            user->ID = entry.UserID;
            user->DisplayName = entry.DisplayName;
            user->AvtarPic = entry.Avtar;
            user->AvtarFrame = entry.Frame;
            user->Country = "US";
            user->TeamTreasureScore = entry.ReachScore;
        }
        ranked.push_back({user, entry.Contribution(), entry.Contribution() >= data.minRequiredLevelForGettingReward});
    }
    members->Show(ranked);
    // The player's place, for the event's other screens; a medal counts only once the player has scored.
    const int rank = GetRank(StoredUserId()) + 1;
    // Fourth and lower are stored as they are; first to third become 0 while the event's score is
    // 0. A player outside the roster has rank 0 here and stores nothing.
    if (rank >= 4) EventStore::SetRank(Key, rank);
    if (rank >= 1 && rank <= 3) EventStore::SetRank(Key, EventStore::GetScore(Key) > 0 ? rank : 0);
}

void Qor_SquadTreasureMainPopUp::OpenPopup() {
    // The popup shows only once it is sure to set itself up: a stopped opening leaves nothing on screen.
    const auto& timer = *startCheck->timeScript;
    // While the round runs, a stored record or an earlier opening through the play button is
    // needed. After it, only a waiting box opens the popup.
    if (timer.IsEventActiveAndUnlocked()) {
        if (!HasDataKey() && !startCheck->IsOpenOnce) return;
        startCheck->timeScript->IsOpenOnceCalled();
    } else if (!HasNewsFeedClaim()) {
        return;
    }
    Detector->SetActive(true);
    // Restarted, so that a second opening does not run beside the first.
    RestartRoutine(open_, Open());
}

Routine Qor_SquadTreasureMainPopUp::Open() {
    co_await Qor_APIHandler::LoadUserAndTeamsIfNotLoaded(true);
    // A claim of an earlier run that heard no answer is settled before the boxes show.
    co_await TeamTreasureClaims::Settle(Sharing(), Paying());
    const UserRecord me = Qor_CurrentUser::User();
    if (IsBlank(me->TeamID)) {
        Qor_ToastMessageController::ShowToastMessage("Please join the team!");
        // Closes through ClosePopup and not HideMenu, so boxes that are due from a loaded record
        // are still claimed.
        co_return ClosePopup();
    }
    // If the team's details are not found, its name, icon and size checks are skipped and the
    // set-up goes on.
    if (const TeamRecord team = Qor_AllTeams::GetTeamDetail(me->TeamID)) {
        Qor_CurrentTeam::UpdateTeam();
        TeamIcon->sprite = TeamModule().TeamIconList[team->TeamIcon];
        TeamNameText->SetPlain(team->TeamName);
        const std::optional<int> members = TeamEvents::MemberCount();
        // An unknown count is told apart from a small one, so a failed lookup is not reported as
        // too few members.
        if (!members) {
            TeamEvents::TellMembersUnknown();
            co_return ClosePopup();
        }
        if (*members < Qor_SquadTreasureData::memberRequirement) {
            Qor_ToastMessageController::ShowToastMessage("Atleast 5 Members in your team to start this Event!");
            co_return ClosePopup();
        }
    }
    // Runs after the team checks, so a team found too small does not start a record.
    NewSetUp();
    // A round that ended without a record of it has nothing to show.
    if (!teamTreasureUsersClass && !startCheck->timeScript->IsEventActiveAndUnlocked()) co_return HideMenu();
    // Started after the set-up, since a change in the team refreshes the record made there.
    FollowTeam(me->TeamID);
    // The list comes back to its top, where the best of the team are.
    co_await Seconds(0.1f);
    if (const Ref<ScrollView> scroll = members ? members->scroll : Ref<ScrollView>()) {
        co_await tween::Value(*this, scroll->Offset(), 0, 0.5f, [scroll](float offset) {
            // The list may go while the tween runs, so it is tested at each step.
            if (scroll) scroll->JumpTo(offset);
        }).Eased(Ease::Linear);
    }
}

void Qor_SquadTreasureMainPopUp::HideMenu() {
    // Dropping the query ends the following of the team. Nothing is claimed here; that is the work
    // of ClosePopup.
    team_.reset();
    if (Detector) Detector->SetActive(false);
}

void Qor_SquadTreasureMainPopUp::FollowTeam(const std::string& teamId) {
    // Replaces the query of an earlier opening, so one team is followed at a time.
    team_ = std::make_unique<live::UserQuery>(live::MembersOf(teamId));
    // Read once before listening, for the same reason as in OnTeamChanged.
    team_->Count();
    team_->changed.Add(*this, &Qor_SquadTreasureMainPopUp::OnTeamChanged);
}

void Qor_SquadTreasureMainPopUp::OnTeamChanged() {
    // Read, so that the next change is heard too.
    team_->Count();
    // Changes that arrive without a record or with the popup hidden are ignored.
    if (!teamTreasureUsersClass || !Detector->GetNode().IsActiveSelf()) return;
    // The roster is brought in line first, so that the score counts new members and leaves out
    // those who left.
    UpdatedMembers();
    ShowTeamScore();
}

// Adds 50 stars to the device's count, and stops adding once the team's score is at the last goal.
// The user's record is updated before the set-up, because the roster takes the player's stars from
// there.
void Qor_SquadTreasureMainPopUp::TestAdd10Score() {
    if (!HasDataKey()) return;
    if (SPrefs::HasKey(TeamChatModuleCommonStringKeys::CurrentUser_TeamID) &&
        GetTeamScore() < data.boxes.back().GoalScore)
        Qor_MyDB::SETDATA(TeamTreasureScore, Qor_MyDB::GetIntData(TeamTreasureScore) + 50);
    Qor_UserManager::UpdatedUserIfRequire(true);
    NewSetUp();
    Qor_DebugFile::DebugNormalMsg("TestAdd100Score: " + std::to_string(Qor_MyDB::GetIntData(TeamTreasureScore)));
}

}  // namespace dm
