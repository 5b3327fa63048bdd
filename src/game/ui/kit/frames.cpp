/*
 * Builds the frames that content is put in: a title ribbon, a popup panel and a full page.
 * `Dialog` returns a column to which the caller adds content, while `Page` takes its content at
 * once. In both, a close button appears only if `onClose` is set.
 */
#include "game/ui/kit/frames.hpp"

#include "game/ui/kit/controls.hpp"
#include "game/ui/kit/effects.hpp"

namespace dm::kit {

View Ribbon(std::string title, Tone tone, float width) {
    // Insets of 8 above and 22 below put the title 7 above the plate's middle.
    return Plate(look::Button(tone))
        .Named("Ribbon")
        .Size(width, 164)
        .Children(Label(std::move(title), type::Title(tone)).Stretch({36, 8, 36, 22}));
}

View Dialog(std::string title, const FrameStyle& style) {
    View dialog = Column({.gap = Gap::Medium, .padding = {64, 130, 64, 84}})
                      .Named("Dialog")
                      .Width(style.width)
                      .With<Image>(look::Frame(style.tone == Tone::Red ? Tone::Brown : style.tone))
                      .With<HitArea>();
    // Added first, so that the title is the dialog's first `Text`. It ignores layout, and the
    // column's top padding of 130 leaves it room. The default width of 920 gives a ribbon of 640.
    dialog.Append(Ribbon(std::move(title), style.tone, style.width - 280).Anchor(Place::Top, {0, -10}).IgnoreLayout());
    if (style.onClose) dialog.Append(CloseButton(style.onClose).Anchor(Place::TopRight, {-40, -26}).IgnoreLayout());
    if (style.picture) dialog.Append(Showpiece(style.picture, 260));
    return dialog;
}

// The content starts a medium gap below the 200 high header. The title's side insets of 190 leave
// room for the picture and the close button.
View Page(std::string title, const FrameStyle& style, View&& content) {
    constexpr float HeaderHeight = 200;
    View header = Plate(look::Plate(style.tone, 0))
                      .Named("Header")
                      .DockTop(HeaderHeight)
                      .Children(Label(std::move(title), type::Title(style.tone)).Stretch(Insets::Symmetric(190, 10)),
                          Icon(style.picture, 140).Anchor(Place::Left, {110, 4}));
    if (style.onClose) header.Append(CloseButton(style.onClose).Anchor(Place::Right, {-90, 4}));
    return Shield(color::Cream)
        .Named("Page")
        .Children(View("Cloth").Stretch().With<Image>(
                      "kit/gingham", Image::Fit::Tile, ShadesOf(style.tone).base.WithAlpha(0.16f)),
            content.Stretch({Gap::Large, HeaderHeight + Gap::Medium, Gap::Large, Gap::Medium}), header);
}

}  // namespace dm::kit
