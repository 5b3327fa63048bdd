/*
 * Publishes the launcher shortcuts on Android and carries out the one that the player picked.
 * Static entries are registered at start, while dynamic ones are added or removed by handlers that
 * listen for events. A picked command is taken from the launcher at start and on each resume, and
 * waits in userSelectedShortcutOpenCommand. CheckForUserShortcutCommand then either obeys it once
 * loading is over or runs the caller's fallback.
 */
#include "game/platform/shortcuts/shortcuts.hpp"

#include "engine/text/translation.hpp"
#include "game/backend/analytics/game_analytics_manager.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/my_db.hpp"
#include "game/core/scene_controller.hpp"
#include "game/home/map/start_steps.hpp"
#include "game/home/map/welcome_back.hpp"
#include "game/ui/canvas_controller.hpp"
#include "services/device/device.hpp"
#include "services/device/launcher.hpp"

namespace dm {
namespace {

using Manager = AndroidShortcutsManager;
using enum ShortcutOpenCommand;

// Both events that can change the answer of CanCollectThisReward, in one list so that registering
// and unregistering cover the same set.
constexpr std::array WelcomeRewardChanges{
    &Qor_FirstInfLifeRewardCollector::onRewardCollected, &Qor_GameDelegates::onWelcomRewardCollected};

void Register(const AndroidShortcutsData& shortcut) {
    if (!Device::Get().IsAndroid()) return;
    // The command leaves as its number, and CheckForUserGivenShortcutOpenCommand casts the number
    // back. Renumbering the enum would therefore change what shortcuts already on a device do.
    Launcher::Get().Add(
        {shortcut.shortcutID, Translate(shortcut.shortcutDisplayName), Translate(shortcut.shortcutInformation),
            shortcut.shortcutIconName, shortcut.priority, static_cast<int>(shortcut.shortcutOpenCommand)});
}

bool IsBoundForHome() {
    return Qor_SceneController::instance->LoadingScene == MyScenes::LevelScene;
}

}  // namespace

void BaseAndroidDynamicShortcutHandler::AddDynamicShortcut() const {
    Manager::Instance->AddDynamicShortcut(myShortcutOpenCommand);
}

void BaseAndroidDynamicShortcutHandler::RemoveDynamicShortcut() const {
    Manager::Instance->RemoveDynamicShortcut(myShortcutOpenCommand);
}

bool CollectRewardsDynamicShortcutHandler::CanCollectThisReward() {
    // Both conditions are needed: without the stored date there is no reward to offer, and once it
    // is collected the shortcut must go.
    return SPrefs::HasKey(Qor_DBKeys::WelcomeRewardCollectDate) &&
           !Qor_FirstInfLifeRewardCollector::IsRewardCollected();
}

void CollectRewardsDynamicShortcutHandler::RegisterShortcutChangeAction() {
    for (Event<>* change : WelcomeRewardChanges) change->Add(*this, [this] { CheckForShortcutAdditionOrRemove(); });
}

void CollectRewardsDynamicShortcutHandler::UnRegisterShortcutChangeAction() {
    for (Event<>* change : WelcomeRewardChanges) change->RemoveAll(*this);
}

void CollectRewardsDynamicShortcutHandler::CheckForShortcutAdditionOrRemove() {
    // Works from the present state and not from the event that led here, so it can be called at
    // any time and repeatedly.
    CanCollectThisReward() ? AddDynamicShortcut() : RemoveDynamicShortcut();
}

void Manager::Start() {
    AddStaticShortcuts();
    CheckForUserGivenShortcutOpenCommand();
    CheckForDynamicShortcuts();
}

void Manager::AddStaticShortcuts() const {
    std::ranges::for_each(catalogue_.staticAndroidShortcuts, Register);
}

void Manager::CheckForDynamicShortcuts() const {
    // Handlers otherwise act only on events, and a reward that was already waiting when the game
    // started may raise none.
    for (const auto& handler : androidDynamicShortcutsHandler) handler->CheckForShortcutAdditionOrRemove();
}

const AndroidShortcutsData* Manager::FindDynamic(ShortcutOpenCommand command) const {
    const auto& shortcuts = catalogue_.dynamicAndroidShortcuts;
    const auto found = std::ranges::find(shortcuts, command, &AndroidShortcutsData::shortcutOpenCommand);
    // The pointer leads into catalogue_, so it holds only while that list is unchanged. Null means
    // that the catalogue has no entry for the command, and both callers then do nothing.
    return found == shortcuts.end() ? nullptr : &*found;
}

void Manager::AddDynamicShortcut(ShortcutOpenCommand command) const {
    if (const auto* shortcut = FindDynamic(command)) Register(*shortcut);
}

void Manager::RemoveDynamicShortcut(ShortcutOpenCommand command) const {
    if (const auto* shortcut = FindDynamic(command)) Launcher::Get().Remove(shortcut->shortcutID);
}

void Manager::CheckForUserGivenShortcutOpenCommand() {
    // Replaces a command that is still pending, so only the latest one counts.
    userSelectedShortcutOpenCommand = static_cast<ShortcutOpenCommand>(Launcher::Get().TakeCommand());
}

void Manager::OnApplicationPause(bool paused) {
    if (!paused) OnCheckForNotifications();
}

void Manager::OnCheckForNotifications() {
    CheckForUserGivenShortcutOpenCommand();
    // The command has already been taken from the launcher, so dropping it here means that it will
    // not turn up later, when the player is back at home.
    if (!IsBoundForHome()) userSelectedShortcutOpenCommand = NONE;
    // If a load is under way it is already bound for home, by the check above, and the command
    // simply waits for that scene.
    if (userSelectedShortcutOpenCommand != NONE && !Qor_SceneController::IsLoadingState())
        Qor_SceneController::Load(MyScenes::LevelScene);
}

ShortcutOpenCommand Manager::UseShortcutOpenCommand(bool isClear) {
    // With PLAY_LEVEL pending, a clearing call returns PLAY_LEVEL and leaves NONE, so the next
    // call returns NONE. A call that does not clear can be repeated with the same result.
    return isClear ? std::exchange(userSelectedShortcutOpenCommand, NONE) : userSelectedShortcutOpenCommand;
}

void Manager::CheckForUserShortcutCommand(const Action& actionToCallIfNoShortcuts, bool isClearShortcutInput) {
    const ShortcutOpenCommand command = UseShortcutOpenCommand(isClearShortcutInput);
    if (command == NONE) return CallIfSet(actionToCallIfNoShortcuts);
    if (const auto analytics = Qor_GameAnalyticsManager::Instance)
        analytics->LogEvent_ShotcutOpen(static_cast<int>(command));
    // Returns before the command has taken effect, since the routine may still have to wait for
    // loading to end.
    StartRoutine(Obey(command));
}

// The home scene starts behind the loading logo, and no level can be entered until that has gone.
Routine Manager::Obey(ShortcutOpenCommand command) {
    co_await Until([] { return !Qor_SceneController::IsLoadingState(); });
    // The command is the routine's own copy, so clearing or replacing the pending one during the
    // wait does not affect it.
    if (command == DAILY_OFFER) Qor_UICanvasController::instance->ShowShopMenu();
    if (command == PLAY_LEVEL) Qor_ShowPlayPopup::RaiseOnShowPlayPopUp();
    if (command == COLLECT_REWARDS) Qor_FirstInfLifeRewardCollector::OnShowRewardCollection();
}

}  // namespace dm
