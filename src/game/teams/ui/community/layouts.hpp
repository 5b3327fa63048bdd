#pragma once

#include "engine/view.hpp"

namespace dm {

struct CommunityBoardPanel;

/// The community page, with its header, its side tabs and their hosts.
View CommunityPageLayout();
/// The world chat's tab, brought up and put away with `tab`.
View GlobalTabLayout(CommunityBoardPanel& tab);

/// One sticker of the picker, which fills it.
View StickerCell();
View StickerPickerLayout();
View ClearChatLayout();
View ChatPopupLayout();
class LeaderBoardNewPopupController;
View LeaderboardPopupLayout(LeaderBoardNewPopupController& popup);

}  // namespace dm
