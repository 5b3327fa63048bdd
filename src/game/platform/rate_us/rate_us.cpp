/*
 * Turns a star rating into a review in the store or a visit to support. Submit divides the
 * ratings: a good one tries the review inside the game and later the store's page, a poor one
 * opens the support panel. Both end in CloseMenuWithoutActionButton, which runs the action given
 * to OpenPanel. The stored keys decide which way a good rating takes and whether the prompts ask
 * again.
 */
#include "game/platform/rate_us/rate_us.hpp"

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "game/core/debug_file.hpp"
#include "game/core/game_clock.hpp"
#include "game/core/my_db.hpp"
#include "game/platform/links.hpp"
#include "game/platform/settings/settings_panel.hpp"
#include "game/ui/popups/in_out_pop.hpp"
#include "services/device/app_store.hpp"
#include "services/device/system_ui.hpp"

namespace dm {
namespace {

using Qor_DebugFile::DebugNormalMsg;

constexpr auto RateUsShowTime = "RateUsShowTimeKey", UserRatedStar = "UserRatedStarKey";

/// Logs why not.
Task<bool> TakeReview() {
    const Task<> request = AppStore::RequestReview();
    // Waiting for Settled and then reading the state lets a fault become a logged false, which the
    // caller answers with the store's page.
    co_await request.Settled();
    if (request.IsFaulted()) {
        LogError(" <color=red> Error In Request Review Flow : {} </color>", request.ErrorText());
        co_return false;
    }
    const Task<> launch = AppStore::LaunchReview();
    co_await launch.Settled();
    if (launch.IsFaulted()) LogError(" <color=red> Error In  launch Flow Operation : {} </color>", launch.ErrorText());
    co_return launch.Succeeded();
}

}  // namespace

void Qor_RateUs::Awake() {
    if (!instance) instance = this;
    SetTimeForOpenRateUs();
}

void Qor_RateUs::SetTimeForOpenRateUs() {
    if (!SPrefs::HasKey(RateUsShowTime)) return;
    const std::optional<DateTime> date = SPrefs::GetDate(RateUsShowTime);
    if (!date) return DebugNormalMsg("|=>| RateUs: cant parse stored date " + SPrefs::GetString(RateUsShowTime));
    // Only a time that has passed is removed; a later one stays, and so does one that cannot be
    // parsed.
    if (*date < Qor_GameUtilities::Now()) SPrefs::DeleteKey(RateUsShowTime);
}

void Qor_RateUs::OpenPanel(Action onClose) {
    closeAction = std::move(onClose);
    // Clears the stars left from an earlier opening and disables Submit until one is chosen.
    ChooseStars(0);
    PanelAnimationHelper->SetActive(true);
}

void Qor_RateUs::CloseMenuWithoutActionButton() {
    // Emptied before the call, so closing again cannot run it twice. The panel is hidden after the
    // action, so hiding has the last word.
    CallIfSet(std::exchange(closeAction, {}));
    PanelAnimationHelper->SetActive(false);
}

void Qor_RateUs::ChooseStars(int count) {
    chosenStars_ = count;
    // With a count of 3, stars 0 to 2 are in colour and 3 and 4 are grey. The vector must hold all
    // five.
    for (int i = 0; i < Stars; ++i) stars[i]->material = i < count ? Material() : Material::Grey();
    submitButton->SetInteractable(count > 0);
}

void Qor_RateUs::Submit() {
    // Four and five stars are good, one to three poor. Zero does not come from the button, which
    // is disabled then.
    chosenStars_ >= LeastGoodStars ? GoodRating() : PoorRating();
}

void Qor_RateUs::GoodRating() {
    if (SPrefs::HasKey(Qor_DBKeys::IsInAppAskedForReview)) {
        OpenRateUsLink();
        FinishGoodRating();
    } else if (!review_) {
        // The panel stays open while the store works, so the handle keeps another tap on Submit
        // from starting a second review.
        review_ = StartRoutine(SetUpReviewManager());
    }
}

Routine Qor_RateUs::SetUpReviewManager() {
    DebugNormalMsg("Starting SetUpReviewManager coroutine");
    co_await NextFrame();
    if (co_await TakeReview())
        DebugNormalMsg("Finished SetUpReviewManager coroutine");
    else
        OpenRateUsLink();
    FinishGoodRating();
    // Set whether or not the review worked, so the next good rating goes straight to the store's
    // page.
    Qor_MyDB::SETDATA(Qor_DBKeys::IsInAppAskedForReview, 1);
}

void Qor_RateUs::FinishGoodRating() {
    CloseMenuWithoutActionButton();
    // This key ends the prompts for a rating. A poor rating does not set it, so the player is
    // asked again later.
    Qor_MyDB::SETDATA(Qor_DBKeys::IsAskedForReview, 1);
}

void Qor_RateUs::PoorRating() {
    if (const auto settings = Qor_MySettingPanelControlls::instance) settings->ChangeSupportPanel(true);
    CloseMenuWithoutActionButton();
}

void Qor_RateUs::OpenRateUsLink() {
    SystemUi::OpenUrl(SettingPanelLinks::StoreLink());
}
void Qor_RateUs::OpenLiveSupport() {
    SystemUi::OpenUrl(SettingPanelLinks::LiveSupportLink());
}

void Qor_RateUs::ResetKeysForTest() {
    // IsAskedForReview is not among these, so after a good rating the prompts stay off.
    for (const char* key : {UserRatedStar, RateUsShowTime, InAppRatingIsDone}) SPrefs::DeleteKey(key);
}

void Qor_RateUsTab::RateUsClick() {
    DebugNormalMsg("RateUsClick");
    Qor_RateUs::OpenRateUsLink();
}

Routine Qor_RateUsTab::InitReview() {
    // Tests and sets the flag in one step, so a call during a running request returns at once.
    if (std::exchange(running, true)) co_return;
    const Task<> request = AppStore::RequestReview();
    co_await request.Settled();
    running = false;
    if (request.IsFaulted()) Qor_RateUs::instance->OpenPanel(actionToCallOnAnimationOver);
}

void Qor_InAppReviewHandler::StartSetUp() {
    DebugNormalMsg("Starting StartSetUp");
    ReviewLoadStart();
    StartRoutine(SetUpReviewManager());
}

Routine Qor_InAppReviewHandler::SetUpReviewManager() {
    DebugNormalMsg("Starting SetUpReviewManager coroutine");
    co_await NextFrame();
    DebugNormalMsg("Finished SetUpReviewManager coroutine");
    ReviewLoadFinished();
}

}  // namespace dm
