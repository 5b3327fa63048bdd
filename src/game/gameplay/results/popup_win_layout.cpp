#include "game/gameplay/layouts.hpp"
#include "game/gameplay/results/popup_win.hpp"
#include "game/ui/kit/kit.hpp"

namespace dm {
namespace {

using kit::Tone;

/// A word over an amount of coins.
View RewardButton(std::string term, Tone tone, View&& amount, Action onClick) {
    return kit::Tappable(kit::Plate(kit::look::Button(tone)).Named(term).Size(440, 200), std::move(onClick))
        .Children(kit::Label(term, kit::type::Outlined(60, tone)).Size(380, 80).At(0, 48),
            kit::Row({.gap = kit::Gap::Tiny}, kit::Icon("noto/coin", 64), amount).At(0, -32));
}

View Reward(Qor_PopupWin& popup) {
    return kit::Row({}, kit::Icon("noto/coin", 150), kit::Label("", kit::type::Prize(130)).Into(popup.coinRewadText),
        kit::Badge(Format("x{0}", popup._watchAdMultiplier))
            .Size(84)
            .Anchor(Place::TopRight, {44, -10})
            .Hidden()
            .Into(popup.watchAdCoin))
        .Into(popup.levelCompleteRewardHolder);
}

}  // namespace

View WinPopupLayout() {
    constexpr float RewardY = -190;
    View view = kit::Layer("Win", kit::PopupSorting);
    auto& popup = view.Add<Qor_PopupWin>();
    popup.coinTemplate = [] { return kit::Icon("noto/coin", 104); };

    View balance = kit::Pill("noto/coin").Anchor(Place::TopLeft, {210, -170}).Into(popup.CoinText);
    popup.coinEndPos = balance.GetNode().Child(0);
    const std::string tripled = ToText(popup._watchAdMultiplier * popup.defaultCoin);
    View buttons = View("Buttons").At(0, -520).Children(
        View("Ad Holder")
            .Hidden()
            .Into(popup.Watchaddanim)
            .Children(RewardButton("Get x3", Tone::Blue, kit::Label(tripled, kit::type::Strong(Tone::Blue)),
                Call(popup, &Qor_PopupWin::WatchAds))
                    .Children(kit::Icon("kit/ad", 100).Anchor(Place::TopLeft, {30, -8}).Rotated(10))),
        View("Continue Holder")
            .Into(popup.Completebutton)
            .Children(RewardButton("Continue", Tone::Green,
                kit::Label("", kit::type::Strong(Tone::Green)).Into(popup.ButtoncoinText),
                Call(popup, &Qor_PopupWin::TapTocontinue))
                    .Into(popup.TapButton)));

    View panel =
        View("Win Panel")
            .Stretch()
            .Children(kit::Showpiece("noto/trophy", 440).At(0, 190), kit::Stars(2, 150, 480).At(0, 240),
                kit::Ribbon("", Tone::Red, 560).At(0, 660).Into(popup.levelText),
                kit::Label("Completed!", kit::type::Prize(104)).Size(900, 130).At(0, 505), Reward(popup).At(0, RewardY),
                buttons, balance, View("Coins").At(0, RewardY).Into(popup.coinStartPos),
                kit::Confetti().At(0, 100).Into(popup.confetti));
    return view.Children(kit::Overlay("Level Complete", {}, std::move(panel)).Into(popup.Detector));
}

}  // namespace dm
