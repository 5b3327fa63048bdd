/*
 * Keeps one tab of a strip selected and repaints them all whenever the selection changes.
 */
#include "game/ui/controls/variation_tabs.hpp"

#include "engine/text/text.hpp"
#include "engine/ui/image.hpp"

namespace dm {

void Qor_VariationTabData::SetSelectedTab(int index) {
    if (index == _selectedTabIndex || index < 0 || index >= std::ssize(tabData)) return;
    _selectedTabIndex = index;
    // The new index is stored and painted before the callback runs, so a callback that selects the
    // same tab again returns at once.
    Paint();
    CallIfSet(tabData[index].buttonClickCallBack);
}

void Qor_VariationTabData::Paint() {
    for (int index = 0; const TabData& tab : tabData) {
        const InputData& look = index++ == _selectedTabIndex ? tab.tabSelectedData : tab.tabUnselectedData;
        if (tab.tabImage) tab.tabImage->sprite = look.tabSprite;
        if (tab.tabIconImage) tab.tabIconImage->sprite = look.tabIcon;
        if (tab.TebName) tab.TebName->SetStyle(look.SlecetedMaterial);
        if (tab.tabText) {
            // Reads the style after TebName was set, since both may be one text.
            TextStyle coloured = tab.tabText->Style();
            coloured.color = look.textColor;
            tab.tabText->SetStyle(coloured);
        }
    }
}

}  // namespace dm
