#include "game/ui/home_frame/tab_visibility.hpp"

#include "base/changes.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/canvas.hpp"
#include "game/core/game_delegates.hpp"

namespace dm {
namespace {

// Its step changes the picture only where it shows or hides the page, which notes itself.
const bool NotesItsOwnChanges = Changes::NotesItsOwn(typeid(Qor_IsObjectVisible));

/// In viewport widths from the middle: a page that far off has its last sliver on the screen.
constexpr float FarthestVisible = 0.999f;

}  // namespace

void Qor_IsObjectVisible::OnEnable() {
    Qor_GameDelegates::OnFullScreenUIOpen.Add(*this, &Qor_IsObjectVisible::OnFullScreenUIOpen);
    Qor_GameDelegates::OnFullScreenUIClose.Add(*this, &Qor_IsObjectVisible::OnFullScreenUIClose);
}

void Qor_IsObjectVisible::OnDisable() {
    Qor_GameDelegates::OnFullScreenUIOpen.RemoveAll(*this);
    Qor_GameDelegates::OnFullScreenUIClose.RemoveAll(*this);
}

void Qor_IsObjectVisible::Start() {
    activeStatus = tabCanvas->visible;
}

void Qor_IsObjectVisible::LateUpdate() {
    if (!checking_) return;
    isVisble = std::abs(Camera::WorldToViewport(GetNode().Position()).x - 0.5f) <= FarthestVisible;
    if (std::exchange(activeStatus, isVisble) != isVisble) OnTabStatusChange(isVisble);
}

void Qor_IsObjectVisible::OnTabStatusChange(bool shown) {
    Changes::Note();
    tabCanvas->visible = shown;
    (shown ? onVisible : onInvisible)();
    if (GameObjectToControll) GameObjectToControll->SetActive(shown);
}

void Qor_IsObjectVisible::OnFullScreenUIOpen() {
    if (activeStatus) OnTabStatusChange(false);
}

void Qor_IsObjectVisible::OnFullScreenUIClose() {
    if (activeStatus) OnTabStatusChange(true);
}

}  // namespace dm
