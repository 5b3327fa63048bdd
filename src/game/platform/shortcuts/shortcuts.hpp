#pragma once

#include <string>
#include <vector>

#include "base/json.hpp"
#include "engine/scene/component.hpp"

namespace dm {

DM_ENUM(ShortcutOpenCommand, NONE, DAILY_OFFER, PLAY_LEVEL, COLLECT_REWARDS = 4);

struct AndroidShortcutsData {
    std::string shortcutID, shortcutDisplayName;
    ShortcutOpenCommand shortcutOpenCommand{};
    std::string shortcutInformation, shortcutIconName;
    int priority = 0;
    DM_RECORD(shortcutID, shortcutDisplayName, shortcutOpenCommand, shortcutInformation, shortcutIconName, priority);
};

/// Adds or removes one shortcut as the state that it depends on changes.
class BaseAndroidDynamicShortcutHandler : public Component {
public:
    ShortcutOpenCommand myShortcutOpenCommand{};

    virtual void RegisterShortcutChangeAction() = 0;
    virtual void UnRegisterShortcutChangeAction() = 0;
    virtual void CheckForShortcutAdditionOrRemove() = 0;
    void AddDynamicShortcut() const;
    void RemoveDynamicShortcut() const;

    void OnEnable() override { RegisterShortcutChangeAction(); }
    void OnDisable() override { UnRegisterShortcutChangeAction(); }
};

/// Offers the welcome reward for as long as it waits to be collected.
class CollectRewardsDynamicShortcutHandler : public BaseAndroidDynamicShortcutHandler {
public:
    CollectRewardsDynamicShortcutHandler() { myShortcutOpenCommand = ShortcutOpenCommand::COLLECT_REWARDS; }

    static bool CanCollectThisReward();

    void RegisterShortcutChangeAction() override;
    void UnRegisterShortcutChangeAction() override;
    void CheckForShortcutAdditionOrRemove() override;
};

/// The entries behind a long press on the game's icon, on Android. The command of the one that opened the game waits
/// here until the home scene starts.
class AndroidShortcutsManager : public Component {
public:
    struct Catalogue {
        std::vector<AndroidShortcutsData> staticAndroidShortcuts, dynamicAndroidShortcuts;
        DM_RECORD(staticAndroidShortcuts, dynamicAndroidShortcuts);
    };

    static inline Ref<AndroidShortcutsManager> Instance;

    explicit AndroidShortcutsManager(Catalogue catalogue) : catalogue_(std::move(catalogue)) {}

    std::vector<Ref<BaseAndroidDynamicShortcutHandler>> androidDynamicShortcutsHandler;

    void AddDynamicShortcut(ShortcutOpenCommand command) const;
    void RemoveDynamicShortcut(ShortcutOpenCommand command) const;

    /// The pending command.
    ShortcutOpenCommand UseShortcutOpenCommand(bool isClear);
    /// Runs the pending command, or else the action.
    void CheckForUserShortcutCommand(const Action& actionToCallIfNoShortcuts, bool isClearShortcutInput);
    /// Takes a new command, and starts the home scene again for it.
    void OnCheckForNotifications();

    void Awake() override { Instance = this; }
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    void AddStaticShortcuts() const;
    void CheckForDynamicShortcuts() const;
    void CheckForUserGivenShortcutOpenCommand();
    static Routine Obey(ShortcutOpenCommand command);
    const AndroidShortcutsData* FindDynamic(ShortcutOpenCommand command) const;

    Catalogue catalogue_;
    ShortcutOpenCommand userSelectedShortcutOpenCommand = ShortcutOpenCommand::NONE;
};

}  // namespace dm
