/*
 * Decides what a tap on the event's home button leads to: a toast, the information popup or the
 * main popup. The check tests connection, level and round, then loads the users before it judges
 * the player's team. The information popup's play button comes back to the check, which this time
 * runs the full team test and tells the player why she cannot enter. Both classes read the sign-in
 * state and the player's team afresh at each step, as either can change while a popup is open.
 */
#include "game/events/team/team_treasure/start_check.hpp"

#include "base/strings.hpp"
#include "engine/text/text.hpp"
#include "engine/text/translation.hpp"
#include "game/backend/firebase_init.hpp"
#include "game/core/db_keys.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/my_db.hpp"
#include "game/core/online_texts.hpp"
#include "game/core/team_keys.hpp"
#include "game/events/framework/event_store.hpp"
#include "game/events/team/common/team_members.hpp"
#include "game/events/team/team_treasure/team_treasure.hpp"
#include "game/teams/data/cloud_access.hpp"
#include "game/teams/data/loader/api_handler.hpp"
#include "game/teams/data/teams/all_teams.hpp"
#include "game/teams/data/teams/current_team.hpp"
#include "game/teams/data/teams/team_manager.hpp"
#include "game/teams/data/users/current_user.hpp"
#include "game/teams/data/users/team_users.hpp"
#include "game/teams/data/users/user_manager.hpp"
#include "game/teams/ui/community/community_hub.hpp"
#include "game/teams/ui/join/find_team.hpp"
#include "game/ui/hooks.hpp"
#include "game/ui/popups/in_out_pop.hpp"
#include "game/ui/toast/toast.hpp"

namespace dm {
namespace {

constexpr auto Key = Qor_DBKeys::TeamTreasureEvent;

void Toast(std::string_view message) {
    Qor_ToastMessageController::ShowToastMessage(message);
}

/// Whether the cloud holds no team `id`: false where it could not be read.
Task<bool> IsTeamGone(std::string id) {
    if (!online::IsAvailable() || !Qor_FirebaseInit::IsFirebaseInitDone()) co_return false;
    const online::Paths::Document document = online::Paths::GetLBTeamData(id);
    // An id that names no document names no stored team either.
    if (!document) co_return true;
    const std::optional<CloudSnapshot> stored =
        co_await online::Read(document, "The player's team could not be read: ");
    // An empty result is a failed read and gives false, so the caller can tell an unknown team
    // from one that is gone.
    co_return stored && !stored->exists;
}

void TooFewToast() {
    Toast(Translate("Your team must have at least {0} members to participate in the Team Treasure!",
        Qor_SquadTreasureData::memberRequirement));
}

}  // namespace

void Qor_SquadTreasureEventStartCheck::Awake() {
    instance = this;
}

bool Qor_SquadTreasureEventStartCheck::IsEventAvailable() {
    return EventStore::IsEventUnlocked(timeScript->EventName());
}

// Runs when the timer initializes the event and again when it finishes. The flag for the stars is
// rewritten only for an unlocked event at a sufficient level and otherwise keeps its last value,
// while the home button is refreshed in either case.
void Qor_SquadTreasureEventStartCheck::StartThisEvent() {
    if (EventStore::IsEventUnlocked(timeScript->EventName()) && CheckIsUnlockedAt()) InitEventUIButton();
    ShowHomeButton();
}

// Copies the timer's state into a static flag. The copy does not follow the timer by itself, so it
// is current only as of the last call.
void Qor_SquadTreasureEventStartCheck::InitEventUIButton() {
    TeamTresureScoreCollect::IsEventActiveAndUnlocked = timeScript->IsEventActiveAndUnlocked();
}

void Qor_SquadTreasureEventStartCheck::ShowHomeButton() {
    if (!timeScript || !timeScript->UnlockedButton) return;
    const bool waiting = mainPopup && mainPopup->HasNewsFeedClaim();
    timeScript->UnlockedButton->SetActive(timeScript->IsEventActiveAndUnlocked() || waiting);
}

// The bound is inclusive: with UnlockedAt at 20, level 20 passes and level 19 does not. An
// unlockedType other than LevelType gives false whatever the level.
bool Qor_SquadTreasureEventStartCheck::CheckIsUnlockedAt() const {
    return timeScript->unlockedType == UnlockedType::LevelType &&
           Qor_MyDB::GetIntData(Qor_DBKeys::Level) >= timeScript->UnlockedAt;
}

void Qor_SquadTreasureEventStartCheck::UnlockedBtnClick() {
    if (Qor_InternetConnection::IsInternetOff()) return Toast(online_texts::Offline);
    if (!CheckIsUnlockedAt())
        return Toast(Translate("Event Unlock At Level") + " " + std::to_string(timeScript->UnlockedAt));
    // After the round the button stays while a box waits, and opens the popup for it.
    if (timeScript->IsEventActiveAndUnlocked() || timeScript->HasClaimAvailable)
        return RestartRoutine(open_, CheckForStartEvent(false));
    Toast(Translate(timeScript->title) + " " +
          Translate(timeScript->timerType == TimerType::Weekly ? " has been finished, Please wait for next week"
                                                               : "has been finished, Please wait for next month."));
}

void Qor_SquadTreasureEventStartCheck::CheckAndOpneMainPopup() {
    if (Qor_InternetConnection::IsInternetOff()) return Toast(online_texts::Offline);
    RestartRoutine(open_, CheckForStartEvent(true));
}

// With `play` true, from the information popup, the team test speaks for itself and only a running
// round opens the main popup. With `play` false, from the home button, nothing is toasted about
// the team: a player who cannot go straight in gets the information popup instead.
Routine Qor_SquadTreasureEventStartCheck::CheckForStartEvent(bool play) {
    // A load that failed is told as any failed service is, and the next tap loads again.
    if (!co_await Qor_APIHandler::LoadAllUser()) {
        TeamEvents::TellMembersUnknown();
        co_return;
    }
    const UserRecord me = Qor_CurrentUser::User();
    if (Qor_GameUtilities::IsLoggedIn() && !IsBlank(me->TeamID) && Qor_AllTeams::GetTeamDetail(me->TeamID))
        Qor_CurrentTeam::UpdateTeam();
    // Read after the load, since the round may end while the load is awaited.
    const bool running = timeScript->IsEventActiveAndUnlocked();
    if (play) {
        if (!co_await Qor_SquadTreasure_InfoPopup::TeamTest()) co_return;
        if (!running) co_return;
        // From here on a tap on the home button during a round skips the information popup, even
        // while HasDataKey is false, as long as CanPlayEvent holds.
        IsOpenOnce = true;
        co_return mainPopup->OpenPopup();
    }
    if (!Qor_GameUtilities::IsLoggedIn()) co_return infoPopup->OpenInfoPopup(false);
    if (running) {
        if (CanPlayEvent() && (HasDataKey() || IsOpenOnce)) co_return mainPopup->OpenPopup();
        co_return infoPopup->OpenInfoPopup(true);
    }
    // After the round a waiting claim still needs a team of sufficient size to open the main
    // popup.
    if (mainPopup->HasNewsFeedClaim() && CanPlayEvent()) co_return mainPopup->OpenPopup();
    infoPopup->OpenInfoPopup(true);
}

// The silent counterpart of TeamTest: it goes by the cached teams alone, awaits nothing and shows
// no toast. A team missing from the cache counts as not playable here, whereas TeamTest would go
// on to read it from the server.
bool Qor_SquadTreasureEventStartCheck::CanPlayEvent() {
    const UserRecord me = Qor_CurrentUser::User();
    if (!Qor_GameUtilities::IsLoggedIn() || IsBlank(me->TeamID) || !Qor_AllTeams::GetTeamDetail(me->TeamID))
        return false;
    Qor_CurrentTeam::UpdateTeam();
    return TeamEvents::HasMembers(Qor_SquadTreasureData::memberRequirement);
}

bool Qor_SquadTreasureEventStartCheck::HasDataKey() {
    return Qor_GameUtilities::IsLoggedIn() && mainPopup && mainPopup->HasDataKey();
}

bool Qor_SquadTreasureEventStartCheck::UnlockedAndActiveEventCondition() {
    return EventStore::IsEventUnlockedAndActive(Key);
}

// Two ways to be true. A rank from 1 to 3 is enough while claim value 4 is not 2: rank 2 with
// value 4 at 0 returns true at once. Otherwise, as with rank 5, one of the claim values 1 to 3
// must equal 1.
bool Qor_SquadTreasureEventStartCheck::UnlockedEventCondition() {
    const int rank = EventStore::GetRank(Key);
    if (rank >= 1 && rank <= 3 && EventStore::GetClaimedValue(Key, 4) != 2) return true;
    for (int claim = 1; claim <= 3; ++claim) {
        if (EventStore::GetClaimedValue(Key, claim) == 1) return true;
    }
    return false;
}

std::string Qor_SquadTreasureEventStartCheck::GetEventNameKey() {
    return Key;
}

// The information popup

Task<bool> Qor_SquadTreasure_InfoPopup::TeamTest() {
    const UserRecord me = Qor_CurrentUser::User();
    if (!Qor_GameUtilities::IsLoggedIn()) {
        Toast(online_texts::SignedOut);
        co_return false;
    }
    if (IsBlank(me->TeamID)) {
        Toast("Please join the team!");
        Qor_CommunityPopupCotroller::OpenForTeamEvent();
        co_return false;
    }
    // Counted from the members' own records, which a team's list alone does not make members. While they cannot be
    // known, as after a load that failed, that is what the player is told.
    std::optional<int> members;
    if (Qor_AllTeams::GetTeamDetail(me->TeamID)) {
        Qor_CurrentTeam::UpdateTeam();
        members = TeamEvents::MemberCount();
    } else if (const TeamRecord team = co_await Qor_TeamManager::GetTeamFromServerByTeamID(me->TeamID)) {
        // A team that the cache lacks is read, and then the records of those it lists.
        if (co_await Qor_LoadTeamUsersFromFirebase::LoadWholeUsersData(team->MemberIds()))
            members = static_cast<int>(TeamEvents::MembersOf(*team).size());
    } else if (co_await IsTeamGone(me->TeamID)) {
        // Only a team that the cloud no longer holds is too small: one that could not be read is not known.
        members = 0;
    }
    // Empty and zero differ here: zero, from a team that is gone, gets the toast about too few
    // members, while empty gets the one about members not known.
    if (members && *members >= Qor_SquadTreasureData::memberRequirement) co_return true;
    if (members)
        TooFewToast();
    else
        TeamEvents::TellMembersUnknown();
    co_return false;
}

// The button is set before subscribing because team updates sent while the popup was disabled did
// not reach it. OnDisable undoes the subscription.
void Qor_SquadTreasure_InfoPopup::OnEnable() {
    SetButton();
    Qor_GameDelegates::onUpdateLeaderBoardTeams.Add(*this, &Qor_SquadTreasure_InfoPopup::SetButton);
}

void Qor_SquadTreasure_InfoPopup::OnDisable() {
    Qor_GameDelegates::onUpdateLeaderBoardTeams.RemoveAll(*this);
}

// The sign-in test precedes the look at the user's record, so the record is read only for a
// signed-in player. The button shows just for one without a team.
void Qor_SquadTreasure_InfoPopup::SetButton() {
    if (RandomButton)
        RandomButton->SetActive(RandomTeamFinder && startCheck && Qor_GameUtilities::IsLoggedIn() &&
                                IsBlank(Qor_CurrentUser::User()->TeamID));
}

void Qor_SquadTreasure_InfoPopup::OpenInfoPopup(bool play) {
    Detector->SetActive(true);
    SetButton();
    const bool signedIn = Qor_GameUtilities::IsLoggedIn();
    ContinueButton->SetActive(signedIn);
    SignInBtn->SetActive(!signedIn);
    // Kept for ContinueClick, which has one button for both cases and must know later whether it
    // plays or just closes.
    isPlay = play;
    StartText->SetActive(play);
    EndText->SetActive(!play);
    ButtonText->SetTerm(play ? "Play" : "Finished");
    if (signedIn) startCheck->timeScript->IsOpenOnceCalled();
}

// Sign-in is tested again because it may have changed since the popup opened. A close click, a
// signed-out player or a popup opened with `play` false only closes.
void Qor_SquadTreasure_InfoPopup::ContinueClick(bool isCloseClick) {
    if (!isCloseClick && Qor_GameUtilities::IsLoggedIn() && isPlay) return PlayButtonCLick();
    CloseInfoPopup();
}

void Qor_SquadTreasure_InfoPopup::CloseInfoPopup() {
    Detector->SetActive(false);
}

void Qor_SquadTreasure_InfoPopup::PlayButtonCLick() {
    CloseInfoPopup();
    startCheck->CheckAndOpneMainPopup();
}

void Qor_SquadTreasure_InfoPopup::SignInClick() {
    CloseInfoPopup();
    ui_hooks::signInWanted();
}

void Qor_SquadTreasure_InfoPopup::OnButtonClick_Random() {
    if (!Qor_GameUtilities::IsLoggedIn()) {
        Toast(online_texts::SignedOut);
        return SignInClick();
    }
    // SetButton runs only at certain moments, so the button may still show after the player joined
    // a team; such a tap does nothing.
    if (!IsBlank(Qor_CurrentUser::User()->TeamID) || !RandomTeamFinder) return;
    CloseInfoPopup();
    // The finder gets the same minimum of members that TeamTest checks.
    RandomTeamFinder->OnRandomButtonClick(Qor_SquadTreasureData::memberRequirement);
}

}  // namespace dm
