#pragma once

#include <optional>
#include <vector>

#include "base/event.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/component.hpp"
#include "engine/text/text_style.hpp"

namespace dm {

class Button;
class Image;
class Text;

/// Switches a row or a button between a few looks. Any of its three targets may be none.
class Qor_ThemeChanger : public Component {
public:
    struct TheameData {
        Sprite sprite, iconImage;
        /// A clear one leaves the text's colour alone.
        Color fontColor = Color::Clear();
        std::optional<TextStyle> fontMaterial;
    };

    Ref<Text> TextComponent;
    Ref<Image> ImageComponent, IconComponent;
    std::vector<TheameData> theameDataList;
    int ThemeIndex = 0;

    // An index with no look changes only `ThemeIndex`.

    void SetTheme(int index);
    void OnlyBGChange(int index);

private:
    const TheameData* Choose(int index);
    void ShowIcon(const TheameData& look);
};

/// The switchers of one row, which change together.
struct Qor_ThemeChangeUser {
    std::vector<Ref<Qor_ThemeChanger>> ThemeChangeAr;

    void SetTheme(int index) const {
        for (const auto& changer : ThemeChangeAr) changer->SetTheme(index);
    }
};

/// A button that glows, and cannot be pressed, while it is the selected one.
class Qor_BtnViewUpdater : public Component {
public:
    Ref<Button> c_button;
    Ref<Text> buttonText;
    Ref<Node> ButtonSelectedRay;
    TextStyle selectedMat, unSelectedMat;

    void SelectView() { Show(true); }
    void UnSelectedView() { Show(false); }

private:
    void Show(bool selected);
};

/// A row of tabs, each with a node for either look. A tab is named by the node of its unselected look.
class Qor_ButtonTab : public Component {
public:
    struct ButtonSelectionHolder {
        Ref<Node> ButtonSelected, ButtonUnSelected;
    };

    std::vector<ButtonSelectionHolder> AllSelectionButtons;
    Ref<Node> DefaultTabSelected;
    /// Optional: a tab to try the row out with.
    Ref<Node> TestSelectedButton;
    Event<> OnSelectButton;

    void OnSelection(Ref<Node> UnSelectedButton);
    void ResetTabsToDefault() { OnSelection(DefaultTabSelected); }
    void TestWithThisButton() {
        if (TestSelectedButton) OnSelection(TestSelectedButton);
    }
};

/// The picture of a sound switch, struck through while it is off.
class Qor_SoundButtonComponent : public Component {
public:
    Ref<Node> lineObject;
    bool isEnabled = true;

    void Init(bool enabled);
};
using Qor_MusicButtonComponent = Qor_SoundButtonComponent;

}  // namespace dm
