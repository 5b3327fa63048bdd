/*
 * Keeps the zoom-out button in the upper board's top right corner and starts the zoom reset when
 * it is clicked. Viewport changes drive Follow(), which is also called on enabling, since the view
 * may have changed while nothing was subscribed.
 */
#include "game/gameplay/play_area/zoom_out_button.hpp"

#include "engine/scene/node.hpp"
#include "game/gameplay/play_area/boards.hpp"
#include "game/gameplay/play_area/play_area.hpp"
#include "game/ui/controls/sprite_buttons.hpp"

namespace dm {
namespace {

/// From the corner of the upper board's window to the button's middle, in world units.
constexpr Vec2 Inset{0.7f, 0.7f};

}  // namespace

void BoardZoomOut::OnEnable() {
    boards->onViewportChanged.AddOnce(*this, &BoardZoomOut::Follow);
    button->m_OnClick.AddOnce(*this, &BoardZoomOut::ZoomOut);
    Follow();
}

void BoardZoomOut::OnDisable() {
    boards->onViewportChanged.RemoveAll(*this);
    button->m_OnClick.RemoveAll(*this);
}

void BoardZoomOut::Follow() {
    if (const auto calls = Qor_SpriteButtonCalls::Instance) calls->InvalidateTouch();
    Node& node = button->GetNode();
    node.SetActive(boards->IsZoomedIn());
    // With the root at (0, 3) and a viewport of (6, 4), the button stands at (2.3, 4.3).
    node.SetPosition(boards->sides[0].root->Position() + boards->ViewportSize() / 2.f - Inset);
}

void BoardZoomOut::ZoomOut() {
    if (playarea->IsPlayOpen()) StartRoutine(boards->PlayBoardResetToBaseRoutine());
}

}  // namespace dm
