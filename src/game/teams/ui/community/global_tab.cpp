/*
 * Swaps the world chat and its warning, and keeps two separate marks: ShownKey in the preferences
 * once the tab has been opened, ClosedKey in Qor_MyDB once the warning has been closed.
 */
#include "game/teams/ui/community/global_tab.hpp"

#include "base/format.hpp"
#include "game/core/my_db.hpp"
#include "game/core/prefs.hpp"
#include "game/ui/controls/keyboard.hpp"
#include "game/ui/toast/toast.hpp"

namespace dm {

void Qor_GlobalTabContent::Start() {
    // ClosedKey reads 0 until CloseChatWarning stores 1.
    if (Qor_MyDB::GetIntData(ClosedKey) == 0) ShowWarning(true);
}

void Qor_GlobalTabContent::ShowContent() {
    Qor_TabContentHandler::ShowContent();
    const bool first = SPrefs::GetInt(ShownKey) != 1;
    if (first) SPrefs::SetInt(ShownKey, 1);
    // A warning that is still up is applied again after the base call, so that the chat stays
    // hidden beneath it.
    if (first || (chatWarning && chatWarning->IsActiveSelf())) ShowWarning(true);
}

// The chat waits under the warning until the player has read it.
void Qor_GlobalTabContent::ShowWarning(bool shown) {
    if (chatWarning) chatWarning->SetActive(shown);
    if (content) content->SetActive(!shown);
}

void Qor_GlobalTabContent::CloseContent() {
    Qor_TabContentHandler::CloseContent();
}

void Qor_GlobalTabContent::CloseChatWarning() {
    Qor_MyDB::SETDATA(ClosedKey, 1);
    ShowWarning(false);
}

void Qor_GlobalTabContent::OnChatBtnClicked() {
    if (const auto keyboard = Qor_TouchKeyBoardManager::instance)
        keyboard->OpenTouchKeyBoard([self = Ref(this)](bool ok, const std::string& text) {
            if (self) self->TouchResult(ok, text);
        });
}

void Qor_GlobalTabContent::TouchResult(bool ok, const std::string& text) {
    Qor_ToastMessageController::ShowToastMessage(Format("Result : {0}, message : {1}", ok, text));
}

}  // namespace dm
