/*
 * Runs the team quest screens: an entry popup that checks sign-in, team and team size, a main
 * popup with quest rows, chests and a member ranking, and a popup for a single quest. They draw
 * from two shared sources: the current Qor_SquadMissionEvent for the player's held quest, progress
 * and pending rewards, and the controller's calculated totals for what the team has taken and
 * earned. A tap on a row or in the quest popup changes the event, after which the main popup
 * redraws its rows and chests. The totals have to be calculated before anything is drawn, so the
 * main popup does this as it opens and again when teammates' records change. The event may be
 * absent, so it is looked up when needed and not stored.
 */
#include "game/events/team/team_quest/screens.hpp"

#include <algorithm>
#include <utility>

#include "base/strings.hpp"
#include "engine/text/text.hpp"
#include "engine/text/translation.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/scroll_view.hpp"
#include "game/core/debug_file.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/online_texts.hpp"
#include "game/events/framework/schedule/event_timer.hpp"
#include "game/events/framework/views/target_views.hpp"
#include "game/events/team/common/member_list.hpp"
#include "game/events/team/common/team_chest.hpp"
#include "game/events/team/common/team_members.hpp"
#include "game/events/team/team_quest/controller.hpp"
#include "game/events/team/team_quest/progress_animation.hpp"
#include "game/events/team/team_quest/team_quest.hpp"
#include "game/teams/data/live/live_records.hpp"
#include "game/teams/data/loader/api_handler.hpp"
#include "game/teams/data/users/current_user.hpp"
#include "game/teams/ui/community/community_hub.hpp"
#include "game/teams/ui/join/find_team.hpp"
#include "game/ui/canvas_controller.hpp"
#include "game/ui/hooks.hpp"
#include "game/ui/kit/kit.hpp"
#include "game/ui/panels/confirmation.hpp"
#include "game/ui/popups/in_out_pop.hpp"
#include "game/ui/rewards/common_ui.hpp"
#include "game/ui/rewards/item_mover.hpp"
#include "game/ui/toast/toast.hpp"

namespace dm {
namespace {

using enum TeamQuestEventState;

void Toast(std::string_view message) {
    Qor_ToastMessageController::ShowToastMessage(message);
}

// Dereferences the singleton without a check, so the controller must exist before any screen reads
// the totals.
Qor_SquadMissionController& Controller() {
    return *Qor_SquadMissionController::Instance;
}

// Hands out a reference into the controller, not a snapshot: callers see whatever
// InitializeTeamQuestEventCalculationData last left there.
const TeamQuestEventCalculationData& Totals() {
    return Controller().teamQuestEventCalculationData;
}

// A missing event reads as NOT_ACTIVE, so callers can compare states without a null check of their
// own.
TeamQuestEventState State() {
    const auto event = Qor_SquadMissionEvent::Get();
    return event ? event->currentTeamQuestEventState : NOT_ACTIVE;
}

}  // namespace

// The information popup

void Qor_SquadMissionEventInfoPopUp::OnEnable() {
    SetButton();
    // Team data can arrive or change while the popup is up, so the button is worked out again on
    // each update; OnDisable drops the subscription.
    Qor_GameDelegates::onUpdateLeaderBoardTeams.Add(*this, &Qor_SquadMissionEventInfoPopUp::SetButton);
}

void Qor_SquadMissionEventInfoPopUp::OnDisable() {
    Qor_GameDelegates::onUpdateLeaderBoardTeams.RemoveAll(*this);
}

// The login test comes before User() is read, and a player who already has a team never sees the
// button.
void Qor_SquadMissionEventInfoPopUp::SetButton() {
    if (RandomButton)
        RandomButton->SetActive(
            RandomTeamFinder && Qor_GameUtilities::IsLoggedIn() && IsBlank(Qor_CurrentUser::User()->TeamID));
}

void Qor_SquadMissionEventInfoPopUp::ShowPanel() {
    Qor_DebugFile::DebugNormalMsg("TeamQuestEventInfoPopUp.ShowPanel() ");
    panelDetector->SetActive(true);
    // Repeated here because the player may have signed in or joined a team since OnEnable last set
    // the button.
    SetButton();
    // A signed-out player gets the sign-in button and the not-active text whatever the event's
    // state, and the early return leaves the last-shown time untouched.
    if (!Qor_GameUtilities::IsLoggedIn()) {
        SignInBtn->SetActive(true);
        PlayBtn->SetActive(false);
        eventStartedGameobject->SetActive(false);
        eventNotActiveGameobject->SetActive(true);
        return;
    }
    SignInBtn->SetActive(false);
    PlayBtn->SetActive(true);
    const TeamQuestEventState state = State();
    const auto event = Qor_SquadMissionEvent::Get();
    // Stores the start date of the running round as the one this popup was last shown for; outside
    // a running round nothing is recorded.
    if (state == ACTIVE_AND_RUNNING && event && event->PlayerPrefs())
        Qor_SquadMissionController::SetLastPopUpShowdEventTime(event->PlayerPrefs()->EventStartDate);
    eventStartedGameobject->SetActive(state == ACTIVE_AND_RUNNING);
    // The two nodes are not exact opposites: a state other than running, not active or finished
    // hides both.
    eventNotActiveGameobject->SetActive(state == NOT_ACTIVE || state == EVENT_FINISHED);
    continueButtonText->SetTerm(state == ACTIVE_AND_RUNNING ? "Play" : "Continue");
}

void Qor_SquadMissionEventInfoPopUp::HidePanel() {
    panelDetector->SetActive(false);
}

// Works through the obstacles in order: offline, signed out, no team, too few members. Each one
// ends the tap with a message, and the later checks rely on the earlier ones, since TeamID is read
// only for a signed-in player.
void Qor_SquadMissionEventInfoPopUp::OnButtonClick_Play() {
    if (Qor_InternetConnection::IsInternetOff()) return Toast(online_texts::Offline);
    if (!Qor_GameUtilities::IsLoggedIn()) {
        Toast(online_texts::SignedOut);
        return SignInClick();
    }
    if (IsBlank(Qor_CurrentUser::User()->TeamID)) {
        Toast("Please join the team!");
        HidePanel();
        return Qor_CommunityPopupCotroller::OpenForTeamEvent();
    }
    const auto event = Qor_SquadMissionEvent::Get();
    // Without an event the requirement is 0, so the size check turns nobody away and the state
    // check below decides.
    const int required = event ? event->teamQuestData.teamMemberRequired : 0;
    // A team whose members are not known yet is counted once they are, by the controller's wait.
    if (const std::optional<int> members = TeamEvents::MemberCount(); members && *members < required) {
        Toast(Translate("Your team must have at least {0} members to participate in the Team Tournament!", required));
        return HidePanel();
    }
    HidePanel();
    // Outside a running round the button reads "Continue" and the tap does no more than close the
    // popup.
    if (State() == ACTIVE_AND_RUNNING) controller->OnButtonClick_Play();
}

void Qor_SquadMissionEventInfoPopUp::RandomButtonClick() {
    if (Qor_InternetConnection::IsInternetOff()) return Toast(online_texts::Offline);
    if (!Qor_GameUtilities::IsLoggedIn()) {
        Toast(online_texts::SignedOut);
        return SignInClick();
    }
    // The conditions that showed the button are tested again at the tap, since the player may have
    // gained a team in the meantime.
    if (!IsBlank(Qor_CurrentUser::User()->TeamID) || !RandomTeamFinder) return;
    const auto event = Qor_SquadMissionEvent::Get();
    HidePanel();
    // Passes on the event's minimum team size, or 0 when there is no event.
    RandomTeamFinder->OnRandomButtonClick(event ? event->teamQuestData.teamMemberRequired : 0);
}

void Qor_SquadMissionEventInfoPopUp::SignInClick() {
    HidePanel();
    ui_hooks::signInWanted();
}

// A quest row

const Qor_TeamSingleQuestData& Qor_SingleSquadMissionInfoUI::Quest() const {
    return Qor_SquadMissionEvent::Get()->teamQuestData.teamSingleQuestDatas.at(questIndex);
}

void Qor_SingleSquadMissionInfoUI::SetUI() {
    const Qor_TeamSingleQuestData& quest = Quest();
    const auto* team = Totals().GetQuestCalculationDataOf(QuestID());
    // Makes the row tappable again; a won claim sets this flag, and it holds off taps until the
    // next refresh reaches the row.
    isCollected = false;
    eventTargetView->SetUI(TeamQuestUtilities::GetEventTargetData(&quest));
    infoText->SetPlain(quest.InfoString());
    // A quest with no entry in the team's totals counts as taken by nobody, for example "0/3 is
    // taken".
    taskTakenText->SetTerm("{0}/{1} is taken", {team ? team->TakenCount() : 0, quest.totalNumberOfTasks});
    rewardCoinsText->SetNumber(quest.questReward.Amount);
    rewardImage->sprite = kit::RewardSprite(quest.questReward.SelectRewardType);
    SetUIData(GetDefaultSingleTeamQuestUIShowData());
}

SingleTeamQuestUIShowData Qor_SingleSquadMissionInfoUI::GetDefaultSingleTeamQuestUIShowData() const {
    const Qor_LBUserDetail& me = *Qor_CurrentUser::User();
    const auto* team = Totals().GetQuestCalculationDataOf(QuestID());
    SingleTeamQuestUIShowData data;
    const auto event = Qor_SquadMissionEvent::Get();
    // Set before isQuestCompleted, which reads it: a quest the player still holds must not count
    // as completed just because nobody else can take it.
    data.isQuestActive = event && event->GetActiveTaskID() == QuestID();
    // "Completed" here also covers a quest that is closed to the player: one they neither did nor
    // hold, and which the team can no longer take or has no entry for.
    data.isQuestCompleted =
        Totals().IsQuestCompletedBy(me, QuestID()) || (!data.isQuestActive && !(team && team->CanTakeQuest()));
    data.questProgress = event ? event->GetTaskScore(QuestID()) : 0;
    return data;
}

void Qor_SingleSquadMissionInfoUI::SetUIData(const SingleTeamQuestUIShowData& data) {
    const auto* team = Totals().GetQuestCalculationDataOf(QuestID());
    const bool canTake = team && team->CanTakeQuest();
    // Decides the look of the row. If the player has done a quest that teammates can still take,
    // open is false while canTake is true, so the row turns green with the claimed mark but keeps
    // its star.
    const bool open = !data.isQuestCompleted && (canTake || data.isQuestActive);
    starGameObject->SetActive(canTake || data.isQuestActive);
    rewardInfoGameObject->SetActive(open);
    claimedButtonGameObject->SetActive(!open);
    progressGameObject->SetActive(open && data.isQuestActive);
    questBGImage->sprite = open ? kit::look::Card() : kit::look::Card(kit::Tone::Green);
    progress->Show(data.questProgress, Quest().TotalTarget());
}

// One tap has two meanings: with a reward pending it starts the claim, otherwise it opens the
// quest popup.
void Qor_SingleSquadMissionInfoUI::OnButtonClick_ShowQuest() {
    if (isCollected) return;
    const auto event = Qor_SquadMissionEvent::Get();
    if (!event) return;
    if (!event->IsRewardCollectionPending(QuestID())) return popup->questPopup->ShowPanel(questIndex);
    // A tap again while the claim runs takes nothing.
    if (!claim_) claim_ = StartRoutine(Claim());
}

Routine Qor_SingleSquadMissionInfoUI::Claim() {
    using enum TeamQuestClaims::Outcome;
    const TeamQuestClaims::Outcome outcome = co_await Qor_SquadMissionEvent::Get()->SendClaim(QuestID());
    // Fetched again after the wait, because the round may have ended while the claim was on its
    // way.
    const auto event = Qor_SquadMissionEvent::Get();
    if (!event) co_return;
    // A lost claim means this row was out of date, so the rows are redrawn; it then leaves at the
    // check for Won below, without any coins.
    if (outcome == Lost) {
        Toast("Already Claimed");
        popup->OnEachSingleQuestUIRefresh();
    }
    if (outcome == Unheard || outcome == Refused) Toast("Something Went Wrong ! Please Try Again Later !");
    // Paid by the event in the frame that heard the claim stored: the row only shows it.
    if (outcome != Won) co_return;
    isCollected = true;
    popup->OnEachSingleQuestUIRefresh();
    // The balance was credited by the claim; the coins only fly, and the top bar shows it once they land.
    const RewardDataType reward = Quest().questReward;
    // For coins the update is handed to the animation as a callback; for other rewards, or without
    // an item mover, it is raised at once so the top bar is not left behind.
    if (reward.SelectRewardType == RewardTypes::Coin && Qor_ItemMover::instance)
        Qor_ItemMover::instance->MultipleCoinCollectAnimation(
            reward.Amount, Qor_GameDelegates::Raise_OnCoinUpdate, GetNode());
    else
        Qor_GameDelegates::Raise_OnCoinUpdate();
}

// The quest popup

void Qor_SquadMissionEventQuestInfoPopUp::ShowPanel(int quest) {
    questIndex = quest;
    panelDetector->SetActive(true);
    SetUI();
}

void Qor_SquadMissionEventQuestInfoPopUp::HidePanel() {
    panelDetector->SetActive(false);
}

void Qor_SquadMissionEventQuestInfoPopUp::SetUI() {
    const auto event = Qor_SquadMissionEvent::Get();
    // questIndex is -1 until a quest has been shown, so there is nothing to draw before the first
    // ShowPanel.
    if (!event || questIndex < 0) return;
    const Qor_TeamSingleQuestData& quest = event->teamQuestData.teamSingleQuestDatas.at(questIndex);
    const std::string id = Qor_SquadMissionData::GetQuestIDOf(questIndex);
    const auto* team = Totals().GetQuestCalculationDataOf(id);
    const UserRecord me = Qor_CurrentUser::User();
    const bool running =
        team && std::ranges::find(team->runningQuestByParticipants, me->ID) != team->runningQuestByParticipants.end();
    const bool done = team && std::ranges::find(team->completedQuestByParticipants, me->ID) !=
                                  team->completedQuestByParticipants.end();
    const bool canTake = team && team->CanTakeQuest();
    const bool active = event->currentTeamQuestEventState == ACTIVE_AND_RUNNING;

    const bool holdsOther = event->DoIHaveAnyActiveTask() && event->GetActiveTaskID() != id;
    // holdsThis comes from the event's own state, while running comes from the team's calculated
    // totals, so the two can differ until the totals are recalculated.
    const bool holdsThis = event->GetActiveTaskID() == id;
    // Choosing needs a running round, a free place, and a quest the player has neither done nor
    // currently holds.
    selectTaskButton->SetActive(active && !done && canTake && !holdsThis);
    selectButtonText->SetTerm(holdsOther ? "Switch" : "Choose");
    leaveTaskButton->SetActive(running && active);

    const auto& goals = quest.taskSingleQuestGoalDatas;
    // The conditional yields a temporary vector in both cases, which the const reference keeps
    // alive to the end of the function; without prefs it is empty and the bars fall back to 0 or
    // full.
    const auto& progress = event->PlayerPrefs() ? event->PlayerPrefs()->myActiveTaskProgress : std::vector<int>();
    for (size_t bar = 0; bar < questProgressViews.size(); ++bar) {
        const bool shown = (running || done) && bar < goals.size();
        questProgressViews[bar]->SetActive(shown);
        if (!shown) continue;
        const int most = goals[bar].requiredAmount;
        // Live progress wins for the held quest, a done quest shows full bars, and anything else
        // shows 0. With goals of 5 and 3 and a stored progress of {2}, a held quest that is not
        // done shows 2 of 5 and 0 of 3.
        const int have = holdsThis && bar < progress.size() ? progress[bar] : done ? most : 0;
        questProgressViews[bar]->Show(have, most);
    }
    // For a player who took part the tick means done; for one who did not, it means the quest can
    // no longer be taken.
    tickParent->SetActive(running || done ? done : !canTake);
    eventTargetView->SetUI(TeamQuestUtilities::GetEventTargetData(&quest));
    eventQuestInfoText->SetPlain(quest.InfoString());
    starParent->SetActive(running || canTake);
    rewardInfoParent->SetActive(running || done ? running : canTake);
    rewardCountText->SetNumber(quest.questReward.Amount);
    rewardImage->sprite = kit::RewardSprite(quest.questReward.SelectRewardType);

    const Sprite doneLook = kit::look::Card(kit::Tone::Green), runningLook = kit::look::Card();
    // Reduces to "not done, and either running or still takeable"; every other case gets the green
    // card.
    myQuestBGImage->sprite = (running && !done) || (!running && canTake && !done) ? runningLook : doneLook;
    myQuestParticipantText->SetPlain(running || done ? me->DisplayName : "");

    // The other places, the teammates who did the quest first, then those who hold it.
    std::vector<std::pair<std::string, bool>> others;
    if (team) {
        for (const auto& user : team->completedQuestByParticipants) others.emplace_back(user, true);
        for (const auto& user : team->runningQuestByParticipants) others.emplace_back(user, false);
    }
    // The player has a slot of their own, so leaving their ID in would show them twice.
    std::erase_if(others, [&](const auto& other) { return other.first == me->ID; });
    // One place is set aside for the player's slot, so a quest for 4 has 3 slots for others; max
    // keeps a total of 0 from going negative.
    const int places = std::max(quest.totalNumberOfTasks - 1, 0);
    // Walks the slots on the screen, not the places, so slots left from a larger quest are hidden
    // and their names cleared. The images and texts are parallel lists and must be equally long.
    for (int slot = 0; slot < std::ssize(questBGImages); ++slot) {
        questBGImages[slot]->SetActive(slot < places);
        const bool filled = slot < std::ssize(others);
        questBGImages[slot]->sprite = filled && others[slot].second ? doneLook : runningLook;
        // A teammate may be in the quest's lists without a user record in the totals; the slot is
        // then filled but nameless.
        const UserRecord user = filled ? Totals().GetUserData(others[slot].first) : nullptr;
        questTakenParticipantsTexts[slot]->SetPlain(user ? user->DisplayName : "");
    }
    // The one place of a quest for one is the player's slot, which shows the teammate who took it.
    if (quest.totalNumberOfTasks == 1 && !running && !done && !others.empty()) {
        myQuestBGImage->sprite = others.front().second ? doneLook : runningLook;
        const UserRecord user = Totals().GetUserData(others.front().first);
        myQuestParticipantText->SetPlain(user ? user->DisplayName : "");
    }
    // The taken places come first: the player's own when it is taken, else the free place that follows the others'.
    const int taken = static_cast<int>(std::min(others.size(), static_cast<size_t>(places)));
    // In a quest for 4 with two teammates in it, a player who has not joined gets index 2, right
    // after the two taken slots; once they join, their slot moves to 0.
    myQuestBGImage->GetNode().SetSiblingIndex(running || done ? 0 : taken);
}

void Qor_SquadMissionEventQuestInfoPopUp::OnButtonClick_SelectTask() {
    const auto event = Qor_SquadMissionEvent::Get();
    if (!event) return;
    const std::string id = Qor_SquadMissionData::GetQuestIDOf(questIndex);
    // With no quest held there is no progress to lose, so the choice is made without asking.
    if (!event->DoIHaveAnyActiveTask()) return OnChooseSelectedTask();
    if (event->GetActiveTaskID() == id) return;
    Qor_ConfimationPopupController::instance->ShowConfimationPopUp("Are you sure?",
        "Do you want to switch Quest? Current Progress will be lost !",
        Guard(*this, [this] { OnChooseSelectedTask(); }));
}

void Qor_SquadMissionEventQuestInfoPopUp::OnChooseSelectedTask() {
    const auto event = Qor_SquadMissionEvent::Get();
    if (!event) return;
    event->ClearColletIds();
    event->OnChooseQuest(questIndex);
    HidePanel();
    // Comes after the event has changed, because the rows read the held quest from it when they
    // redraw.
    popup->OnEachSingleQuestUIRefresh();
}

void Qor_SquadMissionEventQuestInfoPopUp::OnButtonClick_LevelTask() {
    const auto event = Qor_SquadMissionEvent::Get();
    // The leave button is shown by the team's totals, so the event is asked here whether this
    // quest is really the one held; if not, the tap does nothing.
    if (!event || event->GetActiveTaskID() != Qor_SquadMissionData::GetQuestIDOf(questIndex)) return;
    Qor_ConfimationPopupController::instance->ShowConfimationPopUp("Are you sure?",
        "Do you want to Leave Quest? Current Progress will be lost !", Guard(*this, [this] { OnChooseToLeaveTask(); }));
}

void Qor_SquadMissionEventQuestInfoPopUp::OnChooseToLeaveTask() {
    const auto event = Qor_SquadMissionEvent::Get();
    if (!event) return;
    event->ClearColletIds();
    event->OnLeaveQuest(questIndex);
    HidePanel();
    popup->OnEachSingleQuestUIRefresh();
}

// The main popup

Qor_SquadMissionMainPopUp::~Qor_SquadMissionMainPopUp() = default;

void Qor_SquadMissionMainPopUp::OnEnable() {
    // There is no matching OnDisable, so the old handler is removed first; otherwise each enabling
    // would add another and one tab tap would run several times.
    tabs->onSelected.RemoveAll(*this);
    tabs->onSelected.Add(*this, [this](int tab) {
        if (tab == 0)
            EnableTasksScrollView();
        else
            EnableTeamMembersScrollView();
    });
}

void Qor_SquadMissionMainPopUp::ShowPanel(std::function<void(Qor_SquadMissionMainPopUp&)> onShown) {
    RestartRoutine(load_, WaitForUsersToLoad(std::move(onShown)));
}

// The callback is taken by value so that the coroutine owns it across the wait. It runs last, when
// the totals, rows and chests are already in place.
Routine Qor_SquadMissionMainPopUp::WaitForUsersToLoad(std::function<void(Qor_SquadMissionMainPopUp&)> onShown) {
    if (!Qor_APIHandler::IsLoadedUsersAndTeams()) co_await Qor_SquadMissionController::LoadEventDataAndFriends();
    AfteruserLoad();
    if (onShown) onShown(*this);
}

// The totals are calculated first because the rows, chests and star count below all read them.
void Qor_SquadMissionMainPopUp::AfteruserLoad() {
    controller->InitializeTeamQuestEventCalculationData();
    panelDetector->SetActive(true);
    tabs->Select(0);
    // Called directly so that the quest list is filled whether or not Select raises onSelected.
    EnableTasksScrollView();
    SetUI(Totals().totalStarsCollected);
    FollowTeam();
}

void Qor_SquadMissionMainPopUp::HidePanel() {
    // Ends the following of the team: with no query, LateUpdate returns before it redraws
    // anything.
    team_.reset();
    if (const auto event = Qor_SquadMissionEvent::Get()) event->OnCheckForEventOver();
    panelDetector->SetActive(false);
}

void Qor_SquadMissionMainPopUp::FollowTeam() {
    // The query is tied to the player's TeamID at this moment, and each opening replaces it with a
    // new one.
    team_ = std::make_unique<live::UserQuery>(live::MembersOf(Qor_CurrentUser::User()->TeamID));
    // The count itself is not used: reading it is what gets the next change reported, and
    // LateUpdate does the same after each change.
    team_->Count();
    team_->changed.Add(*this, &Qor_SquadMissionMainPopUp::OnTeamChanged);
}

void Qor_SquadMissionMainPopUp::OnTeamChanged() {
    teamChanged_ = true;
}

void Qor_SquadMissionMainPopUp::LateUpdate() {
    // The flag is cleared even when the pass stops early, so a change seen while hidden is not
    // kept; the next opening recalculates everything anyway.
    if (!std::exchange(teamChanged_, false) || !team_) return;
    // Read, so that the next change is heard too.
    team_->Count();
    // A progress being played back shows the quest as it was: it refreshes the popup itself once it ends.
    if (!panelDetector->GetNode().IsActiveSelf() ||
        (teamQuestMainPopUpUIAnimation && teamQuestMainPopUpUIAnimation->IsPlaying()))
        return;
    // It only shows: what the member may claim is settled as the popup opens and as the member acts.
    controller->InitializeTeamQuestEventCalculationData();
    // Redraws just the visible tab. The quest rows are refreshed directly and not through
    // EnableTasksScrollView, which would throw the player's scroll position back to the top.
    if (teamMembersScrollView->IsActiveSelf())
        EnableTeamMembersScrollView();
    else
        CheckForTeamQuestInfoObjectsGeneration();
    SetUI(Totals().totalStarsCollected);
    if (questPopup && questPopup->panelDetector->GetNode().IsActiveSelf())
        questPopup->ShowPanel(questPopup->questIndex);
}

// Each chest owns the stretch of bar between the previous chest's fill and its own, filled by the
// share of its stars reached. With goals 10 and 30 at fills 0.5 and 1.0, 20 stars fill the first
// stretch (0.5) and 10 of 20 in the second (0.25), giving 0.75. Goals must be in rising order and
// stars must not be negative.
float Qor_SquadMissionMainPopUp::FillFor(int stars, const std::vector<Qor_SquadMissionCheckPointRewardData>& chests) {
    float fill = 0, previousFill = 0;
    int previousScore = 0, remaining = stars;
    for (const auto& chest : chests) {
        const int segment = chest.goalToReach - previousScore;
        // Two chests with the same goal make a segment of 0, which would divide by zero; such a
        // chest adds no fill.
        const float ratio = segment == 0 ? 0 : std::clamp(static_cast<float>(remaining) / segment, 0.f, 1.f);
        fill += (chest.targetFillAmount - previousFill) * ratio;
        // What is left for the next segment, counted from this chest's goal: 20 stars past a goal
        // of 10 leave 10. At 0 the later chests cannot add anything.
        remaining = std::clamp(stars - chest.goalToReach, 0, remaining);
        if (remaining == 0) break;
        previousFill = chest.targetFillAmount;
        previousScore = chest.goalToReach;
    }
    return fill;
}

void Qor_SquadMissionMainPopUp::SetUI(int totalScore) {
    SetChestTargetScores();
    SetProgressFillAmount(totalScore);
    SetChestStates(totalScore);
}

void Qor_SquadMissionMainPopUp::SetChestTargetScores() {
    const auto event = Qor_SquadMissionEvent::Get();
    if (!event) return;
    const auto& chests = event->teamQuestData.teamQuestCheckPointRewardDatas;
    // Stops at the shorter of the two lists, so a round with fewer chests than the screen leaves
    // the extra marks untouched.
    for (int index = 0; index < std::ssize(teamQuestRewardChestUIs) && index < std::ssize(chests); ++index)
        teamQuestRewardChestUIs[index]->SetTargetScore(chests[index].goalToReach);
}

void Qor_SquadMissionMainPopUp::SetProgressFillAmount(int stars) {
    const auto event = Qor_SquadMissionEvent::Get();
    // Without an event the bar is empty, but the star count below is still shown.
    progressFillImage->fillAmount = event ? FillFor(stars, event->teamQuestData.teamQuestCheckPointRewardDatas) : 0;
    starsText->SetNumber(stars);
}

void Qor_SquadMissionMainPopUp::SetChestStates(int totalScore) {
    const auto event = Qor_SquadMissionEvent::Get();
    if (!event) return;
    const auto& chests = event->teamQuestData.teamQuestCheckPointRewardDatas;
    for (int index = 0; index < std::ssize(teamQuestRewardChestUIs) && index < std::ssize(chests); ++index) {
        const std::string id = Qor_SquadMissionData::GetChestRewardIDOf(index);
        TeamChestMark& chest = *teamQuestRewardChestUIs[index];
        // Collected is tested first, so a claimed chest stays claimed whatever the star count. A
        // chest with enough stars but no pending reward still shows as in progress.
        if (event->IsRewardCollected(id))
            chest.OnSetClaimedState();
        else if (totalScore >= chests[index].goalToReach && event->IsRewardCollectionPending(id))
            chest.OnSetClaimState();
        else
            chest.OnSetOnProgressState();
    }
}

void Qor_SquadMissionMainPopUp::UpdateView() {
    // A quest claimed here may have brought the team to a chest.
    if (const auto event = Qor_SquadMissionEvent::Get()) event->UpdateChestRewardState(Totals().totalStarsCollected);
    CheckForTeamQuestInfoObjectsGeneration();
    SetUI(Totals().totalStarsCollected);
}

void Qor_SquadMissionMainPopUp::OnEachSingleQuestUIRefresh() {
    for (int index = 0; index < std::ssize(generatedTeamQuestInfoObjects); ++index) {
        // Staggers the rows, so the fourth redraws 0.15 after the first, while the chests and
        // stars update at once. The lambda holds its own reference and tests it, as the row may be
        // gone by then.
        tween::Delay(*this, index * 0.05f, [row = generatedTeamQuestInfoObjects[index]] {
            if (row) row->SetUI();
        });
    }
    SetUI(Totals().totalStarsCollected);
}

void Qor_SquadMissionMainPopUp::EnableTasksScrollView() {
    teamMembersScrollView->SetActive(false);
    tasksScrollView->SetActive(true);
    CheckForTeamQuestInfoObjectsGeneration();
    tasksScroll->JumpTo(0);
}

// Redraws the rows that already exist and creates none; a row hidden by an earlier failure comes
// back once its SetUI succeeds.
void Qor_SquadMissionMainPopUp::CheckForTeamQuestInfoObjectsGeneration() {
    for (const auto& row : generatedTeamQuestInfoObjects) {
        // A row that cannot be set up is left out; the others show.
        try {
            row->SetUI();
            row->GetNode().SetActive(true);
        } catch (const std::exception& error) {
            Log(LogLevel::Error, std::string("TeamQuestInfoPrefab Exception: ") + error.what());
            row->GetNode().SetActive(false);
        }
    }
}

// Also used as the refresh while this tab is open, as the ranking is rebuilt from the totals on
// every call.
void Qor_SquadMissionMainPopUp::EnableTeamMembersScrollView() {
    tasksScrollView->SetActive(false);
    teamMembersScrollView->SetActive(true);
    const TeamQuestEventCalculationData& totals = Totals();
    std::vector<TeamMemberList::Entry> ranked;
    for (const UserRecord& member : totals.eventAllParticipants)
        ranked.push_back(
            {member, totals.GetTotalStarsEarnedBy(*member), totals.GetTotalQuestsCompletedBy(*member) > 0});
    // Best first; members who did no quest make a group of their own below the others.
    std::ranges::stable_sort(ranked, std::greater(), &TeamMemberList::Entry::score);
    std::ranges::stable_partition(ranked, &TeamMemberList::Entry::hasShare);
    members->Show(ranked);
}

void Qor_SquadMissionMainPopUp::OnButtonClick_CurrentStars() {
    RewardTooltip().OnShowPopUpInformation(
        {.text = Translate("Collected") + " " + std::to_string(Totals().totalStarsCollected) + " {0}",
            .picture = "noto/star"},
        progressFillImage->GetNode());
}

void Qor_SquadMissionMainPopUp::ShowChestRewardDataOfIndex(int index) {
    const auto event = Qor_SquadMissionEvent::Get();
    // Checks the index against the event's chests only; the marks are indexed unchecked below,
    // which holds for ChestTapped because it has already passed the index through at().
    if (!event || index < 0 || index >= std::ssize(event->teamQuestData.teamQuestCheckPointRewardDatas)) return;
    const auto& chest = event->teamQuestData.teamQuestCheckPointRewardDatas[index];
    RewardTooltip().OnShowPopUpInformation(
        {.text = Translate(StarMessage, chest.goalToReach, Translate("Star")), .rewards = chest.rewardsOfChest},
        teamQuestRewardChestUIs[index]->GetNode());
}

void Qor_SquadMissionMainPopUp::ChestTapped(int index) {
    // A chest in progress explains its reward, while a claimable or already claimed one goes to
    // the controller, which has to deal with both.
    if (teamQuestRewardChestUIs.at(index)->State() == TeamEvents::ChestState::InProgress)
        ShowChestRewardDataOfIndex(index);
    else
        controller->OnClaimRewardBox(index);
}

bool Qor_SquadMissionMainPopUp::PlayPendingProgress() {
    const auto event = Qor_SquadMissionEvent::Get();
    if (!event) return false;
    // Needs a recorded progress with a quest ID and an animation component to play it.
    const bool play =
        event->ProgressAnimation && !event->ProgressAnimation->taskID.empty() && teamQuestMainPopUpUIAnimation;
    if (play) teamQuestMainPopUpUIAnimation->OnPlayProgressAnimation(*event->ProgressAnimation);
    // Called after the playback has been given its data, and also when nothing could be played, so
    // old progress is not offered again at the next call.
    event->OnProgressAnimationFetched();
    return play;
}

void Qor_SquadMissionMainPopUp::TestAddProgress() {
    const auto event = Qor_SquadMissionEvent::Get();
    if (!event) return;
    event->ForceAddProgress(1);
    // The popup is open: the progress plays here and now, and a goal that it reaches pays as the star lands.
    if (!PlayPendingProgress()) UpdateView();
}

void Qor_SquadMissionMainPopUp::TestChest() {
    const auto event = Qor_SquadMissionEvent::Get();
    if (!event) return;
    event->SetRewardChestIDToCollect();
    UpdateView();
}

// Despite its name it searches by quest ID, not by position, and returns an empty Ref when no row
// matches, so callers must test the result.
Ref<Qor_SingleSquadMissionInfoUI> Qor_SquadMissionMainPopUp::GetSingleQuestUIOfIndex(std::string_view questId) const {
    for (const auto& row : generatedTeamQuestInfoObjects) {
        if (row->QuestID() == questId) return row;
    }
    return {};
}

}  // namespace dm
