#include "engine/text/text.hpp"
#include "game/gameplay/layouts.hpp"
#include "game/gameplay/play_area/play_area.hpp"
#include "game/gameplay/tester_tools/tester_tools.hpp"
#include "game/platform/tester/tester_gates.hpp"
#include "game/ui/kit/kit.hpp"

namespace dm {

View TesterToolsLayout(Playarea& play) {
    using kit::Tone;
    // As wide as the row of two buttons above it.
    constexpr Vec2 Size{214, 120};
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
    // Hides the shortcuts for a look at the panel as a player sees it, and brings them back.
    View row = kit::Row({.gap = kit::Gap::Tiny}).Named("Tester Tools").With<Qor_TurnOffIfNotTester>();
    auto& toggle = row.Add<Qor_EnableDisableCheats>();
    toggle.cheatButtons = {win.GetNode(), fail.GetNode(), automatic.GetNode()};
    return row.Children(std::move(win), std::move(fail), std::move(automatic),
        kit::IconButton("Cheat Buttons", "noto/eyes", Call(toggle, &Qor_EnableDisableCheats::OnButtonClick_Tap),
            Tone::Grey, Size.y));
}

}  // namespace dm
