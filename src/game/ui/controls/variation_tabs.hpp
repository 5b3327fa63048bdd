#pragma once

#include <optional>
#include <vector>

#include "engine/render/sprite.hpp"
#include "engine/scene/component.hpp"
#include "engine/text/text_style.hpp"

namespace dm {

class Image;
class Text;

/// A strip of tabs that each have two looks of their own. The first is selected at the start.
class Qor_VariationTabData : public Component {
public:
    struct InputData {
        Sprite tabSprite, tabIcon;
        TextStyle SlecetedMaterial;
    };
    struct TabData {
        /// Each may be none.
        Ref<Image> tabImage, tabIconImage;
        Ref<Text> tabText;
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
