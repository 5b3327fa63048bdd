#pragma once

#include <vector>

#include "engine/render/sprite.hpp"
#include "engine/scene/component.hpp"
#include "engine/text/text_style.hpp"

namespace dm {

class Image;
class Text;

/// A strip of tabs that each have two looks of their own. The first is selected at the start, and every tab takes its
/// look when the strip wakes.
class Qor_VariationTabData : public Component {
public:
    struct InputData {
        Sprite tabSprite, tabIcon;
        Color textColor;
        TextStyle SlecetedMaterial;
    };
    struct TabData {
        /// Each may be none.
        Ref<Image> tabImage, tabIconImage;
        /// Takes the look's colour.
        Ref<Text> tabText;
        /// Takes the look's font material. When it is `tabText` too, the colour is laid over the material.
        Ref<Text> TebName;
        InputData tabSelectedData, tabUnselectedData;
        Action buttonClickCallBack;
    };

    std::vector<TabData> tabData;

    /// Does nothing for the tab that is selected, or for one that does not exist.
    void SetSelectedTab(int index);

    void Awake() override { Paint(); }

private:
    void Paint();

    int _selectedTabIndex = 0;
};

}  // namespace dm
