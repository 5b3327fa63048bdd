/*
 * Shows short messages in one toast box that lives on across scenes. ShowToastMessage activates
 * the box and then sets and fits its text, while OnEnable plays the animation that ends by
 * deactivating it. The online checks and hooks without subscribers report through the same box.
 */
#include "game/ui/toast/toast.hpp"

#include "engine/scene/node.hpp"
#include "engine/text/text.hpp"
#include "engine/text/translation.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/online_texts.hpp"

namespace dm {
namespace {

constexpr float animationduration = 0.3f, timeOut = 0.5f;
constexpr float Rise = 200;
/// Narrow enough to pass between the home page's side columns, whose labels it would otherwise hide.
constexpr float WidestLine = 640;
constexpr Vec2 Margin{56, 34};

}  // namespace

void Qor_ToastMessage::SetMessage(std::string value) {
    // Messages quote the names of players and teams.
    message->SetPlain(std::move(value));
    SizeFitter();
}

// The height is measured at the capped width, so long text wraps. A line that would take 900 is
// held to 640, and the box becomes 640 + 2 * 56 = 752 wide.
void Qor_ToastMessage::SizeFitter() {
    const float width = std::min(std::ceil(message->PreferredWidth()), WidestLine);
    const Vec2 size(width, message->PreferredHeight(width));
    message->GetNode().SetSize(size);
    GetNode().SetSize(size + 2.f * Margin);
}

// Resets scale, place and alpha first, as the last showing left the box raised and faded. Fade,
// stretch and rise start together; with the pause and the fade out, a showing lasts 0.6 + 0.5 +
// 0.3 = 1.4 seconds.
void Qor_ToastMessage::OnEnable() {
    Node& box = GetNode();
    box.SetScale({0, 1});
    box.SetLocalPosition({});
    canvasgroup->alpha = 0;
    Sequence(*this)
        .Append(tween::Fade(canvasgroup, 1, 2 * animationduration))
        .Join(tween::Scale(box, 1, animationduration / 3))
        .Join(tween::MoveLocalY(box, Rise, animationduration))
        .Pause(timeOut)
        .Append(tween::Fade(canvasgroup, 0, animationduration))
        .Unscaled()
        .OnComplete([this] { SetActive(false); });
}

void Qor_ToastMessage::OnDisable() {
    // A sequence left running could deactivate the box during a later showing.
    tween::Kill(*this);
}

void Qor_ToastMessageController::ShowToastMessage(std::string_view message) {
    if (!THIS) return;
    THIS->toastMessage->SetActive(true);
    const std::string other = lookUp ? lookUp(message) : "";
    // The translation stands in when there is no lookUp or it finds nothing.
    THIS->toastMessage->SetMessage(other.empty() ? Translate(message) : other);
}

void Qor_ToastMessageController::Awake() {
    // The first controller stays, and a later one removes its own node.
    if (THIS) return GetNode().Destroy();
    THIS = this;
    GetNode().MakePersistent();
}

bool Qor_GameUtilities::CanDoOnlineAction() {
    if (!IsInternetOff() && IsLoggedIn()) return true;
    // Being offline takes precedence over being signed out when both hold.
    Qor_ToastMessageController::ShowToastMessage(IsInternetOff() ? online_texts::Offline : online_texts::SignedOut);
    return false;
}

bool Qor_GameUtilities::RefusedOffline() {
    if (!IsInternetOff()) return false;
    Qor_ToastMessageController::ShowToastMessage(online_texts::Offline);
    return true;
}

void ui_hooks::Want(Event<>& hook) {
    if (hook.HasSubscribers())
        hook();
    else
        Qor_ToastMessageController::ShowToastMessage("Coming Soon");
}

}  // namespace dm
