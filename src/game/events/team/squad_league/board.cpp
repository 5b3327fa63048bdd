/*
 * Runs the squad league's board, its info popup and its hint popup. Opening the board loads users
 * and teams, checks connection and sign-in, settles earlier claims, and then leads to the board or
 * to the info popup. The board copies the league manager's ranking into two lists, and while the
 * league runs it follows the players' records to refresh them. Closing it hides a running league;
 * after the league it pays a waiting claim or clears the stored data. The routines share static
 * flags and the manager's IsNewRecord, so the order of their steps matters.
 */
#include "game/events/team/squad_league/board.hpp"

#include <utility>

#include "base/random.hpp"
#include "base/run_end.hpp"
#include "base/strings.hpp"
#include "engine/scene/time.hpp"
#include "engine/text/text.hpp"
#include "engine/text/translation.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/scroll_view.hpp"
#include "game/core/check_staff.hpp"
#include "game/core/db_keys.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/my_db.hpp"
#include "game/core/online_texts.hpp"
#include "game/core/prefs.hpp"
#include "game/core/team_keys.hpp"
#include "game/events/framework/views/hint_view.hpp"
#include "game/events/team/common/member_list.hpp"
#include "game/events/team/common/team_chest.hpp"
#include "game/events/team/squad_league/league_hooks.hpp"
#include "game/events/team/squad_league/squad_league.hpp"
#include "game/home/panels/notices.hpp"
#include "game/social/profile/about_user_card.hpp"
#include "game/teams/data/live/live_records.hpp"
#include "game/teams/data/loader/api_handler.hpp"
#include "game/teams/data/team_module.hpp"
#include "game/teams/data/teams/all_teams.hpp"
#include "game/teams/data/users/all_users.hpp"
#include "game/teams/data/users/current_user.hpp"
#include "game/teams/data/users/team_users.hpp"
#include "game/teams/data/users/user_manager.hpp"
#include "game/teams/ui/community/community_hub.hpp"
#include "game/teams/ui/join/find_team.hpp"
#include "game/ui/hooks.hpp"
#include "game/ui/kit/kit.hpp"
#include "game/ui/kit/live_list.hpp"
#include "game/ui/popups/in_out_pop.hpp"
#include "game/ui/sprite_collection.hpp"
#include "game/ui/toast/toast.hpp"

namespace dm {
namespace {

using Board = Qor_SquadLeague_PlayAreaPopupController;
using Info = Qor_SquadLeague_InfoPopupController;
using League = Qor_SquadLeagueManager;

// Dereferences the instance unchecked, so a caller must know that the manager exists; code that
// may run without it tests League::Instance first.
League& TheLeague() {
    return *League::Instance;
}

// Comes from the stored prefs, so it can be asked for without a loaded user record.
std::string PlayerId() {
    return SPrefs::GetString(Qor_DBKeys::UserUniqueIDForDataSave);
}

/// Of the first of the schedule's countdowns.
std::string ScheduleTime() {
    const auto timer = SquadLeagueTimer();
    return timer && !timer->TimerTextAr.empty() && timer->TimerTextAr.front() ? timer->TimerTextAr.front()->GetText()
                                                                              : std::string();
}

bool HasTeam() {
    // The loaded check must stand first, as the user record is dereferenced right after it.
    return Qor_CurrentUser::IsCurrentUserLoaded() && !Qor_CurrentUser::User()->TeamID.empty();
}

/// The next run shows the league's info popup before its board again, and claims by its own board's set-up.
const bool forgets = RunEnd::Forget([] {
    Info::IsOpenOnce = false;
    Board::hasClaimRewardAvailable = false;
});

}  // namespace

void Qor_SquadLeague_TeamDetails::SetData(TeamRecord team, int place, int score) {
    teamDetail = std::move(team);
    // Places count from 1 and the index from 0: place 3 is index 2.
    index = place - 1;
    const bool mine = Qor_GameUtilities::IsLoggedIn() &&
                      teamDetail->TeamID == SPrefs::GetString(TeamChatModuleCommonStringKeys::CurrentUser_TeamID);
    row->Show(place, teamDetail->TeamName, score, mine);
    // A rival's badge number comes from its cloud record: one out of range shows the first badge.
    row->picture->sprite = TeamModule().TeamIconList[teamDetail->TeamIcon];
    row->frame->SetActive(false);
    SetReward(place);
    GetNode().SetActive(true);
}

void Qor_SquadLeague_TeamDetails::SetReward(int place) {
    const auto reward = TheLeague().TeamReward(place);
    RewardAmountImg->GetNode().SetActive(reward.has_value());
    if (!reward) return;
    RewardAmountImg->sprite = Qor_SpriteCollection::GetRewardSpirteForCollection(reward->SelectRewardType);
    RewardAmountText->SetText(reward->AmountString());
}

void Qor_SquadLeague_LBUserDetails::SetData(UserRecord user) {
    userdetail = std::move(user);
    // Must follow the assignment above, since SetReward reads the score from userdetail.
    SetReward();
}

void Qor_SquadLeague_LBUserDetails::SetReward() {
    const League& league = TheLeague();
    const bool earns = userdetail->TeamTournamentScore >= league.data.RequiredScore;
    RewardParent->SetActive(earns);
    // Every member who earns one shares the same reward, that of the own team's place.
    const auto share = earns ? league.MemberShare(league.GetMyTeamRank()) : std::nullopt;
    RewardAmountImg->GetNode().SetActive(share.has_value());
    if (!share) return;
    RewardAmountImg->sprite = Qor_SpriteCollection::GetRewardSpirteForCollection(share->SelectRewardType);
    RewardAmountText->SetText(share->AmountString());
}

// The card asks for the board again as it shows, and closes the board as it hides, as any closing of the board
// does: while the league runs it only hides, and after the league it pays the claim or ends the league.
void Qor_SquadLeague_LBUserDetails::AboutClick() {
    if (!userdetail) return;
    const auto board = Board::instance;
    // With no board to return to, the card opens without the two callbacks.
    if (!board) return OpenAboutUser(userdetail);
    OpenAboutUser(userdetail, Call(*board, &Board::OpenPopup), Call(*board, &Board::ClosePopup));
}

void Qor_SquadLeague_TeamDetails::RewardImgClick() {
    Qor_ToastMessageController::ShowToastMessage(
        Translate("Reward will be devided by") + std::to_string(TheLeague().data.ShareDivisor));
}

Board::Qor_SquadLeague_PlayAreaPopupController() = default;
Board::~Qor_SquadLeague_PlayAreaPopupController() = default;

void Board::Start() {
    tabs->onSelected.Add(*this, &Board::ShowTab);
    IsPopupActive = false;
    for (const auto& text : TimerTextAr) {
        if (const auto timer = SquadLeagueTimer()) timer->AddTimerText(text);
    }
    const bool tester = CheckStaff_STORE::IsTester();
    AddScoreTestBtn->SetActive(tester);
    ClearDtaTestBtn->SetActive(tester);
    // Keeps the test ending to testers: for anyone else the flag is cleared as the board starts.
    if (!tester && League::Instance) League::Instance->IsTestFinished = false;
}

// Restarting replaces an opening that is still under way, so two of them never fill the board at
// once. Hide stops the same routine.
void Board::OpenPopup() {
    RestartRoutine(open_, WaitForLoad());
}

// Each check that fails ends the opening with its own popup or prompt, or silently when there is
// no timer. The settling of claims waits until connection and sign-in are known to be there, and
// comes before either branch looks for a claim.
Routine Board::WaitForLoad() {
    co_await Qor_APIHandler::LoadUserAndTeamsIfNotLoaded(isloadedFirstTime);
    isloadedFirstTime = false;
    const auto timer = SquadLeagueTimer();
    if (!timer) co_return;
    if (Qor_InternetConnection::IsInternetOff()) {
        if (const auto popup = Qor_InternetConnectionPopUpUI::Instance) popup->OnOpenPopup();
        co_return;
    }
    if (!Qor_GameUtilities::IsLoggedIn()) {
        ui_hooks::signInWanted();
        co_return;
    }
    // A claim whose answer a stopped run lost is paid, or taken as another game's, before the board offers it again.
    co_await League::SettleClaims();
    const auto info = Info::instance;
    // With the league over or still locked, a claim is the one thing that opens the board;
    // otherwise the info popup shows as finished.
    if (!timer->IsEventActiveAndUnlocked()) {
        if (!HasNewsFeedClaim()) {
            if (info) info->OpenInfoPopup(false);
            co_return;
        }
        timer->IsOpenOnceCalled();
        co_await OpenRoutine();
        co_return;
    }
    timer->IsOpenOnceCalled();
    // A player without stored league data sees the info popup first. It sets IsOpenOnce, so when
    // its button calls OpenPopup again this test lets her through to the board.
    if (!HasTeam() || (!League::HasDataKey() && !Info::IsOpenOnce)) {
        if (info) info->OpenInfoPopup(true);
        co_return;
    }
    co_await OpenRoutine();
}

bool Board::HasNewsFeedClaim() {
    League& league = TheLeague();
    // After a restart nothing is held yet: the stored snapshot decides.
    const bool claim = league.LoadStoredIfNeeded() && league.HasClaimAvailable(PlayerId());
    if (const auto timer = SquadLeagueTimer()) timer->HasClaimAvailable = claim;
    SetTeamTournamentQuote(league.IsNewRecord);
    return claim;
}

// The board becomes active only after NewSetUp, so a ClosePopup that comes during the set-up does
// nothing.
Routine Board::OpenRoutine() {
    co_await NewSetUp();
    IsPopupActive = true;
    FollowPlayers();
    SelectTab(0);
    ShowMenu();
    // The lists show their new rows in a later frame, so the glide to the top waits for them.
    co_await RealSeconds(0.3f);
    RefreshScroll();
}

// Follows the players of the league's teams while the league runs, and drops the query otherwise.
// It may be called after each refresh, since an unchanged set of teams keeps the query it has.
void Board::FollowPlayers() {
    const League& league = TheLeague();
    if (!league.IsNewRecord || !league.teamTournamentUsersClass || !league.teamTournamentUsersClass->eventGrpTeams)
        return players_.reset();
    std::vector<std::string> teams;
    for (const TeamTournamentTeam& team : *league.teamTournamentUsersClass->eventGrpTeams) teams.push_back(team.TeamID);
    // The filter's binary search needs sorted ids. Sorting also makes the comparison below blind
    // to rank: teams that merely swap places do not cause a new query.
    std::ranges::sort(teams);
    if (players_ && teams == followedTeams_) return;
    followedTeams_ = teams;
    // Players' records alone: a team's total, which a board writes back to the team's record, follows its members',
    // and two games that reckon a total differently would write it back and forth while both boards were open.
    players_ = std::make_unique<live::UserQuery>(live::UserFilter{.where = [teams](const Qor_LBUserDetail& user) {
        return !user.TeamID.empty() && std::ranges::binary_search(teams, user.TeamID);
    }});
    players_->changed.Add(*this, &Board::OnPlayersChanged);
    playersChanged_ = false;
    // Read, so that the next change is heard.
    players_->Count();
}

// A burst of changes costs one pass, in the frame after them, and an open board is reckoned again at most once a
// second, however often its players' records change.
void Board::LateUpdate() {
    // The flag stays set while the wait runs, so a change is put off and not lost: after a refresh
    // at second 10, one heard at 10.3 is shown at 11.
    if (!playersChanged_ || !players_ || Time::RealNow() < nextRefresh_) return;
    playersChanged_ = false;
    nextRefresh_ = Time::RealNow() + RefreshSeconds;
    // Read before the checks below, so that later changes are heard even when this one is passed
    // over.
    players_->Count();
    League& league = TheLeague();
    if (!IsPopupActive || !league.IsNewRecord || !Qor_APIHandler::IsLoadedUsersAndTeams()) return;
    // The manager reckons members and teams first; the lists and the rank then read its result,
    // and last the query is matched to the teams it now holds.
    league.UpdatedMembersAndTeams();
    SetTeamTournamentUsers();
    SetTeamTournamentTeams();
    SetRank();
    FollowPlayers();
}

void Board::RefreshScroll() {
    for (const Ref<ScrollView>& list : {TeamScrollView, MemberScrollView}) {
        if (list) list->GlideTo(0);
    }
}

// Fills the board from the manager's data, both when it opens and after a test score. The lists
// and the rank come first, then the check for the league's end, on which the claim, the timer and
// the button rest.
Routine Board::NewSetUp() {
    League& league = TheLeague();
    league.GenerateOrLoadTeamTournamentData();
    while (!league.isActivateTeamTournamentLoaded) co_await NextFrame();
    co_await RealSeconds(0.1f);
    SetTeamTournamentUsers();
    SetTeamTournamentTeams();
    SetRank();
    league.CheckIsNewRecord();
    hasClaimRewardAvailable = league.HasClaimAvailable(Qor_CurrentUser::User()->ID);
    SetTeamTournamentQuote(league.IsNewRecord);
    // The button stands only once the league is over. It then shows even with nothing to claim, as
    // the way to end the league.
    ClaimButtonShow(!league.IsNewRecord);
    // The two words stand as they are in every language.
    ClaimText->SetText(hasClaimRewardAvailable ? "Claim" : "Continue");
}

void Board::SetRank() {
    League& league = TheLeague();
    if (!league.teamTournamentUsersClass) return;
    league.ArrangeMyTeamUsers();
    // The rank kept here also decides the share in ClaimButtonClick, ClosePopup and PayAndEnd, so
    // it must be set before any of them runs.
    TeamRank = league.GetMyTeamRank();
    SetTeamRanktrophy();
    ShowRankBadge();
}

void Board::ShowRankBadge() {
    if (!rankBadge) return;
    // The badge shows the stored rank, not the one just reckoned, and 0 stands for no badge: the
    // league is not running, or no data is stored.
    const int place = SquadLeagueRuns() && League::HasDataKey() ? League::StoredTeamRank() : 0;
    rankBadge->SetActive(place > 0);
    if (place > 0) RankBadgeText->SetText(Format("{0}", place));
}

void Board::SetTeamRanktrophy() {
    if (SquadLeagueRuns()) TrophyImg->sprite = TrophyWithRank;
    TeamRankText->SetText(Format("{0}", TeamRank));
    const auto reward = TheLeague().TeamReward(TeamRank);
    RewardAmountText->SetText(reward ? reward->AmountString() : "----");
    RewardImg->GetNode().SetActive(reward.has_value());
    if (reward) RewardImg->sprite = Qor_SpriteCollection::GetRewardSpirteForCollection(reward->SelectRewardType);
}

void Board::SetTeamTournamentQuote(bool running) {
    SetTimerText();
    TimerText->SetActive(running);
    FinishedText->SetActive(!running);
}

void Board::SetTimerText() {
    if (!Qor_SquadLeagueStartCheck::instance) return;
    const std::string time = ScheduleTime();
    for (const auto& text : TimerTextAr) text->SetText(time);
}

void Board::ClaimButtonShow(bool shown) {
    // Without the button the block is 176.5 taller and takes up the room that the button would
    // need.
    innerBlock->SetSize(shown ? Vec2{920, 865} : Vec2{920, 1041.5f});
    ButtomButtonParent->SetActive(shown);
    ClaimButton->GetNode().SetActive(shown);
    rewardTab->SetActive(shown);
}

void Board::SetTeamTournamentTeams() {
    const League& league = TheLeague();
    if (!league.teamTournamentUsersClass || !league.teamTournamentUsersClass->eventGrpTeams) return;
    teams_.clear();
    int strip = RankedRows::Strip;
    for (const TeamTournamentTeam& entry : league.GetSortedParticipantTeams()) {
        TeamRecord team = Qor_AllTeams::GetTeamDetail(entry.TeamID);
        // A team that the cache lacks is built from the league's own entry, so that it still has a
        // row to show.
        if (!team) {
            team = std::make_shared<Qor_TeamDetail>();
            team->TeamID = entry.TeamID;
            team->TeamName = entry.TeamName;
            team->Member = entry.Member;
            team->Leader = entry.Leader;
            team->TeamIcon = entry.Qor_TeamBadge;
            team->Country = "USA";
            team->TrmScore = entry.ReachScore;
        }
        // Wide, as a damaged stored start may lie below nothing.
        const int total = static_cast<int>(std::min<int64_t>(entry.Contribution(), std::max(entry.ReachScore, 0)));
        // The strip goes before the first team short of the required score. With 500 required,
        // totals of 900, 600 and 300 put it at index 2; later teams leave it there, as it is no
        // longer negative.
        if (strip < 0 && total < league.data.RequiredScore) strip = static_cast<int>(teams_.size());
        teams_.push_back({std::move(team), total});
    }
    // The identity function reads teams_ when the list asks, so the rows are set only after teams_
    // is full, and teams_ must not shrink without another Set.
    teamRows.Set(static_cast<int>(teams_.size()), strip, [this](int place) { return teams_.at(place).team->TeamID; });
}

void Board::ShowTeam(Node& row, int place) const {
    const ShownTeam& shown = teams_.at(place);
    // The list's places count from 0 and SetData's from 1.
    row.Get<Qor_SquadLeague_TeamDetails>()->SetData(shown.team, place + 1, shown.total);
}

void Board::SetTeamTournamentUsers() {
    const League& league = TheLeague();
    if (!league.teamTournamentUsersClass || !league.teamTournamentUsersClass->eventGrpUsers) return;
    std::vector<TeamMemberList::Entry> entries;
    for (const TeamTournamentUser& member : league.GetSortedParticipantUsers()) {
        UserRecord user = Qor_AllUsers::GetUserDetail(member.UserID);
        // The player's own record replaces the cached one, also when the cache has none for her.
        if (const UserRecord me = Qor_CurrentUser::User(); me->ID == member.UserID) user = me;
        const bool cached = user != nullptr;
        if (!user) {
            user = std::make_shared<Qor_LBUserDetail>();
            user->DisplayName = member.DisplayName;
            user->AvtarPic = member.Avtar;
            user->AvtarFrame = member.Frame;
            user->Country = "UK";
            user->TeamTournamentScore = member.ReachScore;
        }
        const bool counts = league.Counts(user->TeamTournamentScoreUpdatedDate);
        // A member whose record's date does not count shows 0 and has no share. One known only
        // from the league's entry is given a share without the score test, while a cached one
        // needs the required score: with 500 required, 450 has none.
        entries.push_back({.user = user,
            .score = counts ? static_cast<int>(std::min<int64_t>(member.Contribution(), INT32_MAX)) : 0,
            .hasShare = !cached || (counts && user->TeamTournamentScore >= league.data.RequiredScore)});
    }
    UserList->Show(entries);
}

void Board::SelectTab(int tab) {
    tabs->Select(tab);
    // Called directly as well as through onSelected, so the blocks are right whether or not the
    // tabs report a selection.
    ShowTab(tab);
}

void Board::ShowTab(int tab) {
    TeamsBlock->SetActive(tab == 0);
    MembersBlock->SetActive(tab == 1);
}

void Board::ShowMenu() {
    detector->GetNode().SetActive(true);
}

void Board::HideMenu() {
    // A hidden board needs no news of players; the next opening makes the query anew.
    players_.reset();
    detector->GetNode().SetActive(false);
}

// The caller must have checked that MemberShare(TeamRank) holds a value, as it is dereferenced
// below. While a claim runs no second one starts, but a wish to close is remembered: a tap on the
// button followed by a close leaves closing_ true.
void Board::PayAndEnd(bool closing) {
    if (claim_.IsRunning()) {
        closing_ = closing_ || closing;
        return;
    }
    closing_ = closing;
    // Stays off until the answer is a failure or a loss, or until the chest of a won claim is
    // over.
    ClaimButton->SetInteractable(false);
    claim_ = StartRoutine(Claim(TheLeague().ClaimNames(*TheLeague().MemberShare(TeamRank))));
}

Routine Board::Claim(SquadLeagueClaims::Names names) {
    using enum SquadLeagueClaims::Outcome;
    const Ref<Board> self = this;
    // The player's record takes one claim of a league from all her games; the one whose claim it holds pays, in the
    // frame that hears so, with the claim stored first, so that a kill while the chest shows pays nothing twice.
    const auto take = [self](const SquadLeagueClaims::Names& claimed, SquadLeagueClaims::Outcome outcome) {
        hasClaimRewardAvailable = false;
        if (outcome == Lost) return League::StoreClaim(claimed);
        TeamEvents::PayShare(
            {claimed.share}, [claimed] { League::StoreClaim(claimed); },
            [self] {
                // The chest may end after the board is gone, so the reference is tested before
                // use.
                if (!self) return;
                self->ClaimButton->SetInteractable(true);
                TheLeague().IsNewRecord ? self->ClosePopup() : self->ClearDataKey();
            });
    };
    const SquadLeagueClaims::Outcome outcome = co_await SquadLeagueClaims::Send(std::move(names), take);
    // A won claim finishes in the chest's callback, which turns the button on and closes the
    // board; going on here would do so under the chest.
    if (outcome == Won) co_return;
    ClaimButton->SetInteractable(true);
    if (outcome == Unheard || outcome == Refused) {
        // Unheard, it stays awaited and the next opening settles it by what the record holds; refused, nothing was
        // stored and the next opening offers it again. Neither keeps the player on the board.
        Qor_ToastMessageController::ShowToastMessage("Something Went Wrong ! Please Try Again Later !");
        // Hides directly, because ClosePopup would start the claim again while one is still
        // available after the league.
        if (std::exchange(closing_, false)) Hide();
        co_return;
    }
    Qor_ToastMessageController::ShowToastMessage("Already Claimed");
    TheLeague().IsNewRecord ? ClosePopup() : ClearDataKey();
}

void Board::ClaimButtonClick() {
    // With no claim, or no share for this rank, the button is a plain way out.
    if (hasClaimRewardAvailable && TheLeague().MemberShare(TeamRank)) return PayAndEnd(false);
    ClosePopup();
}

// Takes one of three ways: a running league is hidden and its data kept, an ended one with a share
// waiting goes to the claim and leaves the board up until the answer, and any other ended one is
// cleared.
void Board::ClosePopup() {
    if (!IsPopupActive) return;
    if (TheLeague().IsNewRecord) {
        if (const auto timer = SquadLeagueTimer()) {
            timer->IsOpenOnce = true;
            timer->IsOpenOnceCalled();
        }
        return Hide();
    }
    if (hasClaimRewardAvailable && TheLeague().MemberShare(TeamRank)) return PayAndEnd(true);
    ClearDataKey();
}

void Board::Hide() {
    IsPopupActive = false;
    HideMenu();
    open_.Stop();
}

// Calls ClosePopup, which itself calls this for an ended league. The manager must therefore report
// IsNewRecord once its keys are cleared, so that ClosePopup reaches Hide.
void Board::ClearDataKey() {
    TheLeague().ClearDataKeys();
    // Asked again after the clearing, since the badge depends on the stored data.
    ShowRankBadge();
    if (IsPopupActive) ClosePopup();
    // Lets the info popup come before the board again in the next league.
    Info::IsOpenOnce = false;
}

void Board::TestFinishedEvent() {
    TheLeague().IsTestFinished = CheckStaff_STORE::IsTester();
    ClosePopup();
}

void Board::TestAdd10Score() {
    if (!CheckStaff_STORE::IsTester() || !League::HasDataKey()) return;
    // The score goes up by 1000 a tap, and only when a team id is stored; the set-up below runs
    // either way.
    if (SPrefs::HasKey(TeamChatModuleCommonStringKeys::CurrentUser_TeamID))
        SPrefs::SetInt(Qor_DBKeys::TeamTournamentScore, SPrefs::GetInt(Qor_DBKeys::TeamTournamentScore) + 1000);
    Qor_UserManager::UpdatedUserIfRequire(false);
    StartRoutine(NewSetUp());
}

void Info::OpenInfoPopup(bool play) {
    if (Qor_SquadLeagueStartCheck::instance) timerText->SetText(ScheduleTime());
    if (RandomButton) RandomButton->SetActive(!HasTeam());
    if (const auto timer = SquadLeagueTimer()) timer->IsOpenOnceCalled();
    isPlay = play;
    // Marks the popup as seen, which lets WaitForLoad go on to the board.
    IsOpenOnce = true;
    ShowMenu();
    StartText->SetActive(play);
    EndText->SetActive(!play);
    ButtonText->SetTerm(play ? "Play" : "Finished");
}

void Info::ContinueClick(bool isCloseClick) {
    // With a running league and a team, closing and continuing are the same: both open the board
    // half a second later, and isCloseClick is not asked.
    if (isPlay && HasTeam()) {
        Invoke(0.5f, [this] {
            HideMenu();
            IsOpenOnce = true;
            if (const auto board = Board::instance) board->OpenPopup();
        });
        return;
    }
    HideMenu();
    // A member has a team already: only those without one are sent to find one.
    if (isCloseClick || HasTeam()) return;
    Qor_ToastMessageController::ShowToastMessage("Please join the team!");
    Qor_CommunityPopupCotroller::OpenForTeamEvent();
}

void Info::RandomButtonClick() {
    if (Qor_InternetConnection::IsInternetOff()) {
        if (const auto popup = Qor_InternetConnectionPopUpUI::Instance) popup->OnOpenPopup();
        return;
    }
    if (!Qor_GameUtilities::IsLoggedIn()) return Qor_ToastMessageController::ShowToastMessage(online_texts::SignedOut);
    RestartRoutine(load_, LoadAndPropose());
}

Routine Info::LoadAndPropose() {
    co_await Qor_APIHandler::LoadUserAndTeamsIfNotLoaded(isLoadFirstTime);
    // The members of the league's teams are loaded before a team is proposed.
    if (League::Instance) co_await Qor_LoadTeamUsersFromFirebase::LoadUsersOfTeams(TheLeague().GetTeams());
    isLoadFirstTime = false;
    const TeamRecord team = ProposeTeam();
    if (!team) {
        Qor_ToastMessageController::ShowToastMessage("No Team Found");
        co_return;
    }
    HideMenu();
    if (RandomTeamFinder) RandomTeamFinder->JoinClick(team);
}

// Picks among the cached teams that the player's level admits, that have room by their listed
// members, and that are not private. Returns null when none is left.
TeamRecord Info::ProposeTeam() {
    const int level = SPrefs::GetInt(Qor_DBKeys::Level);
    TeamList candidates;
    for (const auto& [id, team] : Qor_AllTeams::Teams) {
        if (!IsBlank(id) && team && team->RequiredLevel <= level &&
            team->ListedCount() < Qor_APIHandler::MaxPlayersCountForTeam &&
            team->TeamType != NameOf(SelectTeamType::Private))
            candidates.push_back(team);
    }
    if (candidates.empty()) return nullptr;
    // Fullest teams first; teams of equal size keep the order they had.
    std::ranges::stable_sort(candidates, std::greater(), &Qor_TeamDetail::ListedCount);
    const int last = static_cast<int>(candidates.size()) - 1;
    // When RandomClick is a multiple of 3 it is itself the index, held to the last one; other
    // clicks draw at random. With 10 teams, clicks 0, 3 and 6 propose those entries and click 12
    // proposes entry 9.
    const int index = RandomClick % 3 == 0 ? std::min(RandomClick, last) : Random().Range(0, last + 1);
    ++RandomClick;
    return candidates[index];
}

void Info::ShowMenu() {
    detector->GetNode().SetActive(true);
}

void Info::HideMenu() {
    detector->GetNode().SetActive(false);
}

void Qor_SquadLeague_HintPopup::ShowMenu() {
    // The object is made active before its opening animation is started on it.
    popOpenCloseAnim->SetActive(true);
    popOpenCloseAnim->OnPlayInAnimation();
}

void Qor_SquadLeague_HintPopup::HideMenu() {
    popOpenCloseAnim->OnPlayOutAnimation();
}

void Qor_SquadLeague_HintPopup::OnDestroy() {
    // Clears the shared reference only if it still points here, so the end of an older popup does
    // not wipe out a newer one.
    if (instance.Get() == this) instance = {};
}

}  // namespace dm
