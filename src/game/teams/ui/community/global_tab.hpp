#pragma once

#include <string>

#include "game/ui/controls/tab_content.hpp"

namespace dm {

/// The world chat's tab: a warning about writing in public, shown on the first opening of the tab ever, and at every
/// start of the tab until the player has closed it once. Its content is the chat, which the warning stands in for.
class Qor_GlobalTabContent : public Qor_TabContentHandler {
public:
    static constexpr auto ClosedKey = "IsGlobalChatWarningShowen", ShownKey = "GlobalChatUserWarningShowed";

    Ref<Node> chatWarning;

    void ShowContent() override;
    void CloseContent() override;
    void CloseChatWarning();
    void ShowWarning(bool shown);
    /// Asks for a message on the device's keyboard, and says what came back.
    void OnChatBtnClicked();
    void TouchResult(bool ok, const std::string& text);

    void Start() override;
};

}  // namespace dm
