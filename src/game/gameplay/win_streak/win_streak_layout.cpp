/*
 * Builds the streak badge and its share button, both hidden until the controller on the same view
 * decides whether the streak is long enough, after which a tap on the badge hides or shows the
 * button.
 */
#include "game/gameplay/layouts.hpp"
#include "game/gameplay/win_streak/win_streak.hpp"
#include "game/ui/kit/kit.hpp"

namespace dm {

View WinStreakLayout() {
    using Streak = Qor_WinStreakController;
    View view = View("Win Streak").Anchor(Place::Bottom, {-420, 75});
    Streak& streak = view.Add<Streak>();
    return view.Children(
        kit::Tappable(kit::Icon("noto/fire", 150).Named("Streak"), Call(streak, &Streak::TogglePanel))
            .Hidden()
            .Into(streak.topBox)
            .Children(kit::Label("", kit::type::Outlined(60, kit::Tone::Red)).At(0, -34).Into(streak.winStreakText)),
        kit::Button("Share", {kit::Tone::Orange, {190, 96}, {}, Call(streak, &Streak::ClickedOnShareBtn)})
            .At(0, 126)
            .Hidden()
            .Into(streak.panelDetetor));
}

}  // namespace dm
