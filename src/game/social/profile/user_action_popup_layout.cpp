/*
 * Builds the bubble that Qor_UserActionPopup drives. Its buttons all exist from the start and are
 * switched on by type, and mainParent starts hidden because ShowUserActionPopup returns while it
 * is active.
 */
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "game/social/profile/layouts.hpp"
#include "game/social/profile/user_action_popup.hpp"
#include "game/ui/controls/touch_detectors.hpp"
#include "game/ui/kit/kit.hpp"

namespace dm {

View UserActionPopupLayout() {
    using namespace kit;
    struct Kind {
        UserPossibleAction type;
        const char* term;
        Tone tone;
        const char* icon;
    };
    // The order here is the order in the column. A type missing from this list could not be shown,
    // as ShowUserActionPopup looks for it in AllButtons.
    const std::vector<Kind> kinds = {{UserPossibleAction::view, "View", Tone::Blue, "noto/eyes"},
        {UserPossibleAction::promote, "Promote", Tone::Green, "noto/up-arrow"},
        {UserPossibleAction::demote, "Demote", Tone::Gold, "noto/down-arrow"},
        {UserPossibleAction::usewildcard, "Wildcard", Tone::Purple, "noto/joker"},
        {UserPossibleAction::kick, "Kick", Tone::Red, "noto/person-walking"},
        {UserPossibleAction::block, "Block", Tone::Grey, "noto/prohibited"},
        {UserPossibleAction::remove, "Delete", Tone::Red, "noto/wastebasket"}};
    View view = Layer("UserActions", AlertSorting).Stretch();
    auto& bubble = view.Add<Qor_UserActionPopup>();
    bubble.inputTouchDetector = view.Add<Qor_InputTouchDetector>();
    View buttons =
        Column({.gap = Gap::Tiny, .padding = Insets::All(Gap::Medium)}, Repeat(std::ssize(kinds), [&](int i) {
            View button = kit::Button(kinds[i].term, {.tone = kinds[i].tone, .size = {320, 110}, .icon = kinds[i].icon})
                              .Named(std::string("UserAction") + kinds[i].term);
            // The dm:: tells the component from the builder kit::Button, whose name the using
            // directive brings in.
            bubble.AllButtons.push_back({kinds[i].type, button.GetNode().Get<dm::Button>()});
            return button;
        }));
    // Background and pointer are siblings under mainParent, so the safe area's shift can move the
    // buttons alone. The tail hangs from Pointer by its top, so turning Pointer swings it about
    // the bubble's edge.
    return std::move(view).Children(View("SafeArea").Stretch(Gap::Large).Into(bubble.safeArea),
        View("Bubble")
            .Hidden()
            .Into(bubble.mainParent)
            .Children(std::move(buttons).With<Image>(look::Bubble()).Into(bubble.imageBgParent),
                // Hangs from the bubble down to the element while the pointer is unturned.
                View("Pointer")
                    .Into(bubble.mainPopUpTransform)
                    .Children(Plate("kit/tail").Size(64, Qor_UserActionPopup::TailLength + 2).Pivot(Place::Top))));
}

}  // namespace dm
