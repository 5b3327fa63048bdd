#pragma once

#include "game/ui/kit/basics.hpp"

namespace dm::kit {

struct FrameStyle {
    /// With it there is a close button.
    Action onClose;
    /// Of the title's ribbon; any but red also colours the frame.
    Tone tone = Tone::Red;
    /// Shown large above the content.
    Sprite picture;
    float width = 920;
};

/// How far in from a popup's edges the rows of a list that it holds stand: a popup is as wide as its list and twice
/// this.
inline constexpr float ListMargin = 50;

/// A title on a plate. Its `Text` is the title.
View Ribbon(std::string title, Tone tone = Tone::Red, float width = 640);

/// The framed panel of a popup: a column that is as tall as its content. Its first `Text` is the title.
View Dialog(std::string title, const FrameStyle& style);

template <class... Views>
View Dialog(std::string title, const FrameStyle& style, Views&&... content) {
    return Dialog(std::move(title), style).Children(std::move(content)...);
}

/// Fills its parent with a header, and with `content` below that.
View Page(std::string title, const FrameStyle& style, View&& content);

}  // namespace dm::kit
