#pragma once

#include "engine/view.hpp"
#include "game/core/event_info.hpp"

namespace dm {

class Qor_BaseHintUIView;
class Qor_MeowMysteryPlayPanel;
class Qor_MeowMysteryView;
class Qor_WeekMonthlyEventTimer;
class Text;

/// The way into Zizo Rorazod: the home button, and the entry panel with its daily free play and its rising price.
class Qor_MeowMysteryController : public Component {
public:
    static inline Ref<Qor_MeowMysteryController> instance;

    Ref<Qor_WeekMonthlyEventTimer> weekTimer;
    Ref<Node> EventButton, freeBadge, FreePart, coinPart;
    /// The entry panel.
    Ref<Qor_MeowMysteryPlayPanel> playPanel;
    Ref<Text> EntryAmountTxt, bottomText;
    EventInfo thisEvent;
    /// The game screen is made afresh for each play. It throws when its data cannot be loaded.
    Template secreatHatViewPrefab;
    Template hintPrefab;

    /// Follows the schedule.
    void Init();
    void OpenGiftEntryPanel();
    void OnPlayButtonClicked();
    void CloseMenuWithoutActionButton();
    void CloseEventView(bool closeWithoutAction);
    void MoreInfoClicked();

    void Awake() override { instance = this; }
    void Update() override;

private:
    bool ShowEventView();
    void SetFreeAvailable(bool available);
    void RiseInfoEventCanCollect();
    void RiseInfoEventCollected();

    Ref<Qor_MeowMysteryView> spawnedHatView;
    Ref<Qor_BaseHintUIView> spawnedHint;
    int EntryAmount = 0;
    bool isEntryPanelOpen = false, isDailyFreeAvalible = false;
};

}  // namespace dm
