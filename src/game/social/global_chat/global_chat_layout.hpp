#pragma once

#include "engine/view.hpp"

namespace dm {

class Qor_GlobalChatUIPanel;

/// The World tab's chat: the room's list above the bars.
View GlobalChatPanelLayout(Qor_GlobalChatUIPanel& panel);

}  // namespace dm
