/*
 * Floats a tappable bubble over a level and pays its reward once the ad has been watched. The
 * controller looks once a second, counts towards the next bubble and keeps at most one alive; the
 * bubble moves itself and asks the controller whether something covers the boards. A tap runs
 * WatchAds, whose callback destroys the bubble and calls Pay. Losing the level ends the counting.
 */
#include "game/ads/features/bubbles.hpp"

#include "base/random.hpp"
#include "engine/scene/time.hpp"
#include "engine/ui/canvas.hpp"
#include "game/ads/ads_master.hpp"
#include "game/ads/open_popups.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/my_db.hpp"
#include "game/core/online_texts.hpp"
#include "game/gameplay/hud/top_panel.hpp"
#include "game/gameplay/results/out_of_move_popup.hpp"
#include "game/ui/hooks.hpp"
#include "game/ui/rewards/common_ui.hpp"
#include "game/ui/toast/toast.hpp"

namespace dm {
namespace {

constexpr float CanvasMotionMultiplier = 100, ClickCooldown = 1, OfflineCooldown = 2;
constexpr float ShareOfHeight = 0.67f;
/// A little longer than an earned reward takes to arrive after its ad.
constexpr float RewardWait = 0.75f;
constexpr int RestSeconds = 25;

/// Needs neither the bubble nor its level, which may have ended since the ad.
void Pay(const RewardDataType& reward) {
    // The pause set here is lifted only by the chest's callback below, so the two calls must stay
    // paired.
    Qor_TopPanel::NotifyExternalGameplayPopupPauseStateChanged(true);
    RewardChest().PlayRewardChestAnimation(
        RewardChestType::BRONZE, {reward}, "Take Your Reward!",
        [] {
            Qor_TopPanel::NotifyExternalGameplayPopupPauseStateChanged(false);
            Qor_GameDelegates::Raise_OnCoinUpdate();
        },
        false);
}

}  // namespace

void Qor_AdBubble::Raise_OnPanelAtivate(bool uncovered) {
    ui_hooks::screenUncovered(uncovered);
}

float Qor_AdBubble::HalfWidth() const {
    // The floor of 64 keeps a small or not yet sized node fully outside at both ends of its way: a
    // width of 100 at scale 1 gives 64, not 50. The absolute value allows for a mirrored node.
    return std::max(64.f, GetNode().Size().x / 2 * std::abs(GetNode().Scale().x));
}

void Qor_AdBubble::Start() {
    GetNode().SetLocalPosition({GetNode().Parent()->LocalRect().max.x + HalfWidth(), 0});
}

void Qor_AdBubble::Update() {
    Node& node = GetNode();
    CanvasGroup& look = *node.Get<CanvasGroup>();
    // A covered bubble turns invisible and lets taps through but drifts on; a stopped one also
    // stays where it is.
    look.blocksRaycasts = !isStopped && !Qor_BubbleAdController::Instance->IsCovered();
    look.alpha = look.blocksRaycasts ? 1 : 0;
    if (isStopped) return;

    const Rect room = node.Parent()->LocalRect();
    const float x = node.LocalPosition().x - speed * CanvasMotionMultiplier * Time::Delta();
    const float swing = amplitude * CanvasMotionMultiplier * static_cast<float>(std::sin(Time::Now() * frequency));
    // In a room from -500 to 500 the middle of the swing lies at -500 + 0.67 * 1000 = 170, and the
    // default amplitude moves it 80 units either way.
    node.SetLocalPosition({x, room.min.y + ShareOfHeight * room.Height() + swing});
    if (x < room.min.x - HalfWidth()) node.Destroy();
}

void Qor_AdBubble::OnTap() {
    if (nextClick > Time::Now() || isStopped) return;
    const bool offline = Qor_InternetConnection::IsInternetOff();
    nextClick = Time::Now() + (offline ? OfflineCooldown : ClickCooldown);
    if (offline) return Qor_ToastMessageController::ShowToastMessage(online_texts::Offline);
    StartRoutine(WatchAds());
}

Routine Qor_AdBubble::WatchAds() {
    // Set before the request, so that a second tap cannot ask for another ad. If no ad starts, it
    // is cleared again at once and the bubble drifts on; otherwise the bubble stays hidden until
    // the reward has had time to arrive and remove it.
    isStopped = true;
    // The reward is copied and the node held by reference, since the callback may run after the
    // bubble is gone.
    Qor_AdsMaster::WatchAdFor(Forever(), Qor_WatchAdTypes::Bubble, [bubble = Ref(GetNode()), reward = ItemAmountPair] {
        if (bubble) bubble->Destroy();
        Pay(reward);
    });
    if (Qor_AdsMaster::IsShowingAds()) {
        co_await Until([] { return !Qor_AdsMaster::IsShowingAds(); });
        co_await RealSeconds(RewardWait);
    }
    isStopped = false;
}

void Qor_BubbleAdController::Start() {
    ui_hooks::screenUncovered.Add(*this, [this](bool uncovered) { IsPanelOn = !uncovered; });
    Qor_GameDelegates::onLevelLose.Add(*this, &Qor_BubbleAdController::OnLevelLose);
    if (Qor_MyDB::ReachedLevel() > 0) StartRoutine(SpawnLoop());
}

bool Qor_BubbleAdController::IsCovered() const {
    const auto popups = Qor_OpenPopupDetailHandler::Instance;
    return IsPanelOn || (popups && !popups->openPopups.empty()) || Qor_OutOfMovePopUp::IsShowPopup() ||
           ui_hooks::isTutorialRunning();
}

Routine Qor_BubbleAdController::SpawnLoop() {
    for (;; co_await RealSeconds(1)) {
        if (!Qor_GameUtilities::VideoBalloonAvailable) {
            count = 0;
            if (lastGeneratedbubble) lastGeneratedbubble->Destroy();
        } else if (static_cast<float>(++count) >= Qor_GameUtilities::VideoBalloonTime) {
            count = -RestSeconds;
            ShowAdBubble();
        }
    }
}

void Qor_BubbleAdController::ShowAdBubble() {
    if (!Qor_AdsMaster::IsRewardedVideoAdReady() || IsCovered()) return Qor_AdsMaster::LoadRewardedAd();
    if (lastGeneratedbubble) lastGeneratedbubble->Destroy();
    lastGeneratedbubble = GetNode().Add(Random().Pick(adBubbles)());
}

void Qor_BubbleAdController::OnApplicationPause(bool) {
    // Only a negative count changes: -10 becomes 0, while 40 stays 40.
    count = std::max(count, 0);
}

void Qor_BubbleAdController::OnLevelLose() {
    // SpawnLoop is started only in Start, so no further bubble comes from this controller.
    StopAllRoutines();
    if (lastGeneratedbubble) lastGeneratedbubble->Destroy();
}

}  // namespace dm
