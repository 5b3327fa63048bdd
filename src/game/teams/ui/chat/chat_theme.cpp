/*
 * Switches a chat bubble's theme overlay by its player's VIP state. While enabled, an assigner
 * listens to a request event and to the VIP pass's own event, and both lead to
 * `CheckForChatThemesChanges`.
 */
#include "game/teams/ui/chat/chat_theme.hpp"

#include "engine/scene/node.hpp"
#include "engine/ui/image.hpp"
#include "game/economy/vip/vip.hpp"

namespace dm {

void Qor_ChatThemeAssigner::RaiseOnCheckForThemeChange() {
    if (ChatThemeAssignerEvents::onCheckForThemeChange.HasSubscribers())
        ChatThemeAssignerEvents::onCheckForThemeChange();
}

void Qor_ChatThemeAssigner::CheckForChatThemesChanges() {
    // Hiding first means that a missing record, or a player whose VIP has ended, leaves the
    // overlay off.
    ResetView();
    if (!chatUserDetail || !chatUserDetail->IsVIP) return;
    if (parentObject) parentObject->SetActive(true);
    ApplyTheme(&vipMessageTheme);
}

void Qor_ChatThemeAssigner::ApplyTheme(const Qor_ChatMessageTheme* theme) {
    if (!theme) return;
    // An empty sprite leaves the image with the picture it already has.
    if (borderImage && theme->chatBorderImage) borderImage->sprite = theme->chatBorderImage;
    if (arrowImage && theme->chatArrowImage) arrowImage->sprite = theme->chatArrowImage;
}

void Qor_ChatThemeAssigner::ResetView() {
    if (parentObject) parentObject->SetActive(false);
}

void Qor_ChatThemeAssigner::OnEnable() {
    ChatThemeAssignerEvents::onCheckForThemeChange.Add(*this, &Qor_ChatThemeAssigner::CheckForChatThemesChanges);
    Qor_VIPPassManager::onVIPOfferStateChanged.Add(*this, &Qor_ChatThemeAssigner::CheckForChatThemesChanges);
}

void Qor_ChatThemeAssigner::OnDisable() {
    // Removal goes by owner, undoing what `OnEnable` added.
    ChatThemeAssignerEvents::onCheckForThemeChange.RemoveAll(*this);
    Qor_VIPPassManager::onVIPOfferStateChanged.RemoveAll(*this);
}

Qor_ChatMessageTheme VipChatTheme() {
    return {.chatBorderImage = "chat/vip_border", .chatArrowImage = "chat/vip_arrow"};
}

}  // namespace dm
