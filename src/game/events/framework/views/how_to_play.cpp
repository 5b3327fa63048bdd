/*
 * Builds an event's help button together with the hint it opens, and a row of buttons for testers.
 */
#include "game/events/framework/views/how_to_play.hpp"

#include "game/platform/tester/tester_gates.hpp"

namespace dm {

View HowToPlayButton(Node& feature, kit::Tone tone, const std::vector<HintStep>& steps) {
    // The hint is added first, because the button's action needs its component, which is looked up
    // in what `Add` returns.
    const auto hint = feature.Add(EventHint("How It Works", tone, steps)).GetInChildren<Qor_BaseHintUIView>();
    return HintButton(Call(hint, &Qor_BaseHintUIView::OnButtonClick_ShowHint)).Named("Info");
}

View TesterButtons(const std::vector<std::pair<std::string, Action>>& buttons) {
    return kit::Row({}, Each(buttons,
                            [](const auto& button) {
                                return kit::Button(button.first, {kit::Tone::Grey, {220, 96}, {}, button.second});
                            }))
        .Named("Tester")
        .With<Qor_TurnOffIfNotTester>();
}

}  // namespace dm
