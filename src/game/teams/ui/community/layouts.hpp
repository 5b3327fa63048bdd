#pragma once

#include "base/action.hpp"
#include "engine/view.hpp"

namespace dm {

struct CommunityBoardPanel;

/// The community page, with its header, its side tabs and their hosts. Its leaderboard's popup is laid out apart.
View CommunityPageLayout();
/// The world chat's tab, brought up and put away with `tab`.
View GlobalTabLayout(CommunityBoardPanel& tab);

struct ChatBarActions {
    Action chat, sticker, askLives, send, closeTyping;
};
/// The bars under a chat: "ButtonBar" with "ChatButton", "Sticker", "AskLives" and the countdown "AskLivesWait" that
/// stands in for it, and the hidden "TypingBar" with its field, "Send" and "CloseTyping". Both fade.
View ChatBars(const ChatBarActions& on);

/// One sticker of the picker, which fills it.
View StickerCell();
View StickerPickerLayout();
View ClearChatLayout();
View ChatPopupLayout();
class LeaderBoardNewPopupController;
/// Over the whole screen.
View LeaderboardPopupLayout(LeaderBoardNewPopupController& popup);

}  // namespace dm
