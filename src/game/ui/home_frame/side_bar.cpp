/*
 * Runs a coin counter that waits off screen at the left, slides in, receives coins that jump to
 * it, and slides out again. `MoveIn` and `MoveOut` share one tween and one status, so a new motion
 * replaces the one under way. `StartCoinMoveAnimation` does not bring the bar in; a caller that
 * wants it seen calls `MoveIn` first.
 */
#include "game/ui/home_frame/side_bar.hpp"

#include "game/core/my_db.hpp"
#include "game/ui/controls/click_animation.hpp"
#include "game/ui/kit/kit.hpp"
#include "game/ui/layouts.hpp"

namespace dm {

void SideBarTabHandler::Awake() {
    // A second bar destroys its own node and leaves the first as the instance.
    if (instance) return GetNode().Destroy();
    instance = this;
    // Read once, before any slide. Both motions are measured from here, so interrupted ones do not
    // add up.
    hiddenAt_ = barHolder->AnchoredPosition();
}

Tween SideBarTabHandler::SlideTo(float x) {
    constexpr float moveDuration = 0.4f;
    // Otherwise the old slide would go on pulling the holder, and its completion would set a
    // status that no longer holds.
    slide_.Kill();
    return slide_ =
               tween::MoveAnchored(barHolder, hiddenAt_ + Vec2(x, 0), moveDuration).Eased(Ease::Linear).OwnedBy(*this);
}

void SideBarTabHandler::MoveIn(int amountToShow, Action afterMoveIn) {
    // An ignored request drops its callback too. A bar that is already visible is not ignored: it
    // slides to where it stands and calls back after 0.4 seconds.
    if (std::exchange(currentBarStatus, BarStatus::movingToShow) == BarStatus::movingToShow) return;
    barHolder->SetActive(true);
    amountToShow == Balance ? SetAmount() : itemAmountText->SetNumber(amountToShow);
    SlideTo(xMoveFromLeft).OnComplete([this, afterMoveIn] {
        currentBarStatus = BarStatus::visible;
        CallIfSet(afterMoveIn);
    });
}

void SideBarTabHandler::MoveOut(Action afterMoveOut) {
    if (std::exchange(currentBarStatus, BarStatus::movingToHide) == BarStatus::movingToHide) return;
    SlideTo(0).OnComplete([this, afterMoveOut] {
        currentBarStatus = BarStatus::hidden;
        barHolder->SetActive(false);
        CallIfSet(afterMoveOut);
    });
}

void SideBarTabHandler::SetAmount() {
    itemAmountText->SetNumber(Qor_MyDB::GetRewardData(RewardTypes::Coin));
}

void SideBarTabHandler::StartCoinMoveAnimation(int amount, Vec2 spawnPosition, float scale, Action onComplete) {
    const Ref<Node> coin = coinMoveItemHolder;
    coin->SetPosition(spawnPosition);
    coin->SetScale(1);
    coin->SetActive(true);
    coinAmountText->SetText(Format("+{0}", amount));
    Sequence(*this)
        .Append(tween::Scale(coin, scale, 0.5f).Eased(Ease::OutBack))
        .Append(tween::Jump(coin, itemAmountText->GetNode().Position(), -3, 1, 0.8f).Eased(Ease::InCubic))
        .Then([this, coin] {
            coin->SetActive(false);
            barHolder->GetOrAdd<Qor_ClickAnimation>().DoClickAnimation();
            // This shows the stored balance, so the coins must be in `Qor_MyDB` before the coin
            // lands; `amount` only labels the flying coin.
            SetAmount();
        })
        .Pause(0.35f)
        .OnComplete(std::move(onComplete));
}

View SideBarLayout() {
    View root = kit::Layer("SideBar", {SortingLayer::superLayer, 0});
    // It shows beside the top of the home page's left column, and waits wholly off screen.
    constexpr float Width = 280, ShownAt = 230;
    auto& bar = root.Add<SideBarTabHandler>();
    // 230 + 280 + 40 = 550, so the bar waits at 230 - 550 = -320 and its right edge at -40.
    bar.xMoveFromLeft = ShownAt + Width + 40;
    return root.Children(kit::Pill("noto/coin", Width)
                             .Pin(Place::TopLeft, {ShownAt - bar.xMoveFromLeft, -200})
                             .Hidden()
                             .Into(bar.barHolder)
                             .Into(bar.itemAmountText),
        kit::RewardIcon({RewardTypes::Coin}).Hidden().Into(bar.coinMoveItemHolder).Into(bar.coinAmountText));
}

}  // namespace dm
