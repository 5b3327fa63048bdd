/*
 * Plays a burst of coins from a pool, each flying to a counter and reporting when it lands. The
 * controller starts the coins one by one, keeps a count of those in flight, and lets the label
 * climb by a share per landing. The last coin runs the final task instead.
 */
#include "game/ui/rewards/coin_burst.hpp"

#include "base/parse.hpp"
#include "base/random.hpp"
#include "base/strings.hpp"
#include "engine/text/text.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/image.hpp"
#include "game/core/audio_names.hpp"
#include "game/core/my_db.hpp"
#include "game/ui/rewards/item_mover.hpp"

namespace dm {

void Qor_CoinMoveEffect::StartAnimation(
    Vec2 spawnPosition, Vec2 goldTabPosition, Action animationEndTask, float scale) {
    // Completes the old flight, callback included, so its burst still counts the coin. It has to
    // come before the reset below, because that completion hides the coin.
    tween::Kill(*this, true);
    Node& coin = GetNode();
    coin.SetPosition(spawnPosition);
    coin.SetScale(0);
    coin.SetActive(true);
    coinSprite->SetAlpha(0);

    // With the default times a coin lands after 1.7 seconds: 0.3 to appear, 0.4 waiting and 1 in
    // flight.
    Sequence(*this)
        .Append(tween::Fade(coinSprite, 1, fadeInTime))
        .Join(tween::Scale(coin, scale, scaleTime))
        .Pause(delayBeforeJump)
        .Append(tween::Move(coin, goldTabPosition, jumpDuration).Eased(Ease::InBack))
        .OnComplete([&coin, animationEndTask] {
            PlaySound(Qor_AudioName::CoinCollect, MyAudioPlayType::Frame);
            if (Qor_ItemMover::instance) Qor_ItemMover::instance->PlayHitParticle(coin.Position());
            coin.SetActive(false);
            CallIfSet(animationEndTask);
        });
}

void Qor_CoinAnimationController::Awake() {
    if (!instance) instance = this;
}

void Qor_CoinAnimationController::MultipleCoinCollectAnimation(int amount, Action finalTask, Vec2 endPosition) {
    Play({.amount = amount,
        .coins = static_cast<int>(CoinGroup.size()),
        .to = endPosition,
        .finalTask = std::move(finalTask)});
}

Routine Qor_CoinAnimationController::CoinCollectAnimation(Burst burst) {
    const int coins = std::min(burst.coins, static_cast<int>(CoinGroup.size()));
    if (coins <= 0) CallIfSet(burst.finalTask);
    const Vec2 center = (burst.from ? burst.from : coinSpawnPosBase)->Position();

    for (int i = 0; i < coins; ++i) {
        // Counted before the flight starts. By default a coin leaves every 0.1 seconds and flies
        // for 1.7, so the count does not fall to zero between two coins.
        IncreseAnimationCount();
        const Vec2 offset{Random().Range(-spreadX, spreadX), Random().Range(-spready, spready)};
        // The callback holds its own copy of the burst, as the last coins land after this routine
        // has ended. For 100 over 8 coins the share is 12: seven landings add 84, and the rest is
        // left to the final task.
        CoinGroup[i]->StartAnimation(
            center + offset, burst.to,
            [this, burst, coins, isLast = i + 1 == coins] {
                DecreseAnimationCount();
                CallIfSet(burst.onLanded);
                if (isLast)
                    CallIfSet(burst.finalTask);
                else
                    CountUp(burst.amount / coins);
            },
            burst.scale);
        co_await Seconds(gapInSpawn);
    }
}

// A label that something refreshed on the way must not climb past the balance.
void Qor_CoinAnimationController::CountUp(int share) const {
    // Takes the commas out, so "1,250" reads as 1250. With no label or no readable number, nothing
    // is changed.
    const auto shown = coinTab ? ParseLong(Replace(coinTab->GetText(), ",", "")) : std::nullopt;
    const int64_t balance = Qor_MyDB::GetRewardData(RewardTypes::Coin);
    // A label at 990 with a share of 12 stops at a balance of 1000. The climb needs the coins to
    // be stored already, since a label level with the balance stays put.
    if (shown && *shown < balance) coinTab->SetNumber(std::min(*shown + share, balance));
}

}  // namespace dm
