/*
 * Runs the win popup from the moment a level is won until the next scene loads. ShowWinPopUp fills
 * in the texts and slides an ad offer out after a pause. Watching the ad sets iswatchadd, which
 * raises what Reward returns from 20 to 60. Tapping continue stores the level and the coins at
 * once and only then lets the coins fly, so the flight is mere show, and the first coin to land
 * starts the departure.
 */
#include "game/gameplay/results/popup_win.hpp"

#include "engine/animation/particles.hpp"
#include "engine/input/input.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/button.hpp"
#include "game/ads/ads_master.hpp"
#include "game/core/audio_controller.hpp"
#include "game/core/game_session.hpp"
#include "game/core/global_variables.hpp"
#include "game/core/my_db.hpp"
#include "game/core/scene_controller.hpp"
#include "game/economy/piggy_bank/piggy_bank.hpp"
#include "game/gameplay/hud/top_panel.hpp"
#include "game/gameplay/results/in_game_events_handler.hpp"
#include "game/ui/effects/props.hpp"
#include "game/ui/hooks.hpp"
#include "game/ui/panels/backdrops.hpp"
#include "game/ui/popups/in_out_pop.hpp"

namespace dm {
namespace {

constexpr int FlyingCoins = 10;
constexpr float AdOfferDelay = 1.3f, AdButtonX = -264, ContinueButtonX = 234;

void PlayCoinSound() {
    PlaySound(Qor_AudioName::CoinCollect, MyAudioPlayType::Frame);
}

}  // namespace

// Pinching the boards takes two fingers.
void Qor_PopupWin::Awake() {
    Instance = this;
    Input::Get().multiTouchEnabled = true;
}

// The setting sits in the shared Input, so it would outlast the popup if it were left on.
void Qor_PopupWin::OnDisable() {
    Input::Get().multiTouchEnabled = false;
}

// Tells whether the win adds nothing to the stored progress. With level 7 reached, winning 5 or 7
// is a replay and winning 8 is not.
bool Qor_PopupWin::IsReplayLevel() const {
    return Qor_MyDB::ReachedLevel() >= _completedLevelNo;
}

void Qor_PopupWin::ShowWinPopUp(int levelNo) {
    _completedLevelNo = levelNo;
    Input::Get().multiTouchEnabled = false;
    Qor_TopPanel::IsSHowWatchAd = false;
    // In the dark the torch goes on moving over the boards.
    if (levelPhotographer && Qor_GameSession::SelectedLevelMode != PlayareaMode::LightMode) {
        levelPhotographer->CaptureScreenShot();
    }
    Qor_PiggyBank::IncreasePotAmount();

    levelText->SetTerm("Level {0}", {levelNo});
    // This is the balance without the reward, which is paid only on continue. OnCoinArrived brings
    // the number up to date.
    CoinText->SetNumber(SPrefs::GetInt(Qor_DBKeys::CoinsStorage));
    coinRewadText->SetNumber(defaultCoin);
    ButtoncoinText->SetNumber(defaultCoin);
    Detector->SetActive(true);
    celebration->SetActive(true);
    PlaySound(Qor_PlayAreaAudioName::WellDoneSpk, MyAudioPlayType::Frame);
    if (const auto audio = Qor_AudioController::instance) audio->StopSong();

    // Continue jumps aside in one step while the ad button slides out from where it stands. The
    // motion is kept in buttonMotion_ so that WithdrawAdOffer can still cancel it.
    buttonMotion_ = Sequence(*this)
                        .Pause(AdOfferDelay)
                        .Then([this] {
                            Watchaddanim->SetActive(true);
                            Completebutton->SetAnchoredPosition({ContinueButtonX, 0});
                        })
                        .Append(tween::MoveLocalX(Watchaddanim, AdButtonX, 0.4f).Eased(Ease::InOutQuad))
                        .Unscaled();
}

void Qor_PopupWin::WithdrawAdOffer() {
    Watchaddanim->SetActive(false);
    // A tap within the first 1.3 seconds comes before the offer has appeared. Without the kill,
    // the waiting steps would still show the ad button and push Continue aside.
    buttonMotion_.Kill();
    buttonMotion_ = tween::MoveLocalX(Completebutton, 0, 0.3f).Eased(Ease::InOutQuad).Unscaled();
}

void Qor_PopupWin::WatchAds() {
    Qor_AdsMaster::WatchAdFor(*this, Qor_WatchAdTypes::DailyQuest, Call(*this, &Qor_PopupWin::GiveAdWatchReward),
        Call(*this, &Qor_PopupWin::OnAdShown));
}

void Qor_PopupWin::OnAdShown(bool shown) {
    if (!shown) return;
    // The flag has to be set before Reward is read, or the button would go on showing 20 instead
    // of 60.
    iswatchadd = true;
    ButtoncoinText->SetNumber(Reward());
    WithdrawAdOffer();
}

void Qor_PopupWin::GiveAdWatchReward() {
    // The reward then does not depend on the other callback having come first. A repeat sets the
    // same flag and number again.
    OnAdShown(true);
    watchAdCoin->SetActive(true);
    CelebrateAgain();
    StartRoutine(CountUpReward());
}

// Its bursts play whenever they are switched on.
void Qor_PopupWin::CelebrateAgain() {
    for (const auto& burst : celebration->particleSystems) {
        burst->GetNode().SetActive(false);
        burst->GetNode().SetActive(true);
    }
    celebrationEnd->TurnOffAllParticles();
}

// Changes only the number on show and pays nothing. The count runs from 1.3 to 2.3 seconds, and
// the ten coin sounds from 1.1 to 2 seconds.
Routine Qor_PopupWin::CountUpReward() {
    tween::Value(*this, defaultCoin, Reward(), 1, [this](float coins) { coinRewadText->SetNumber(std::lround(coins)); })
        .Delayed(AdOfferDelay)
        .Unscaled();
    co_await RealSeconds(1);
    for (int i = 0; i < FlyingCoins; ++i) {
        co_await RealSeconds(0.1f);
        PlayCoinSound();
    }
}

void Qor_PopupWin::TapTocontinue() {
    // The exchange hands back the old value, so the first tap goes on and later ones return before
    // they can pay again.
    if (std::exchange(tapToContinue, true)) return;
    WithdrawAdOffer();
    TapButton->SetInteractable(false);
    // A replay must not write its lower number over the progress: winning 5 again with 9 reached
    // stores nothing.
    if (!IsReplayLevel()) Qor_MyDB::SETDATA(Qor_DBKeys::Level, _completedLevelNo);
    StartRoutine(FlyCoins());
    Report::LevelWon(_completedLevelNo, Qor_InGameEventsHandler::usage);
    PayReward();
}

Routine Qor_PopupWin::FlyCoins() {
    levelCompleteRewardHolder->SetActive(false);
    std::vector<Ref<Node>> coins;
    for (int i = 0; i < FlyingCoins; ++i) {
        // Each coin turns 2.4 radians further, about 137.5 degrees, and its distance grows with
        // the root of its index. Coin 0 lies in the middle, coin 4 at 72 and coin 9 at 108, which
        // fills a disc evenly.
        const float turn = 2.4f * i;
        coins.emplace_back(
            coinStartPos->Add(coinTemplate().At(Vec2(std::cos(turn), std::sin(turn)) * 36.f * std::sqrt(1.f * i))));
    }
    // The coins are children of this node, so scaling it makes the whole heap grow at once.
    coinStartPos->SetScale(0);
    co_await tween::Scale(coinStartPos, 1, 0.3f);
    co_await RealSeconds(0.15f);

    for (const Ref<Node>& coin : coins) {
        co_await RealSeconds(0.05f);
        PlayCoinSound();
        tween::Move(coin, coinEndPos->Position(), 0.4f).OnComplete(Call(*this, &Qor_PopupWin::OnCoinArrived, coin));
    }
}

void Qor_PopupWin::OnCoinArrived(Ref<Node> coin) {
    coin->Destroy();
    PlayCoinSound();
    Sequence(*coinEndPos).Append(tween::Scale(coinEndPos, 0.8f, 0.05f)).Append(tween::Scale(coinEndPos, 1, 0.05f));
    CoinText->SetNumber(SPrefs::GetInt(Qor_DBKeys::CoinsStorage));
    // Only the first coin starts the departure. It lands 0.45 seconds into the launches and the
    // tenth at 0.9, so the half second in HidePopUp lets the others land before the scene changes.
    if (!std::exchange(leaving_, true)) StartRoutine(HidePopUp());
}

// In the frame that stores the level, so that quitting while the coins fly loses nothing. The reward goes straight
// into the store, past the currency counters.
void Qor_PopupWin::PayReward() {
    const int64_t held = SPrefs::GetInt(Qor_DBKeys::CoinsStorage, Globalvariables::StartingGold);
    // The sum is made in 64 bits and capped before it is narrowed: 2147483640 held plus 20 stores
    // 2147483647 instead of overflowing.
    SPrefs::SetInt(Qor_DBKeys::CoinsStorage, static_cast<int>(std::min<int64_t>(held + Reward(), INT32_MAX)));
    Qor_InGameEventsHandler::GameWonCallback();
}

Routine Qor_PopupWin::HidePopUp() {
    co_await Seconds(0.5f);
    Detector->SetActive(false);
    if (!iswatchadd) ui_hooks::interstitialWanted();
    Qor_InGameEventsHandler::boosterHarvest = 0;
    Qor_SceneController::Load(MyScenes::LevelScene);
}

}  // namespace dm
