#pragma once

#include <string>

#include "engine/render/sprite.hpp"
#include "game/ui/popups/popup_view.hpp"

namespace dm {

class Button;
class Image;
class Qor_InfiniteScroll_Chat;
class Text;
class TextField;

/// The team chat as a popup, with a switch to the lives that teammates have sent. Its buttons act through the team
/// chat panel, so that a message is checked, sent and counted down in one place.
class Qor_ChatPopup : public Qor_PopupView {
public:
    static inline Ref<Qor_ChatPopup> THIS;

    /// The team whose chat it shows; a change of the stored team makes it a new chat.
    std::string CurrentTeamId;
    Ref<Node> ChatParent, InboxParent;
    Ref<Button> OpenChatBtn, OpenInboxBtn;
    Sprite select, unselect;
    Ref<Text> teamName;
    Ref<Image> teamImage;
    Ref<Node> bottombar1, bottombar2;
    Ref<TextField> ChatMessage_inp;
    Ref<Text> AskHeartTimertext;
    Ref<Node> WaitAskHeartBtn;
    Ref<Button> AskHeartBtn;
    bool isHeartBtnOn = true;
    bool isShow = false;
    Ref<Qor_InfiniteScroll_Chat> chatList;

    void Initilized() override;
    void Show() override;
    void UpdatePopup() override;
    void SaveData() override;

    void OpenChatPanel();
    void OpenInboxPanel();
    void Bottombar1Close();
    void Bottombar2Close();
    void SendMessageBtnClick(const std::string& text);
    void SendBtnClick();
    void ChatBtnClick() { Bottombar1Close(); }
    void StickerBtnClick();
    void SelectedEmojiSticker(int index);
    void AskHeartBtnClick();
    void LoadTeamChat();
    void SetTimer();

    void Awake() override { THIS = this; }
    void OnEnable() override;
    void OnDisable() override { isShow = false; }

private:
    void ShowSide(bool chat);
    void SetAskHeartBtn();
};

/// Asks the team's leader whether its talk should go for everybody.
class Qor_ClearChatPopup : public Qor_PopupView {
public:
    static inline Ref<Qor_ClearChatPopup> THIS;

    Ref<Button> YesBtn, NoBtn;

    void YesClick();
    void NoClick() { Hide(); }

    /// The router sets it up before it first shows, and others may then ask for it.
    void Initilized() override {
        THIS = this;
        Qor_PopupView::Initilized();
    }
    void Awake() override { THIS = this; }
};

}  // namespace dm
