/*
 * Decides what a tap on the home button or on a chest leads to, and feeds the event the round's
 * times and the popups their totals. A tap on the button passes the network, level and round
 * checks of the start check, which then hands over to the controller. The controller loads what is
 * unknown and picks a popup: the main one only if every condition for taking part holds, else the
 * information one. The event is looked up afresh after waits, since the getter may give nothing.
 */
#include "game/events/team/team_quest/controller.hpp"

#include "base/parse.hpp"
#include "engine/scene/time.hpp"
#include "engine/text/translation.hpp"
#include "game/core/db_keys.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/my_db.hpp"
#include "game/core/online_texts.hpp"
#include "game/events/framework/event_store.hpp"
#include "game/events/framework/views/hint_view.hpp"
#include "game/events/framework/views/target_views.hpp"
#include "game/events/team/common/team_chest.hpp"
#include "game/events/team/common/team_members.hpp"
#include "game/events/team/team_quest/progress_animation.hpp"
#include "game/events/team/team_quest/screens.hpp"
#include "game/events/team/team_quest/team_quest.hpp"
#include "game/social/friends/friends_manager.hpp"
#include "game/teams/data/loader/api_handler.hpp"
#include "game/teams/data/teams/all_teams.hpp"
#include "game/teams/data/teams/current_team.hpp"
#include "game/teams/data/users/all_users.hpp"
#include "game/teams/data/users/current_user.hpp"
#include "game/teams/data/users/user_manager.hpp"
#include "game/ui/loader/loader.hpp"
#include "game/ui/toast/toast.hpp"

namespace dm {
namespace {

/// How long the main popup waits for the friends' data, and then for the screens that it fills.
constexpr float FriendsPatience = 5, SettleSeconds = 0.7f;

/// While it lives the loading overlay is up and names the event's data. One that was up already is somebody else's,
/// with its own words, and is left as it is.
class EventDataOverlay {
public:
    // An emptied reference tells the destructor that this object raised nothing. With two of them
    // nested, the inner one finds the overlay active and lets go of it, so the overlay comes down
    // only with the outer one.
    EventDataOverlay() : overlay_(Qor_LoaderController::THIS) {
        if (!overlay_ || overlay_->IsActive()) {
            overlay_ = {};
            return;
        }
        overlay_->SetDynamicText(Translate("Loading Event Data..."));
        overlay_->On();
    }
    // A copy would hold the same overlay, and the first of the two to go would take it down while
    // the other still waits.
    EventDataOverlay(const EventDataOverlay&) = delete;
    EventDataOverlay& operator=(const EventDataOverlay&) = delete;
    ~EventDataOverlay() {
        if (overlay_) overlay_->Off();
    }

private:
    Ref<Qor_LoaderController> overlay_;
};

// The same key that InstallTeamQuest gives the schedule.
constexpr auto Key = Qor_DBKeys::Qor_SquadMissionEvent;

void Toast(std::string_view message) {
    Qor_ToastMessageController::ShowToastMessage(message);
}

}  // namespace

// The controller

Ref<Qor_SquadMissionEvent> Qor_SquadMissionController::Event() {
    return Qor_SquadMissionEvent::Get();
}

void Qor_SquadMissionController::Awake() {
    Instance = this;
}

// The event's callback list is static and outlives the scene, so OnDisable has to take this
// handler out again. Otherwise a later recalculation would call into a component that is gone.
void Qor_SquadMissionController::OnEnable() {
    Qor_SquadMissionEvent::onRecalculateTeamQuestEventData.Add(
        *this, &Qor_SquadMissionController::InitializeTeamQuestEventCalculationData);
}
void Qor_SquadMissionController::OnDisable() {
    Qor_SquadMissionEvent::onRecalculateTeamQuestEventData.RemoveAll(*this);
}

Task<> Qor_SquadMissionController::LoadEventData(bool canShowLoading) {
    // The guard lives in the coroutine's frame, so it spans the wait and takes the overlay down on
    // each way out, an exception included.
    const EventDataOverlay overlay;
    co_await Qor_APIHandler::LoadUserAndTeamsIfNotLoaded(canShowLoading);
}

Task<> Qor_SquadMissionController::LoadEventDataAndFriends() {
    const EventDataOverlay overlay;
    co_await Qor_APIHandler::LoadUserAndTeamsIfNotLoaded(true);
    const Ref<Qor_GameFriendsManager> friends = Qor_GameFriendsManager::Instance;
    if (Qor_GameUtilities::IsLoggedIn() && friends && !friends->isInitialized) {
        // A start already under way is only waited for, not begun a second time.
        if (!friends->isInitializing) friends->InitializeGameFriendsManagerData();
        // The friends' data starts only online and signed in, and may never come: the wait has a bound.
        const double giveUp = Time::Now() + FriendsPatience;
        // The manager is tested before its flag is read, as it may go away during the wait. A wait
        // begun at 12.0 gives up on the first check at or after 17.0.
        co_await Until([friends, giveUp] { return !friends || friends->isInitialized || Time::Now() >= giveUp; });
    }
    // This pause is taken on each path, also when the friends were ready or nobody is signed in.
    co_await Seconds(SettleSeconds);
}

// The old totals go in as the second argument and are overwritten only after the call has
// returned. With no event the last totals stay as they are.
void Qor_SquadMissionController::InitializeTeamQuestEventCalculationData() {
    if (const auto event = Event())
        teamQuestEventCalculationData = TeamQuestEventCalculationData::Of(*event, &teamQuestEventCalculationData);
}

void Qor_SquadMissionController::AddFakeData() {
    auto& totals = teamQuestEventCalculationData;
    for (const UserRecord& user : fakeLBUserDetails) {
        if (!user) continue;
        totals.eventAllParticipants.push_back(user);
        // A user for whom the totals have no state still counts as a participant, but not as a
        // rewardable one.
        if (const auto state = totals.StateOf(*user); state && !state->myDoneTasks.empty())
            totals.eventRewardableParticipants.push_back(user);
    }
}

void Qor_SquadMissionController::OnButtonClick_Play() {
    // Restarting keeps one run at a time, so two quick taps do not each end in opening a popup.
    RestartRoutine(play_, PlayButtonCoroutine());
}

// Makes sure that the member's data is there, then leaves the choice to CheckForEventPopUpShow.
// When the users and a member count are already at hand, it goes through without a wait.
Routine Qor_SquadMissionController::PlayButtonCoroutine() {
    // The team's members are counted from their records, which are waited for while they are not known.
    bool loaded = true;
    if (Qor_AllUsers::Users.empty() || !TeamEvents::MemberCount()) {
        loaded = co_await Qor_APIHandler::LoadUserAndTeamsIfNotLoaded(true);
        co_await Seconds(0.1f);
        Qor_UserManager::UpdatedUserIfRequire(false);
    }
    // Asked for only after the waits, because an event fetched before them could be out of date by
    // now.
    const auto event = Event();
    if (!event) co_return;
    // A load that failed leaves the player's team and the round's state unknown: that is told as any failed service
    // is, and the next tap loads again.
    if (!loaded) co_return TeamEvents::TellMembersUnknown();
    event->InitializeBasicEvent();
    const UserRecord user = Qor_CurrentUser::User();
    if (Qor_GameUtilities::IsLoggedIn()) {
        // The user's record can name a team while the current team is still blank. The current
        // team is updated only if the team list knows the named one.
        if (Qor_CurrentTeam::Team()->TeamID.empty() && !user->TeamID.empty() &&
            Qor_AllTeams::GetTeamDetail(user->TeamID))
            Qor_CurrentTeam::UpdateTeam();
        // A second try for a signed-in player whose prefs the first call left empty, now that the
        // team may be up to date.
        if (!event->PlayerPrefs()) event->InitializeBasicEvent();
    }
    CheckForEventPopUpShow();
}

// Runs from the cheapest obstacles to the choice itself: each return before the last line leads to
// the information popup, except where there is no main popup to show.
void Qor_SquadMissionController::CheckForEventPopUpShow() {
    using enum TeamQuestEventState;
    const auto event = Event();
    const UserRecord user = Qor_CurrentUser::User();
    // The conditional makes an optional of its own, which the reference keeps alive. It is a
    // snapshot: later changes to the event's prefs do not show in it.
    const auto& prefs = event ? event->PlayerPrefs() : std::nullopt;
    // The order matters, as each test guards what the later ones read through. The prefs must also
    // name the team in the user's record: after a change of team the two differ, and the player
    // gets the information popup.
    if (!event || !Qor_GameUtilities::IsLoggedIn() || user->TeamID.empty() || !prefs || prefs->currentTeamID.empty() ||
        prefs->currentTeamID != user->TeamID || !Qor_AllTeams::GetTeamDetail(user->TeamID) || !startCheck)
        return infoPopup->ShowPanel();
    const int required = startCheck->TeamMemeberRequired();
    // Members not known after the wait for them were not loaded: the information popup's play tries again.
    const std::optional<int> members = TeamEvents::MemberCount();
    if (!members) {
        TeamEvents::TellMembersUnknown();
        return infoPopup->ShowPanel();
    }
    // The bound is inclusive: with 5 required, 4 members get the message and 5 go on.
    if (*members < required) {
        Toast(Translate("Your Team Should Have At Least {0} Members to Participate In Team Quest!", required));
        return infoPopup->ShowPanel();
    }
    if (!mainPopup) return;
    const TeamQuestEventState state = event->currentTeamQuestEventState;
    // Rewards that wait after the round are always within reach, whatever the information popup last showed.
    const bool main = state == QUEST_RESULT || (state == ACTIVE_AND_RUNNING && !CanShowPanel());
    // A running round therefore leads to the information popup for as long as CanShowPanel holds,
    // and so does any state other than these two.
    if (!main) return infoPopup->ShowPanel();
    // The totals come first, because the chests are updated from their stars, and both have to be
    // current before the popup opens and plays its progress.
    InitializeTeamQuestEventCalculationData();
    event->UpdateChestRewardState(teamQuestEventCalculationData.totalStarsCollected);
    mainPopup->ShowPanel([](Qor_SquadMissionMainPopUp& popup) { popup.PlayPendingProgress(); });
}

// Compares the stored start ticks with those of the present round. A match, as IsEqual judges it,
// means that the popup was already shown in this round and gives false; ticks of an earlier round
// give true. Nothing stored gives true at once, whereas stored text that is no number, or a round
// that is not running, gives false.
bool Qor_SquadMissionController::CanShowPanel() const {
    const std::string stored = LastPopUpShowdEventTime();
    if (stored.empty()) return true;
    const auto event = Event();
    if (!event || event->currentTeamQuestEventState != TeamQuestEventState::ACTIVE_AND_RUNNING || !event->PlayerPrefs())
        return false;
    const std::optional<int64_t> ticks = ParseLong(stored);
    if (!ticks) return false;
    return !Qor_GameUtilities::IsEqual(DateTime{*ticks}, DateTime{event->PlayerPrefs()->EventStartDate});
}

// A pending reward is claimed; one that is not pending only brings the message, and that only to a
// player without a completed quest. Other taps do nothing.
void Qor_SquadMissionController::OnClaimRewardBox(int index) {
    const auto event = Event();
    if (!event) return;
    const auto& chests = event->teamQuestData.teamQuestCheckPointRewardDatas;
    // Indexes count from 0: with 5 chests, 0 to 4 pass.
    if (index < 0 || index >= std::ssize(chests)) return;
    if (event->IsRewardCollectionPending(Qor_SquadMissionData::GetChestRewardIDOf(index))) {
        // A tap again while a claim runs takes nothing.
        if (!claim_) claim_ = StartRoutine(ClaimRewardBox(index));
    } else if (teamQuestEventCalculationData.GetTotalQuestsCompletedByMe() == 0) {
        Toast("You Must Contribute to the Tournament to claim this Reward !");
    }
}

// Relies on its caller having found the event and checked the index, as the event is used untested
// until the answer comes. After the wait it is fetched and tested again.
Routine Qor_SquadMissionController::ClaimRewardBox(int index) {
    using enum TeamQuestClaims::Outcome;
    const std::string id = Qor_SquadMissionData::GetChestRewardIDOf(index);
    // The claim is awaited under the round it was sent in, which may be over by its answer.
    const TeamQuestClaims::Names sent = Event()->NamesOf(id);
    const TeamQuestClaims::Outcome outcome = co_await Event()->SendClaim(id);
    const auto event = Event();
    if (!event) co_return;
    if (outcome == Lost) Toast("Already Claimed");
    if (outcome == Unheard || outcome == Refused) Toast("Something Went Wrong ! Please Try Again Later !");
    // Any outcome but Won ends here, with the popup still open and nothing paid.
    if (outcome != Won) co_return;
    // In the frame that hears the claim stored, which the chest pays as it opens.
    mainPopup->HidePanel();
    // The first callback records the chest as claimed and drops the awaited claim under the names
    // taken before sending, so a round that has changed since does not make it drop another. It
    // holds the event and not the controller. The second brings the popup back and does need the
    // controller, hence the guard.
    TeamEvents::PayShare(
        event->teamQuestData.teamQuestCheckPointRewardDatas.at(index).DividedRewardsOfChest(),
        [event, index, sent] {
            event->OnQuestChestDataClaim(index);
            TeamQuestClaims::Awaited().Forget(sent);
        },
        Guard(*this, [this] { OnRewardsClaimAnimationOver(); }));
}

void Qor_SquadMissionController::OnRewardsClaimAnimationOver() {
    mainPopup->ShowPanel();
}

std::string Qor_SquadMissionController::LastPopUpShowdEventTime() {
    return Qor_MyDB::GetStringData(ShowedTimeKey);
}
// Stored as decimal text, which CanShowPanel parses back into ticks.
void Qor_SquadMissionController::SetLastPopUpShowdEventTime(int64_t ticks) {
    SPrefs::SetString(ShowedTimeKey, std::to_string(ticks));
}
void Qor_SquadMissionController::ClearKey() {
    SPrefs::SetString(ShowedTimeKey, "");
}

// The start check

void Qor_SquadMissionEventStartCheck::Awake() {
    instance = this;
}

void Qor_SquadMissionEventStartCheck::OnEnable() {
    // InstallTeamQuest sets the timer only after adding this component. If enabling comes before
    // that, the call finds no timer and returns; InitEventUIButton hands the times over later.
    SaveStartAndEndTime();
}

void Qor_SquadMissionEventStartCheck::OnDisable() {
    // This handler is added by InitEventUIButton and not by OnEnable, so after a disable it takes
    // another StartThisEvent to bring it back.
    Qor_SquadMissionEvent::onCurrentQuestDataChanged.RemoveAll(*this);
}

int Qor_SquadMissionEventStartCheck::TeamMemeberRequired() const {
    const auto event = Qor_SquadMissionEvent::Get();
    return event ? event->teamQuestData.teamMemberRequired : 0;
}

void Qor_SquadMissionEventStartCheck::SaveStartAndEndTime() {
    const auto event = Qor_SquadMissionEvent::Get();
    if (!event || !timeScript) return;
    event->eventStartDateTime = timeScript->GetEventStartDateTime();
    event->eventEndDateTime = timeScript->GetEventEndDateTime();
    // Told last, so that the event sees both bounds of the same round.
    event->OnStartAndEndTimeAssigned();
}

// The schedule calls this both when it has judged the event and when the round finishes, so it has
// to bear repeated calls. The button is shown from what is known now, and again once ReadOwnRecord
// has an answer.
void Qor_SquadMissionEventStartCheck::StartThisEvent() {
    const bool unlocked = EventStore::IsEventUnlocked(timeScript->EventName()) && CheckIsUnlockedAt();
    if (unlocked) InitEventUIButton();
    ShowHomeButton();
    // After the round only the player's record tells whether rewards wait, and nothing else may have read it yet.
    if (unlocked && !timeScript->IsEventActiveAndUnlocked()) RestartRoutine(open_, ReadOwnRecord());
}

Routine Qor_SquadMissionEventStartCheck::ReadOwnRecord() {
    if (Qor_CurrentUser::IsCurrentUserLoaded() || !Qor_GameUtilities::IsLoggedIn() ||
        !Qor_GameUtilities::IsUserIdExist() || Qor_InternetConnection::IsInternetOff())
        co_return;
    if (!co_await Qor_UserManager::CreateOrUpdateCurrentUserDetails()) co_return;
    // The event takes in the record just read before the button is judged again, because the
    // button asks it whether rewards wait.
    if (const auto event = Qor_SquadMissionEvent::Get()) event->InitializeBasicEvent();
    ShowHomeButton();
}

// An event unlocked by anything but level never passes. The level is inclusive: with UnlockedAt at
// 20, level 20 passes and 19 does not.
bool Qor_SquadMissionEventStartCheck::CheckIsUnlockedAt() const {
    return timeScript->unlockedType == UnlockedType::LevelType &&
           Qor_MyDB::GetIntData(Qor_DBKeys::Level) >= timeScript->UnlockedAt;
}

void Qor_SquadMissionEventStartCheck::InitEventUIButton() {
    // The bounds go in before the event is initialized.
    SaveStartAndEndTime();
    if (const auto event = Qor_SquadMissionEvent::Get()) event->InitializeBasicEvent();
    // Removing first keeps a single subscription, however often the schedule starts the event.
    Qor_SquadMissionEvent::onCurrentQuestDataChanged.RemoveAll(*this);
    Qor_SquadMissionEvent::onCurrentQuestDataChanged.Add(
        *this, &Qor_SquadMissionEventStartCheck::OnCheckForTeamQuestIcon);
    // The subscription hears only of later changes, so the quest held now is drawn by a direct
    // call.
    OnCheckForTeamQuestIcon();
}

void Qor_SquadMissionEventStartCheck::ShowHomeButton() {
    if (timeScript && timeScript->UnlockedButton)
        timeScript->UnlockedButton->SetActive(timeScript->IsEventActiveAndUnlocked() || UnlockedEventCondition());
}

void Qor_SquadMissionEventStartCheck::OnCheckForTeamQuestIcon() {
    if (!currentQuestImageSetter) return;
    const auto event = Qor_SquadMissionEvent::Get();
    // The pointer is used within this call and not kept. Null, for no event or no active quest,
    // hides the goals.
    const Qor_TeamSingleQuestData* quest = event ? event->GetActiveTask() : nullptr;
    currentQuestImageSetter->SetActive(quest != nullptr);
    if (quest) currentQuestImageSetter->SetUI(TeamQuestUtilities::GetEventTargetData(quest));
    ShowHomeButton();
}

void Qor_SquadMissionEventStartCheck::UnlockedBtnClick() {
    if (Qor_InternetConnection::IsInternetOff()) return Toast(online_texts::Offline);
    if (!CheckIsUnlockedAt())
        return Toast(Translate("Event Unlock At Level") + " " + std::to_string(timeScript->UnlockedAt));
    // The second condition lets a player in after the round while rewards wait.
    if (timeScript->IsEventActiveAndUnlocked() || UnlockedEventCondition()) {
        RestartRoutine(open_, OpenPopupIE());
        return;
    }
    // These three timer types share the text about next week; any other type gets the one about
    // next month.
    const bool weekly = timeScript->timerType == TimerType::Weekly || timeScript->timerType == TimerType::SingleDay ||
                        timeScript->timerType == TimerType::MoreThanOneDay;
    Toast(Translate(timeScript->title) + " " +
          Translate(weekly ? " has been finished, Please wait for next week"
                           : "has been finished, Please wait for next month."));
}

Routine Qor_SquadMissionEventStartCheck::OpenPopupIE() {
    // The flag skips the load only here: PlayButtonCoroutine still loads if the users or the
    // member count are missing.
    if (!isTeamUpdateOnce && !Qor_APIHandler::IsLoadedUsersAndTeams()) {
        co_await Qor_SquadMissionController::LoadEventData(false);
    }
    if (controller) controller->OnButtonClick_Play();
}

bool Qor_SquadMissionEventStartCheck::UnlockedAndActiveEventCondition() {
    return EventStore::IsEventUnlockedAndActive(Key);
}
bool Qor_SquadMissionEventStartCheck::UnlockedEventCondition() {
    const auto event = Qor_SquadMissionEvent::Get();
    return event && event->IsAnyRewardCollectionPending();
}
std::string Qor_SquadMissionEventStartCheck::GetEventNameKey() {
    return Key;
}
void Qor_SquadMissionEventStartCheck::OnDbKeysSet() {
    if (const auto event = Qor_SquadMissionEvent::Get()) event->InitializeBasicEvent();
}

}  // namespace dm
