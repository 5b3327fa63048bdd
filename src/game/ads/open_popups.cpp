/*
 * Merges popup events from the UI hooks and the game hub into one list of ids, so that an id
 * already listed, or one never opened, raises nothing further.
 */
#include "game/ads/open_popups.hpp"

#include "engine/scene/node.hpp"
#include "game/core/game_delegates.hpp"
#include "game/ui/hooks.hpp"

namespace dm {

using Handler = Qor_OpenPopupDetailHandler;

void Handler::Awake() {
    Instance = this;
    for (Event<int>* opened : {&ui_hooks::popupOpened, &Qor_GameDelegates::OnPopupOpen})
        opened->Add(*this, &Handler::OnPopupOpen);
    for (Event<int>* closed : {&ui_hooks::popupClosed, &Qor_GameDelegates::OnPopupClose})
        closed->Add(*this, &Handler::OnPopupClose);
}

void Handler::OnPopupOpen(int popupId) {
    // The id is listed before the raise below, so if that raise comes back through the subscribed
    // hub event, it stops here.
    if (std::ranges::count(openPopups, popupId) > 0) return;
    openPopups.push_back(popupId);
    Qor_GameDelegates::Raise_OnPopupOpen(popupId);
}

void Handler::OnPopupClose(int popupId) {
    if (std::erase(openPopups, popupId) > 0) Qor_GameDelegates::Raise_OnPopupClose(popupId);
}

void Qor_BannerAdBlocker::OnEnable() {
    ui_hooks::popupOpened(GetNode().InstanceId());
}
void Qor_BannerAdBlocker::OnDisable() {
    ui_hooks::popupClosed(GetNode().InstanceId());
}

}  // namespace dm
