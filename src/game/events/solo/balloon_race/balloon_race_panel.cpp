#include "game/events/solo/balloon_race/balloon_race_panel.hpp"

#include "engine/text/text.hpp"
#include "engine/text/translation.hpp"
#include "game/core/my_db.hpp"
#include "game/events/framework/schedule/event_timer.hpp"
#include "game/events/solo/balloon_race/balloon_race.hpp"
#include "game/social/profile/profile_picture.hpp"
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

}  // namespace

void Popup::UnlockedBtnClick() {
    const auto toast = Qor_ToastMessageController::ShowToastMessage;
    if (!timeScript->IsEventIsUnlocked)
        return toast(Format("{0} {1}", Translate("Event Unlock At Level"), timeScript->UnlockedAt));
    if (IsRewardWaiting()) return OpenPopup();
    if (!timeScript->IsEventIsActive)
        return toast(Translate("{0} has been finished, Please wait for next activate", Translate(timeScript->title)));
    if (Race::IsAlreadyOpened() && Race::Load()) return OpenPopup();
    infoDetector->SetActive(true);
}

// A race that is left over from an earlier day makes way for today's.
void Popup::Join() {
    infoDetector->SetActive(false);
    if (const auto earlier = Race::Load()) earlier->CheckForClearData();
    timeScript->IsOpenOnceCalled();
    Race::ActivateCarRace();
    UpdateRank();
}

void Popup::PlayButtonCLick() {
    Join();
    OpenPopup();
}

void Popup::CloseInfoPopup() {
    Join();
    EndStep();
}

void Popup::OpenPopup() {
    detector->SetActive(true);
    NewSetUp();
}

void Popup::NewSetUp() {
    Race race = Race::ActivateCarRace();
    for (size_t i = 0; i < userBlocksAr.size(); ++i) SetCarRaceUser(userBlocksAr[i], race.eventGrpUsers[i], i == 0);
    race.eventGrpUsers.front().LevelBeforeAnimation = 0;
    race.SaveDataKey();

    claimButton->SetActive(race.HasClaimAvailable());
    if (race.IsTodaysData() && race.Player().FinishedDate <= 0)
        quote->SetTerm("Finish {0} levels first and claim awesome prizes!", {CarRaceUser::EventTarget});
    else
        quote->SetTerm("The race is over. Your place: {0}", {race.Player().Rank});
    UpdateRank();
}

void Popup::SetCarRaceUser(const Lane& lane, const CarRaceUser& racer, bool isPlayer) {
    if (isPlayer) {
        lane.DisplayName->SetTerm("You");
    } else {
        lane.DisplayName->SetPlain(racer.DisplayName);
        lane.profilePictureController->SetLook(racer.Avtar, racer.Frame);
    }
    lane.scoreText->SetNumber(racer.LevelsDone());

    const float height = lane.balloon->Parent()->Size().y * racer.LevelsDone() / CarRaceUser::EventTarget;
    tween::Kill(*lane.balloon);
    tween::MoveAnchored(lane.balloon, {0, height}, RiseSeconds).Eased(Ease::Linear).Unscaled();

    lane.prizeHolder->DestroyChildren();
    if (racer.Rank <= std::ssize(Race::PlaceRewards()) && racer.LevelsDone() > 0)
        lane.prizeHolder->Add(prizeTemplate(racer.Rank));
}

void Popup::ClaimClick() {
    auto race = Race::Load();
    if (!race || !race->HasClaimAvailable()) return;
    RewardChest().PlayRewardChestAnimation(RewardChestType::BRONZE, race->Claim(), "Take Your Reward!", {}, true);
    claimButton->SetActive(false);
}

void Popup::ClosePlayAreaPopup() {
    ClaimClick();
    if (const auto race = Race::Load()) race->CheckForClearData();
    detector->SetActive(false);
    UpdateRank();
    EndStep();
}

void Popup::UpdateRank() {
    const auto race = Race::Load();
    const bool waiting = timeScript->IsEventIsUnlocked && race && race->HasClaimAvailable();
    timeScript->UnlockedButton->SetActive(timeScript->IsEventActiveAndUnlocked() || waiting);
    carRaceRankText->SetText(race && race->IsTodaysData() && !waiting ? ToText(race->Player().Rank) : "!");
}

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

void Popup::OnPlayAnimation(Action onOver) {
    actionToCallOnAnimationOver = std::move(onOver);
    Qor_UICanvasController::EnableInput();
    UnlockedBtnClick();
    if (!detector->IsActiveSelf() && !infoDetector->IsActiveSelf()) EndStep();
}

}  // namespace dm
