#pragma once

#include <vector>

#include "game/events/framework/views/hint_view.hpp"
#include "game/ui/kit/kit.hpp"

namespace dm {

/// The question mark for the corner of a dialog. The hint that it opens is added to `feature`.
View HowToPlayButton(Node& feature, kit::Tone tone, const std::vector<HintStep>& steps);

/// Small buttons that only a tester sees, as a row of a dialog.
View TesterButtons(const std::vector<std::pair<std::string, Action>>& buttons);

}  // namespace dm
