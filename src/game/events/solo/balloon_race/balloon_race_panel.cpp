/*
 * Runs the balloon race's two windows, the introduction and the board, and decides which of them a
 * tap on the home button or the start sequence brings up. The race lives in storage: methods load
 * it when they need it, and an edit made here to a loaded copy lasts only if it is saved. Join
 * clears an old race before it activates today's, and NewSetUp draws the result onto the lanes.
 * The start sequence's callback is held until EndStep hands it back, so a path that closes the
 * last window has to end there.
 */
#include "game/events/solo/balloon_race/balloon_race_panel.hpp"

#include "engine/animation/animator.hpp"
#include "engine/text/text.hpp"
#include "engine/text/translation.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "game/core/check_staff.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/my_db.hpp"
#include "game/events/framework/event_store.hpp"
#include "game/events/framework/schedule/event_timer.hpp"
#include "game/events/solo/balloon_race/balloon_race.hpp"
#include "game/home/panels/notices.hpp"
#include "game/social/profile/profile_picture.hpp"
#include "game/teams/data/team_module.hpp"
#include "game/ui/canvas_controller.hpp"
#include "game/ui/popups/in_out_pop.hpp"
#include "game/ui/rewards/common_ui.hpp"
#include "game/ui/toast/toast.hpp"

namespace dm {
namespace {

using Popup = Qor_BalloonRace_PlayAreaPopup;
using Race = CarRaceUsersClass;

constexpr float RiseSeconds = 1.5f;

bool IsRewardWaiting() {
    const auto race = Race::Load();
    return race && race->HasClaimAvailable();
}

// Asks the store and not timeScript, which is null in a level.
bool IsRunning() {
    return EventStore::IsEventUnlockedAndActive(Qor_DBKeys::CarRaceEvent);
}

// Waits a second, then squashes the button to 1.1 by 0.85, stretches it to 0.85 by 1.2 and settles
// it at 1, in 0.16 + 0.16 + 0.15 = 0.47 seconds.
void ClickEffect(Node& button) {
    Sequence(button)
        .Pause(1)
        .Append(tween::Scale(button, Vec2(1.1f, 0.85f), 0.16f).Eased(Ease::Linear))
        .Append(tween::Scale(button, Vec2(0.85f, 1.2f), 0.16f).Eased(Ease::Linear))
        .Append(tween::Scale(button, 1, 0.15f).Eased(Ease::Linear))
        .Unscaled();
}

}  // namespace

// The order of the cases matters: once the level is reached, a waiting reward opens the board even
// after the event has ended, while a running event without a stored race leads to the
// introduction.
void Popup::UnlockedBtnClick() {
    const auto toast = Qor_ToastMessageController::ShowToastMessage;
    if (!timeScript->IsEventIsUnlocked) {
        toast(Format("{0} {1}", Translate("Event Unlock At Level"), timeScript->UnlockedAt));
    } else if (IsRewardWaiting() || (timeScript->IsEventIsActive && Race::IsAlreadyOpened() && Race::Load())) {
        OpenPopup();
    } else if (timeScript->IsEventIsActive) {
        OpenInfoPopup();
    } else {
        const TimerType type = timeScript->timerType;
        const bool weekly =
            type == TimerType::Weekly || type == TimerType::SingleDay || type == TimerType::MoreThanOneDay;
        toast(Translate(timeScript->title) + " " +
              Translate(weekly ? " has been finished, Please wait for next week"
                               : "has been finished, Please wait for next month."));
    }
    UpdateRank();
}

void Popup::OpenInfoPopup() {
    EventStore::SetIsOpenOnce(Qor_DBKeys::CarRaceEvent);
    infoText->SetTerm(IsRunning() ? "Finish {0} levels first and claim awesome prizes!"
                                  : "Event is Over! Please Wait for The Event to Start Again!",
        {CarRaceUser::EventTarget});
    ButtonText->SetTerm(IsRunning() ? "Play" : IsRewardWaiting() ? "Claim" : "Finished");
    infoDetector->SetActive(true);
}

void Popup::OnEventFinished() {
    if (infoDetector->IsActiveSelf()) OpenInfoPopup();
}

// A race that is left over from an earlier day makes way for today's.
void Popup::Join() {
    if (infoDetector) infoDetector->SetActive(false);
    // Once the event is over nothing is cleared here, so a reward that is still waiting survives a
    // late tap.
    if (!IsRunning()) return;
    if (const auto earlier = Race::Load()) earlier->CheckForClearData();
    EventStore::SetIsOpenOnce(Qor_DBKeys::CarRaceEvent);
    Race::ActivateCarRace();
    UpdateRank();
}

// The introduction has a moment to go before the board comes.
void Popup::PlayButtonCLick() {
    if (joining_) return;
    infoDetector->SetActive(false);
    joining_ = StartRoutine(WaitForNextPop());
}

// Emptying the handle before the join lets the button start a new wait the next time; until then
// PlayButtonCLick ignores further taps.
Routine Popup::WaitForNextPop() {
    co_await Seconds(0.2f);
    joining_ = {};
    JoinAndOpen();
}

// With neither a running event nor a reward there is no board to show, so the step ends here and
// the start sequence can go on.
void Popup::JoinAndOpen() {
    Join();
    IsRunning() || IsRewardWaiting() ? OpenPopup() : EndStep();
}

void Popup::CloseInfoPopup() {
    Join();
    IsRewardWaiting() ? OpenPopup() : EndStep();
}

void Popup::OpenPopup() {
    detector->SetActive(true);
    NewSetUp();
}

void Popup::NewSetUp() {
    Race race = Race::ActivateCarRace();
    for (size_t i = 0; i < userBlocksAr.size(); ++i) SetCarRaceUser(userBlocksAr[i], race.eventGrpUsers[i], i == 0);
    // The race is a local copy, so this reset lasts only through the save that follows.
    race.eventGrpUsers.front().LevelBeforeAnimation = 0;
    race.SaveDataKey();

    SetClaimButton(race.Player());
    PlayTimeAtStartTimeText->SetActive(CheckStaff_STORE::IsTester());
    PlayTimeAtStartTimeText->SetTerm("BaseTime: {0} s", {race.BaseTime});
    if (race.IsTodaysData() && race.Player().FinishedDate <= 0)
        quote->SetTerm("Finish {0} levels first and claim awesome prizes!", {CarRaceUser::EventTarget});
    else
        quote->SetTerm("The race is over. Your place: {0}", {race.Player().Rank});
    UpdateRank();
}

void Popup::SetClaimButton(const CarRaceUser& player) {
    const bool won = Race::IsInPaidPlace(player) && player.LevelsDone() == CarRaceUser::EventTarget;
    claimButton->SetActive(won);
    claimButton->SetInteractable(!player.IsClaimed);
    ClaimAnimator->SetEnabled(!player.IsClaimed);
    if (player.IsClaimed) claimRankImg->GetNode().SetScale(1);
    ClaimText->SetTerm(player.IsClaimed ? "Claimed" : "Claim");
    // The lookup by rank waits until a paid place is certain, as other ranks may have no medal;
    // rank 1 takes entry 0.
    if (!won) return;
    claimRankImg->sprite = TeamModule().RankSpriteList[player.Rank - 1];
    ClickEffect(claimButton->GetNode());
}

void Popup::SetCarRaceUser(const Lane& lane, const CarRaceUser& racer, bool isPlayer) {
    if (isPlayer) {
        lane.DisplayName->SetTerm("You");
    } else {
        lane.DisplayName->SetPlain(racer.DisplayName);
        lane.profilePictureController->SetLook(racer.Avtar, racer.Frame);
    }
    lane.scoreText->SetNumber(racer.LevelsDone());

    // The balloon's share of its parent's height: with a target of 10, 4 levels in a parent 500
    // high give 200.
    const float height = lane.balloon->Parent()->Size().y * racer.LevelsDone() / CarRaceUser::EventTarget;
    // The board can be drawn again during a rise, and the old tween would then pull against the
    // new one.
    tween::Kill(*lane.balloon);
    tween::MoveAnchored(lane.balloon, {0, height}, RiseSeconds).Eased(Ease::Linear).Unscaled();

    lane.prizeHolder->DestroyChildren();
    if (Race::IsInPaidPlace(racer)) lane.prizeHolder->Add(prizeTemplate(racer.Rank));
    lane.RankHighlight->SetActive(isPlayer && Race::IsInPaidPlace(racer));
}

void Popup::ClaimClick() {
    auto race = Race::Load();
    if (!race || !race->HasClaimAvailable()) return;
    RewardChest().PlayRewardChestAnimation(RewardChestType::BRONZE, race->Claim(), "Take Your Reward!", {}, true);
    SetClaimButton(race->Player());
}

void Popup::AboutUserClick() {
    if (Qor_InternetConnection::IsInternetOff()) Qor_InternetConnectionPopUpUI::Instance->OnOpenPopup();
}

// A race that is over is cleared at the close after its claim, so that the board may still be seen with it.
void Popup::ClosePlayAreaPopup() {
    detector->SetActive(false);
    // The button stays visible after a claim, so its state alone does not tell that a reward is
    // still due.
    if (claimButton->IsActiveSelf() && IsRewardWaiting())
        ClaimClick();
    else if (const auto race = Race::Load())
        race->CheckForClearData();
    UpdateRank();
    EndStep();
}

// A waiting reward keeps the home button up after the event has ended, so that it can still be
// claimed. In a level there is no home button, and nothing happens.
void Popup::UpdateRank() {
    if (!timeScript) return;
    const auto race = Race::Load();
    const bool waiting = timeScript->IsEventIsUnlocked && race && race->HasClaimAvailable();
    timeScript->UnlockedButton->SetActive(timeScript->IsEventActiveAndUnlocked() || waiting);
    _notificationGO->SetActive(waiting);
    carRaceRankText->SetText(race ? ToText(race->Player().Rank) : "-");
}

// The score stops at zero: adding -5 to 3 stores 0.
void Popup::TestAddScore(int levels) {
    SPrefs::SetInt(Qor_DBKeys::CarRaceScore, std::max(0, SPrefs::GetInt(Qor_DBKeys::CarRaceScore) + levels));
    NewSetUp();
}

void Popup::TestFinishedEvent() {
    Race race = Race::ActivateCarRace();
    race.StartDate = DateTime{race.StartDate}.AddDays(-8).ticks;
    race.SaveDataKey();
    NewSetUp();
}

// This is first asked before the schedule has started, so it reads the calendar itself.
bool Popup::CheckForAnimationPlay() {
    if (Qor_MyDB::ReachedLevel() < timeScript->UnlockedAt) return false;
    return IsRewardWaiting() || (timeScript->IsActiveOn(timeScript->GetTimeNow()) && !Race::IsAlreadyOpened());
}

// The callback is stored before the click. If that brings up only a toast, there is no window
// whose closing would release it, so the step ends at once.
void Popup::OnPlayAnimation(Action onOver) {
    actionToCallOnAnimationOver = std::move(onOver);
    Qor_UICanvasController::EnableInput();
    UnlockedBtnClick();
    if (!detector->IsActiveSelf() && !infoDetector->IsActiveSelf()) EndStep();
}

}  // namespace dm
