/*
 * Opens, closes and queries popups by id through a list collected once in Awake. A request to open
 * starts a routine that waits for fetching and for closing popups, sends the others away if asked,
 * and then activates the view's node, which makes the view show itself. Start initialises the
 * views, which they need before activation can show them. Data for a popup that is still on its
 * way is delivered through WhenOpen, which waits for the node to become active.
 */
#include "game/ui/popups/popup_manager.hpp"

#include <algorithm>

#include "engine/scene/world.hpp"
#include "game/core/game_utilities.hpp"
#include "game/ui/hooks.hpp"
#include "game/ui/toast/toast.hpp"

namespace dm {
using Qor_GameUtilities::RefusedOffline;

void Qor_PopupManager::Awake() {
    THIS = this;
    // Routes are gathered only here, so a popup added to the scene later is not found by its id.
    for (const Ref<Routed>& route : World::Get().Root().GetAllInChildren<Routed>())
        PopupList.push_back({route->id, route->GetNode().Get<Qor_PopupView>()});
}

void Qor_PopupManager::WhichPopupOn(SelectPopup selectPopup, bool IsoffOtherPopup) {
    // Set when the request is made, before the waits, and not reset when the popup closes.
    currentPopupOpen = selectPopup;
    StartRoutine(WaitForOffPreviousPopup(selectPopup, IsoffOtherPopup));
}

Routine Qor_PopupManager::WaitForOffPreviousPopup(SelectPopup selectPopup, bool IsoffOtherPopup) {
    co_await Seconds(0.1f);
    co_await Until([] { return !ui_hooks::isFetching(); });
    for (const PopupData& popup : PopupList) {
        // The flag is read afresh after each wait, so popups that began closing together usually
        // cost one wait and not one each.
        if (popup.popupView->IsClosing) co_await Seconds(popup.popupView->animationduration);
    }
    // The argument is evaluated first: closing starts now, and the routine then sleeps for the
    // returned time, 0 if nothing was open.
    if (IsoffOtherPopup) co_await Seconds(CloseOpenPopups());

    for (const auto& [id, view] : PopupList) {
        // One that is still in its last frame of closing would take the new showing with it.
        const bool mustGo = id == selectPopup ? view->IsClosing : IsoffOtherPopup && view->IsActiveSelf();
        if (mustGo) view->Hide();
        // On a node that is already active this changes nothing, so a popup that is open and not
        // closing does not replay its entrance.
        if (id == selectPopup) view->SetActive(true);
    }
}

float Qor_PopupManager::CloseOpenPopups() {
    float seconds = 0;
    for (const auto& [id, view] : PopupList) {
        if (!view->IsActiveInHierarchy()) continue;
        view->CloseClick();
        // Keeps the duration of the last open one in list order. With 0.6 and then 0.4 it returns
        // 0.4, and the caller's loop hides whatever is still active after that.
        seconds = view->animationduration;
    }
    return seconds;
}

void Qor_PopupManager::WhichPopupOff(SelectPopup selectPopup) {
    if (const auto popup = GetPopup(selectPopup)) popup->CloseClick();
}

void Qor_PopupManager::WhenOpen(SelectPopup selectPopup, Action fill) {
    if (const auto popup = GetPopup(selectPopup)) StartRoutine(WaitForPopup(popup, std::move(fill)));
}

Routine Qor_PopupManager::WaitForPopup(Ref<Qor_PopupView> popup, Action fill) {
    // There is no time limit: if the popup is never activated, the action stays pending.
    co_await Until([popup] { return popup->IsActiveInHierarchy(); });
    fill();
}

Ref<Qor_PopupView> Qor_PopupManager::GetPopup(SelectPopup selectPopup) const {
    const auto found = std::ranges::find(PopupList, selectPopup, &PopupData::selectPopup);
    // An id without a registered popup gives null, which the callers here treat as nothing to do
    // or as not open.
    return found == PopupList.end() ? nullptr : found->popupView;
}

bool Qor_PopupManager::CheckIsPopupOn(SelectPopup selectPopup) const {
    const auto popup = GetPopup(selectPopup);
    return popup && popup->isPopupOn;
}

bool Qor_PopupManager::CheckAllPopupsInitilized() const {
    return std::ranges::all_of(PopupList, [](const PopupData& popup) { return popup.popupView->IsInitilized; });
}

bool Qor_PopupManager::CheckAnyPopupOpen() const {
    return std::ranges::any_of(PopupList, [](const PopupData& popup) { return popup.popupView->isPopupOn; });
}

int Qor_PopupManager::CheckActivatePopupCount() const {
    return std::ranges::count_if(
        PopupList, [](const PopupData& popup) { return popup.popupView->IsActiveInHierarchy(); });
}

void Qor_PopupManager::PopupsInitilized() {
    for (const auto& [id, view] : PopupList) {
        // Initialising ends by deactivating the node, so repeating it would close a popup that is
        // already showing.
        if (!view->IsInitilized) view->Initilized();
    }
}

void Qor_PopupManager::UpdatePopups() {
    if (!ui_hooks::isLoadedUsersAndTeams() || ui_hooks::isFetching()) return;
    for (const auto& [id, view] : PopupList) view->UpdatePopup();
}

void Qor_PopupManager::TopTeamsPopupOn() {
    RefusedOffline();
}

void Qor_PopupManager::OpenWhenLoaded(SelectPopup selectPopup) {
    // Checked before the loading state, so a player refused for being offline is not also told to
    // wait.
    if (RefusedOffline()) return;
    if (ui_hooks::isLoadedUsersAndTeams()) return WhichPopupOn(selectPopup, true);
    Qor_ToastMessageController::ShowToastMessage("Please wait for sometime...");
}

void Qor_PopupManager::SavePopupsData() {
    for (const auto& [id, view] : PopupList) view->SaveData();
}

}  // namespace dm
