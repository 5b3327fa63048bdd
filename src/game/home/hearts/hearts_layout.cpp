#include "game/home/hearts/hearts.hpp"
#include "game/home/hearts/install.hpp"
#include "game/ui/canvas_controller.hpp"
#include "game/ui/home_frame/home_frame.hpp"
#include "game/ui/kit/kit.hpp"
#include "game/ui/kit/popups.hpp"

namespace dm {
namespace {

View LivesPopup(Qor_LivesFullPopupUI& popup) {
    const Action close = Call(popup, &Qor_LivesFullPopupUI::OnClosePopup);
    return kit::Popup("Lives", {.onClose = close},
        kit::Column({.gap = kit::Gap::Medium},
            kit::Card(Repeat(5, [](int) { return kit::Icon("noto/red-heart", 120); })),
            kit::Label("Your Life is already Full!"))
            .Into(popup.fullLifeParent),
        kit::Column({.gap = kit::Gap::Medium}, kit::Showpiece("noto/heart-on-fire", 240),
            kit::Label("Your Have Unlimited Life !"), kit::TimerPill().Into(popup.infTimerText))
            .Into(popup.infiniteLifeParent),
        kit::Button("OK", {.onClick = close}))
        .Into(popup.detector);
}

View UnlimitedLivesGift(Qor_InfLifeRewardAnimationView& view) {
    return kit::Shield(kit::color::Shade)
        .With<Canvas>(kit::PopupSorting)
        .Hidden()
        .Into(view.blackBG)
        .Children(kit::Column({.gap = 90}, kit::Ribbon("Unlimited Lives"), kit::Showpiece("noto/heart-on-fire", 400),
            kit::Label("", kit::type::Prize()).Into(view.amountText),
            kit::Button("Claim", {.onClick = Call(view, &Qor_InfLifeRewardAnimationView::WelcomeRewardCollcet)}))
                .Into(view.welcomePanelParent));
}

}  // namespace

void InstallHearts(Node& scene) {
    HomeFrame& home = HomeFrame::In(scene);
    Node& feature = home.AddFeature("Hearts");
    auto& hearts = feature.Add<Qor_HeartRefillTimer>();
    hearts.TimerTextInTab = home.heartText;
    scene.GetInChildren<Qor_UICanvasController>()->HeartImg->Add(View("Count").Children(
        kit::Label("", kit::type::Small(kit::Tone::Red).Sized(44)).At(0, 4).Into(hearts.TextOnHeart),
        kit::Icon("noto/infinity", 60).Into(hearts.infinityMark), kit::SparkleBurst().Into(hearts.HeartParticles)));
    feature.Add(LivesPopup(feature.Add<Qor_LivesFullPopupUI>()));
    feature.Add(UnlimitedLivesGift(feature.Add<Qor_InfLifeRewardAnimationView>()));
}

}  // namespace dm
