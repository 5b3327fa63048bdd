#pragma once

#include "engine/ui/button.hpp"
#include "game/ui/kit/basics.hpp"

namespace dm {
class Qor_BtnViewUpdater;
class Qor_ButtonTab;
}  // namespace dm

/// Whatever is pressed dips, clicks, turns grey while it is not interactable, and is at least a finger wide.
namespace dm::kit {

/// Makes any view a button.
View Tappable(View&& view, Action onClick = {});

struct ButtonStyle {
    Tone tone = Tone::Green;
    Vec2 size{440, 140};
    /// Stands before the label.
    Sprite icon;
    Action onClick;
};

View Button(std::string term, const ButtonStyle& style = {});
/// A square button with only a picture; `name` is what the driver knows it by.
View IconButton(std::string name, Sprite icon, Action onClick, Tone tone = Tone::Blue, float size = 116);
/// `heading` is in degrees from the right.
View ArrowButton(std::string name, float heading, Action onClick);
View CloseButton(Action onClick);
/// A round picture over a caption, as in the home page's side columns. Its `Text` is the caption, which keeps within
/// the button's width, so that buttons side by side leave each other room, and takes a second line rather than shrink.
/// The medallion squashes when it is clicked.
View SideButton(std::string caption, Sprite icon, Action onClick);
/// Lets a side button's caption reach past its sides, to `width`, where nothing stands beside it, as in a column.
void WidenCaption(Node& sideButton, float width);
/// The em of a side button's caption.
constexpr float SideCaptionSize = 32;

/// Holds a `Toggle`.
View Switch(std::string name);
/// A card with a picture, a name and a switch, which it wires to `toggle`. The picture is struck through while off.
View SwitchRow(const char* term, Sprite icon, Ref<Toggle>& toggle, Action onChange);
/// Holds a `Slider`.
View SliderBar(float width);
/// Holds a `TextField`.
View InputField(std::string placeholder, int characterLimit = 0);
/// Holds a `Dropdown`.
View DropdownButton(std::vector<std::string> options);

/// A row of tabs of which one is lit, glows and cannot be pressed.
class TabStrip : public Component {
public:
    Ref<Qor_ButtonTab> looks;
    std::vector<Ref<Qor_BtnViewUpdater>> tabs;
    Event<int> onSelected;

    void Select(int index);

    void OnEnable() override { Paint(); }

private:
    void Paint();

    int selected_ = 0;
};

View Tabs(const std::vector<std::string>& terms);

}  // namespace dm::kit
