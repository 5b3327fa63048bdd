/*
 * Lays out the chat as a column, the list flexing above the bars, and ties it to its panel both
 * ways. The bars' actions call the panel's methods, and the panel receives references to the list
 * and to the parts of the bars.
 */
#include "game/social/global_chat/global_chat_layout.hpp"

#include "engine/scene/node.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/text_field.hpp"
#include "game/social/global_chat/global_chat_panel.hpp"
#include "game/teams/ui/chat/chat_list.hpp"
#include "game/teams/ui/community/layouts.hpp"
#include "game/ui/kit/kit.hpp"

namespace dm {

View GlobalChatPanelLayout(Qor_GlobalChatUIPanel& panel) {
    View list = GlobalChatList().Flex();
    panel.chatList = list.GetNode().Get<Qor_InfiniteScroll_Chat>();
    View bars = ChatBars({.chat = Call(panel, &Qor_GlobalChatUIPanel::OpenTouchKeyBoard),
        .sticker = Call(panel, &Qor_GlobalChatUIPanel::OnButtonClick_Sticker),
        .askLives = Call(panel, &Qor_GlobalChatUIPanel::OnButtonClick_RequestLifeFromGameFriend),
        .send = Call(panel, &Qor_GlobalChatUIPanel::OnSend_ChatMessage),
        .closeTyping = Call(panel, &Qor_GlobalChatUIPanel::ShowButtons)});
    Node& node = bars.GetNode();
    // These names must match the ones that ChatBars gives its nodes. The timer's text and the
    // input are looked up inside two of the nodes found here, so those come first.
    panel.bottombar1 = node.Find("ButtonBar");
    panel.bottombar2 = node.Find("TypingBar");
    panel.requestLifeParent = node.Find("AskLives");
    panel.requestLifeTimerParent = node.Find("AskLivesWait");
    panel.requestLifeTimerText = panel.requestLifeTimerParent->GetInChildren<Text>();
    panel.input = panel.bottombar2->GetInChildren<TextField>();
    return kit::Column({.gap = kit::Gap::Tiny}, std::move(list), std::move(bars)).Named("GlobalChat").Stretch();
}

}  // namespace dm
