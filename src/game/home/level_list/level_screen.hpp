#pragma once

#include "engine/scene/component.hpp"
#include "engine/tween/tween.hpp"

namespace dm {

class InfiniteScrollGrid;
class InfiniteScrollGridHelper;
class Qor_AreaSelectionLevelEntry;
class ScrollView;
class Text;

/// Every level, with the current one marked. A tap plays an unlocked one, and an ad unlocks the next.
class Qor_AreaSelectionLevelScreen : public Component {
public:
    /// Two levels a line, as wide as the view allows.
    Ref<InfiniteScrollGrid> grid;
    Ref<InfiniteScrollGridHelper> gridHelper;
    Ref<ScrollView> _scrollRect;
    Ref<Text> _modeLabel;
    /// Shown while the current level is above, or below, the view.
    Ref<Node> _topButton, _bottomButton;

    static constexpr float ScrollToCurrentLevelDuration = 0.35f;

    /// The next to be won.
    static int CurrentLevel();

    void HandleLevelPressed(Qor_AreaSelectionLevelEntry& entry);
    void HandleWatchAdPressed(Qor_AreaSelectionLevelEntry& entry);
    void HandleScrollChanged();
    void CenterCurrentLevel();
    void ScrollToLevel(int level);

    void Start() override;
    void OnLayoutChanged() override;
    void OnDisable() override;

private:
    void Rebuild();
    void FitColumns();
    void RefreshModeLabel();
    /// The scroll offset that puts that level in the middle of the view.
    float OffsetOf(int level) const;
    /// The view's width that the cells were sized for; 0 before the start.
    float _sizedForWidth = 0;
    Routine OpenLevel(int level, float delay);
    Routine Unlock(int level);

    bool _isOpeningLevel = false;
    Tween _scrollTweener;
};

}  // namespace dm
