/*
 * Keeps the pager, the tab bar and `CurrentTabIndex` in step. Taps, swipes and the back key all
 * change tabs through `Select`, which stores the index before it moves the pager, so a page change
 * that the pager reports for that same page ends at once in `OnSwipedTo`. Reporting a tab as
 * opened is a separate step, which `OpenTab` and `OnSwipedTo` add and `TabButtonClicked` leaves
 * out. `Start` has to run before any switch, because `RaiseIcon` reads the resting places recorded
 * there.
 */
#include "game/ui/home_frame/tabs_handler.hpp"

#include "base/log.hpp"
#include "engine/scene/time.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/scroll_view.hpp"
#include "game/ui/home_frame/tab_visibility.hpp"
#include "game/ui/hooks.hpp"

namespace dm {
namespace {

struct TabLook {
    int analyticsId;
    /// Local x, while this tab is selected.
    float elements[9], highlight;
};

constexpr TabLook Tabs[Qor_TabsHandler::TabCount] = {
    {16, {-378, -161, -50, 1.3f, 86, 176.7f, 205, 344.2f, 413}, -339},
    {9, {-466, -345.9f, -135, 12, 92.3f, 176.7f, 205, 342.7f, 413}, -167},
    {0, {-466, -338, -224, -177.4f, 0, 176.7f, 205, 344.2f, 413}, 0},
    {8, {-466, -340.6f, -224, -177.4f, -87, -7.6f, 117, 349.5f, 413}, 171},
    {17, {-466, -340.6f, -224, -177.4f, -85, -0.3f, 28.7f, 161.1f, 319}, 338},
};

constexpr float SwitchPause = 0.5f, BarTime = 0.3f, PageTransitionDuration = 0.45f, RaiseTime = 0.2f;
constexpr float YMoveAmount = 62, SelectedScale = 1.2f;

bool IsTab(int index) {
    return index >= 0 && index < Qor_TabsHandler::TabCount;
}

}  // namespace

void Qor_TabsHandler::Start() {
    // The resting places are taken before `RaiseIcon` first runs; later, the raised icon's lifted
    // place would be stored as its rest.
    for (const auto& icon : mainIcons) LastTabPos.push_back(icon->AnchoredPosition());
    uiScrollSnap->GoToPage(HomeIndex, false);
    TurnOnCanvasOfCurrentSelection(HomeIndex);
    SlideToPosition(HomeIndex);
    RaiseIcon(HomeIndex);
    // Both animations jump to their end, so the scene opens with Home already raised and the bar
    // laid out.
    slideTween.Complete();
    BottomTabSequece.Complete();
    TurnOnAllScripts();

    uiScrollSnap->onPageChanged.Add(*this, &Qor_TabsHandler::OnSwipedTo);
    ui_hooks::backWithNothingOpen.Add(*this, &Qor_TabsHandler::OnBack);
}

void Qor_TabsHandler::OpenTab(int index) {
    // `TabButtonClicked` returns nothing, so a changed index is the sign that it accepted the
    // switch; a refused one is not reported.
    const int before = CurrentTabIndex;
    TabButtonClicked(index);
    if (CurrentTabIndex != before) OpenTabByButton(index);
}

void Qor_TabsHandler::TabButtonClicked(int index) {
    // A switch at 10.0 s sets `NextCheck` to 10.5, so a tap at 10.3 is dropped. Swipes neither
    // wait for this pause nor start it.
    if (!IsTab(index) || index == CurrentTabIndex || Time::RealNow() < NextCheck) return;
    NextCheck = Time::RealNow() + SwitchPause;
    Select(index);
}

void Qor_TabsHandler::OnSwipedTo(int page) {
    if (page == CurrentTabIndex) return;
    Select(page);
    OpenTabByButton(page);
}

void Qor_TabsHandler::OnBack() {
    if (CurrentTabIndex != HomeIndex) return OpenTab(HomeIndex);
    LogInfo("called === BackButtonEventEmitter 4444");
    ui_hooks::exitWanted();
}

void Qor_TabsHandler::Select(int index) {
    CurrentTabIndex = index;
    SlideToPosition(index);
    RaiseIcon(index);
    TurnOnAllScripts();
    uiScrollSnap->GoToPage(index);
    onTabChanged();
}

void Qor_TabsHandler::RaiseIcon(int index) {
    // The old animation may stop halfway, so it is killed first and then every icon is put back at
    // its rest before the new one rises.
    BottomTabSequece.Kill();
    for (int tab = 0; tab < TabCount; ++tab) {
        iconText[tab]->SetActive(tab == index);
        mainIcons[tab]->SetAnchoredPosition(LastTabPos[tab]);
        mainIcons[tab]->SetScale(1);
    }
    const Ref<Node> icon = mainIcons[index];
    BottomTabSequece =
        Sequence(*this)
            .Join(tween::MoveAnchored(icon, LastTabPos[index] + Vec2(0, YMoveAmount), RaiseTime).Eased(Ease::OutBack))
            .Join(tween::Scale(icon, SelectedScale, RaiseTime));
}

void Qor_TabsHandler::SlideToPosition(int position) {
    // An index out of range takes the nearest tab's layout: 7 is laid out as 4, and -1 as 0.
    const TabLook& look = Tabs[std::clamp(position, 0, TabCount - 1)];
    slideTween.Kill();
    slideTween =
        Sequence(*this).Join(tween::MoveLocalX(Highlight, look.highlight, PageTransitionDuration).Eased(Ease::OutExpo));
    // `barElements` may hold at most nine nodes, the length of `elements`.
    for (size_t i = 0; i < barElements.size(); ++i)
        slideTween.Join(tween::MoveLocalX(barElements[i], look.elements[i], BarTime));
}

void Qor_TabsHandler::OpenTabByButton(int index) {
    // `openedUi` is set before the event fires, so a listener that calls `GetCurrentPanel` gets
    // the new id: 9 for tab 1.
    if (IsTab(index)) ui_hooks::tabOpened(openedUi = Tabs[index].analyticsId);
}

bool Qor_TabsHandler::IsPagerMoving() const {
    // With pages 1000 wide, tab 2 rests at 2000; an offset of 2000.6 counts as still, 2003 as
    // moving.
    const float rest = static_cast<float>(CurrentTabIndex) * uiScrollSnap->ViewLength();
    return uiScrollSnap->IsDragging() || std::abs(uiScrollSnap->Offset() - rest) > 1;
}

void Qor_TabsHandler::TurnOnSelectImage(int index) {
    for (int tab = 0; tab < std::ssize(mainIcons); ++tab)
        mainIcons[tab]->Get<Image>()->sprite = tab == index ? selectImage : unSelectImage;
}

void Qor_TabsHandler::TurnOnAllScripts() {
    for (const auto& page : allCanvasVisibleScripts) page->StartCheck();
}

void Qor_TabsHandler::TurnOffAllScripts() {
    for (const auto& page : allCanvasVisibleScripts) page->StopCheck();
}

void Qor_TabsHandler::TurnOnCanvasOfCurrentSelection(int index) {
    // The canvases are written directly, so the pages' `onVisible` and `onInvisible` do not fire.
    for (int tab = 0; tab < TabCount; ++tab) allCanvasVisibleScripts[tab]->tabCanvas->visible = tab == index;
}

}  // namespace dm
