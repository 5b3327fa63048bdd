#include "engine/text/text.hpp"
#include "game/core/check_staff.hpp"
#include "game/gameplay/layouts.hpp"
#include "game/gameplay/play_area/play_area.hpp"
#include "game/gameplay/tester_tools/tester_tools.hpp"
#include "game/ui/kit/kit.hpp"

namespace dm {

View TesterToolsLayout(Playarea& play) {
    using kit::Tone;
    constexpr Vec2 Size{250, 120};
    // On the level, which outlasts the panel that shows the buttons.
    auto& results = play.GetNode().Add<Qor_TestGameResultButtons>();
    auto& autoPlay = play.GetNode().Add<Qor_CollectObjectAutoPlayController>();
    autoPlay.playarea = play;
    View win = kit::Button("Win", {Tone::Grey, Size, "noto/trophy"});
    View fail = kit::Button("Fail", {Tone::Grey, Size, "noto/skull"});
    View automatic = kit::Button(autoPlay.autoPlayStartLabel, {Tone::Grey, Size, "noto/robot"}).Named("Auto Play");
    results.winButton = win.GetNode().Get<Button>();
    results.failedButton = fail.GetNode().Get<Button>();
    autoPlay.autoPlayButton = automatic.GetNode().Get<Button>();
    autoPlay.autoPlayButtonText = automatic.GetNode().GetInChildren<Text>();
    return kit::Row({.gap = kit::Gap::Medium}, std::move(win), std::move(fail), std::move(automatic))
        .Named("Tester Tools")
        .Hidden(!CheckStaff_STORE::IsUserFromPelloriSoft());
}

}  // namespace dm
