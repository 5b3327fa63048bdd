#pragma once

#include "engine/scene/component.hpp"

namespace dm {

class Qor_AreaSelectionLevelEntry;
class RecyclingList;
class ScrollView;
class Text;

/// Every level, with the current one marked. A tap plays an unlocked one, and an ad unlocks the next.
class Qor_AreaSelectionLevelScreen : public Component {
public:
    static constexpr float CellHeight = 430;

    Ref<RecyclingList> list;
    Ref<ScrollView> _scrollRect;
    Ref<Text> _modeLabel;
    /// Shown while the current level is above, or below, the view.
    Ref<Node> _topButton, _bottomButton;

    /// The next to be won.
    static int CurrentLevel();

    void Bind(Node& cell, int index) const;
    void HandleLevelPressed(Qor_AreaSelectionLevelEntry& entry);
    void HandleWatchAdPressed(Qor_AreaSelectionLevelEntry& entry);
    void HandleScrollChanged();
    void CenterCurrentLevel();
    void ScrollToLevel(int level);

    void Start() override;

private:
    void Rebuild();
    void RefreshModeLabel();
    /// The scroll offset that puts that level in the middle of the view.
    float OffsetOf(int level) const;
    Routine OpenLevel(int level, float delay);
    Routine Unlock(int level);

    bool _isOpeningLevel = false;
};

}  // namespace dm
