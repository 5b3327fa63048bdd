#pragma once

#include <vector>

#include "base/event.hpp"
#include "engine/render/sprite.hpp"
#include "engine/tween/tween.hpp"
#include "game/ui/home_frame/home_frame.hpp"

namespace dm {

class Pager;
class Qor_IsObjectVisible;

/// Runs the five pages of the home scene and the tab bar below them. An index is a `HomeTab`.
class Qor_TabsHandler : public Component {
public:
    static constexpr int TabCount = 5, HomeIndex = static_cast<int>(HomeTab::Home);
    static inline Ref<Qor_TabsHandler> instance;
    static inline Event<> onTabChanged;

    std::vector<Ref<Qor_IsObjectVisible>> allCanvasVisibleScripts;
    std::vector<Ref<Node>> mainIcons, iconText;
    /// The buttons and the separators between them, from left to right.
    std::vector<Ref<Node>> barElements;
    Ref<Node> Highlight;
    Ref<Pager> uiScrollSnap;
    /// One picture for the icon of a given tab, and one for all the others; see `TurnOnSelectImage`.
    Sprite selectImage, unSelectImage;

    int CurrentTabIndex = HomeIndex;

    /// Switches and reports, as a tap on that tab does.
    void OpenTab(int index);
    /// Switches, unless it has done so in the last half second.
    void TabButtonClicked(int index);
    /// Records and reports a tab as opened, without switching.
    void OpenTabByButton(int index);
    /// The analytics id of the tab that was opened last.
    int GetCurrentPanel() const { return openedUi; }
    /// Whether the pages are being dragged or are gliding.
    bool IsPagerMoving() const;
    /// Lays out the bar for that tab, without switching.
    void SlideToPosition(int position);

    /// Gives that tab's icon `selectImage`, and every other icon `unSelectImage`. A switch of tabs does not call it:
    /// each icon keeps its own picture, and the raise and the label show which is selected.
    void TurnOnSelectImage(int index);
    void TurnOnAllScripts();
    void TurnOffAllScripts();
    void TurnOnCanvasOfCurrentSelection(int index);

    void Awake() override { instance = this; }
    void Start() override;

private:
    void Select(int index);
    void RaiseIcon(int index);
    void OnSwipedTo(int page);
    void OnBack();

    int openedUi = 0;
    double NextCheck = 0;
    std::vector<Vec2> LastTabPos;
    Tween BottomTabSequece, slideTween;
};

}  // namespace dm
