/*
 * Connects features that need not know each other: a subscriber adds itself to an event, and a
 * raiser calls the matching function, which runs the event with its arguments. The events are
 * inline variables, so every source file that includes this header shares the same objects. The
 * functions differ in what becomes of an exception. A plain call lets it out to the raiser,
 * `RaiseOrIgnore` swallows it and keeps the subscribers, and `RaiseOrDropAll` swallows it and
 * clears the event.
 */
#pragma once

#include "base/event.hpp"
#include "base/math.hpp"
#include "base/task.hpp"

namespace dm {

// A declaration is enough here, because the raising function only hands on a reference. A file
// that builds an `EventInfo` to raise needs the full definition.
struct EventInfo;
// An enum class declared without an underlying type has `int`, so it is already complete and can
// be passed by value. Its definition must keep `int` too, or the declarations conflict.
enum class RewardTypes;
enum class Qor_WatchAdTypes;

/// The program-wide hub. Subscribe on an event, and raise it through its function, which decides what an exception
/// from a subscriber does: most let it pass to the raiser.
namespace Qor_GameDelegates {

// `Args` is deduced from the event and from the arguments, and the two must agree exactly: an
// `Event<bool>` raised with an `int` does not compile.
template <class... Args>
bool RaiseOrIgnore(const Event<Args...>& event, const Args&... args) {
    try {
        event(args...);
        return true;
    } catch (...) {
        // Catches whatever was thrown, not just `std::exception`. Nothing is logged, so the false
        // result is the only sign of it.
        return false;
    }
}

/// An exception costs the event all its subscribers, until they are next enabled.
template <class... Args>
void RaiseOrDropAll(Event<Args...>& event, const Args&... args) {
    // Clears only after the raise has ended, never from within it. This changes the event, which
    // is why it is taken by non-const reference here. If one of three subscribers throws, the
    // other two are dropped with it.
    if (!RaiseOrIgnore(event, args...)) event.Clear();
}

// Levels

inline Event<> onLevelStart;
inline Event<> onLevelWin;
/// Every event has counted the won level: the win screen shows what they hold now.
inline Event<> onLevelWinCounted;
inline Event<> onLevelEnd;
inline Event<> onLevelLose;
inline Event<> onLevelQuit;
inline Event<> onLevelModeChange;
inline Event<> onPlayareaObjectFound;
inline Event<Vec2> onPlayareaDifferenceFound;

inline void RaiseOnLevelStart() {
    RaiseOrDropAll(onLevelStart);
}
// A win lets the exception out, so the raiser's steps after this call are skipped unless it
// catches. Start, end, lose and quit swallow it and drop their subscribers instead.
inline void RaiseOnLevelWin() {
    onLevelWin();
}
inline void RaiseOnLevelEnd() {
    RaiseOrDropAll(onLevelEnd);
}
inline void RaiseOnLevelLose() {
    RaiseOrDropAll(onLevelLose);
}
inline void RaiseOnLevelQuit() {
    RaiseOrDropAll(onLevelQuit);
}
// Subscribers stay after an exception, so the next mode change is raised to them again.
inline void Raise_OnLevelModeChange() {
    RaiseOrIgnore(onLevelModeChange);
}
inline void RaiseOnPlayareaObjectFound() {
    onPlayareaObjectFound();
}
inline void RaiseOnPlayareaDifferenceFound(Vec2 worldPosition) {
    onPlayareaDifferenceFound(worldPosition);
}

// Rewards and the features that give them

inline Event<> OnCoinUpdate;
inline Event<int> onCoinSpend;
// None of the functions below raises this one. A raiser calls the event itself, and meets any
// exception that comes out of it.
inline Event<RewardTypes, int> onCurrencyChange;
inline Event<> onWelcomRewardCollected;
inline Event<> OnDailyQuestDataAdded;
inline Event<EventInfo> onEventUpdate;
inline Event<> onShopControllerInitializationFinish;

inline void Raise_OnCoinUpdate() {
    OnCoinUpdate();
}
inline void Raise_SpendCoin(int amount) {
    onCoinSpend(amount);
}
inline void RaiseOnWelcomRewardCollected() {
    onWelcomRewardCollected();
}
inline void Raise_DailyQuestDataAdded() {
    OnDailyQuestDataAdded();
}
inline void Raise_OnEventDataUpdate(const EventInfo& eventData) {
    onEventUpdate(eventData);
}
inline void RaiseOnShopControllerInitializationFinish() {
    onShopControllerInitializationFinish();
}

// Screens

inline Event<int> OnPopupOpen;
inline Event<int> OnPopupClose;
inline Event<> OnFullScreenUIOpen;
inline Event<> OnFullScreenUIClose;
inline Event<> onMainScenePlayBtnClicked;
inline Event<bool> onChangeTaskView;
inline Event<> OnLevelSceneLoadAfter1Second;
inline Event<> onMultiLanguageChange;
inline Event<bool> onCheatModuleActive;

// Popup events carry an instance id, which lets a subscriber match a close with its open. The
// full-screen events carry nothing to match by.
inline void Raise_OnPopupOpen(int popupInstanceId) {
    OnPopupOpen(popupInstanceId);
}
inline void Raise_OnPopupClose(int popupInstanceId) {
    OnPopupClose(popupInstanceId);
}
inline void Raise_OnFullScreenUIOpen() {
    OnFullScreenUIOpen();
}
inline void Raise_OnFullScreenUIClose() {
    OnFullScreenUIClose();
}
inline void RaiseOnPlayBtnClicked() {
    onMainScenePlayBtnClicked();
}
inline void RaiseOnChangeTaskView(bool value) {
    onChangeTaskView(value);
}
inline void Raise_OnLevelSceneLoadAfter1Second() {
    OnLevelSceneLoadAfter1Second();
}
// A subscriber that fails to switch language neither stops the raiser nor loses its subscription.
inline void Raise_OnMultiLanguageChange() {
    RaiseOrIgnore(onMultiLanguageChange);
}
inline void Raise_OnCheatModuleActive(bool value) {
    RaiseOrIgnore(onCheatModuleActive, value);
}

// Areas

inline Event<> onareaInitialize;
inline Event<> onCharacterInfoDownload;
inline Event<> onActiveAreaDownloaded;
inline Event<> onAnyAreaDownloadFailed;
inline Event<int> onAreaComplete;
inline Event<> onAreaTaskDone;
inline Event<> onAreaTaskAnimationEnd;

// Alone among the area functions in stopping an exception; the six after it let one pass to the
// raiser.
inline void Raise_OnAreaInitialize() {
    RaiseOrIgnore(onareaInitialize);
}
inline void RaiseOnCharacterInfoDownloaded() {
    onCharacterInfoDownload();
}
inline void RaiseOnActiveAreaDownloadedEvent() {
    onActiveAreaDownloaded();
}
inline void RaiseOnAnyAreaDownloadFailed() {
    onAnyAreaDownloadFailed();
}
inline void RaiseOnAreaComplete(int value) {
    onAreaComplete(value);
}
inline void Raise_AreaTaskCompleted() {
    onAreaTaskDone();
}
inline void Raise_AreaTaskAnimationEnd() {
    onAreaTaskAnimationEnd();
}

// Ads

inline Event<> _adsInitlized;
inline Event<bool> onBannerAdShow;
inline Event<> onBannerAdViewRefresh;
inline Event<bool> onRewardedAdLoaded;
inline Event<bool> onAdShow;
inline Event<Qor_WatchAdTypes> onRewardAdShow;
inline Event<> onWatchedAd;
inline Event<bool> onAppOpenAdShow;

inline void RaiseOnAdsInitlized() {
    _adsInitlized();
}
inline void Raise_OnBannerAdDisplay(bool value) {
    onBannerAdShow(value);
}
inline void Raise_OnBannerAdViewRefresh() {
    RaiseOrIgnore(onBannerAdViewRefresh);
}
// After one exception the event is empty, so later changes, to true or to false, reach nobody
// until something subscribes again.
inline void Raise_OnRewardedAdLoaded(bool Isloaded) {
    RaiseOrDropAll(onRewardedAdLoaded, Isloaded);
}
inline void Raise_OnAdHideShow(bool IsShown) {
    RaiseOrDropAll(onAdShow, IsShown);
}
inline void Raise_OnRewardAdDisplay(Qor_WatchAdTypes value) {
    onRewardAdShow(value);
}
inline void Raise_WatchedAd() {
    onWatchedAd();
}
inline void Raise_OnAppOpenAdDisplay(bool value) {
    onAppOpenAdShow(value);
}

// The cloud, the player and the team

inline Event<> onOnlineUsersCountChange;
inline Event<> onLogout;
inline Event<> onLogin;
inline Event<> onUserDataChaged;
inline Event<> onLeaderboardUserDataParsed;
inline Event<> onUserTeamDataChaged;
inline Event<> onUserDataParsed;
inline Event<> onUserProfileChange;
inline Event<> onSendHeartHelp;
inline Event<> onRequestHeartHelp;
inline Event<> onChatStatusChanged;
inline Event<> deleteUserDataInvoke;
inline Event<Task<>> onFirebaseInitialized;
inline Event<Task<>> onFirebaseInitializedFailed;
inline Event<> onUpdateLeaderBoardUsers;
inline Event<> onUpdateLeaderBoardTeams;

// From here to the end of the header no function catches, so a subscriber's exception comes out at
// whoever raised the event.
inline void RaiseOnOnlineUsersCountChange() {
    onOnlineUsersCountChange();
}
inline void RaiseOnLogout() {
    onLogout();
}
inline void RaiseOnLogin() {
    onLogin();
}
inline void RaiseOnUserDataChanged() {
    onUserDataChaged();
}
inline void RaiseOnLeaderboardUserDataParsed() {
    onLeaderboardUserDataParsed();
}
inline void RaiseOnUserTeamDataChaged() {
    onUserTeamDataChaged();
}
inline void RaiseOnUserDataParsed() {
    onUserDataParsed();
}
inline void RaiseOnUserProfileChange() {
    onUserProfileChange();
}
inline void Raise_SendHeartHelp() {
    onSendHeartHelp();
}
inline void Raise_RequestHeartHelp() {
    onRequestHeartHelp();
}
inline void Raise_ChatStatusChanged() {
    onChatStatusChanged();
}
inline void RaiseOnDeleteUserDataInvoke() {
    deleteUserDataInvoke();
}
// The task itself travels with the event, on success as on failure, so a subscriber can look at it
// in either case.
inline void RaiseOnFirebaseInitialized(const Task<>& task) {
    onFirebaseInitialized(task);
}
inline void RaiseOnFirebaseInitializedFailed(const Task<>& task) {
    onFirebaseInitializedFailed(task);
}
inline void RaiseOnUpdateLeaderBoardUsers() {
    onUpdateLeaderBoardUsers();
}
inline void RaiseOnUpdateLeaderBoardTeams() {
    onUpdateLeaderBoardTeams();
}

}  // namespace Qor_GameDelegates
}  // namespace dm
