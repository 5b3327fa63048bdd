#pragma once

#include <string>

#include "base/enum_names.hpp"
#include "engine/scene/component.hpp"

namespace dm {

// The names of these are sent as they are spelled.
DM_ENUM(UiEvents, home, setting, ingameSetting, language, moreApps, liveSupport, viewArea, lives, teams, leadeboard,
    shop, playPopUp, gameplayScreen, levelQuit, levelWin, levelLose, AreaTab, eventsMainTab);
DM_ENUM(SceneName, Home, Gameplay);
DM_ENUM(EventAction, clicked, received, purchase, used, success, failure);
DM_ENUM(MiscEvents, none, plus5moves, plus3moves, Booster_Hammer, Booster_Thunder, Booster_MagicGun, Booster_SuffleWand,
    Pregame_Booster_rocket, Pregame_Booster_bomb, Pregame_Booster_discoball, starBag, starBag2XReward, santaBag, login,
    Special_offer, Candy_bundle, Super_bundle, mega_bundle, Giant_bundle, Champian_bundle, Teampack_1, Teampack_2,
    Coinbundle_1, Coinbundle_2, Coinbundle_3, Coinbundle_4, Coinbundle_5, Coinbundle_6, piggyBankBundle, Helpful_Pack,
    Bonus_Pack, Success_Pack, ChristmasOffer_Pack, beginner_bundle, MiniCandy_Bundle, PremiumSpiner, CoinSpiner,
    BoosterSpiner, googlelogin);

/// Sends screens, purchases and level-ups to the first analytics service. Before the cloud services have started
/// they are dropped, not queued.
class Qor_FirebaseEvent : public Component {
public:
    static inline Ref<Qor_FirebaseEvent> instance;

    bool allowOnTestDevice = false, showDebug = false, onlyDebug = false;

    /// Testers' screens are sent too.
    void UIEvent(UiEvents status, SceneName scaneName);
    /// Only the success of a product counts: it is sent as a purchase, and the player's statistics hear of it.
    void GameMiscEvent(MiscEvents eventType, EventAction actionType);
    /// For every win; it sends the number of wins, not the level.
    void LogFirebaseLevelUp();
    void LogEvent_TotalRewardWatchAdCount(int WatchAdCount);
    void LogEvent_TotalAdImpression(int ImpressionCount);
    void LogFireBaseEvent(const std::string& appevent);

    static bool IsMiscEventBlackListed(MiscEvents eventType);
    /// In US dollars.
    static float GetInAppValue(MiscEvents eventsType);

    void Awake() override;
    void Start() override;

private:
    bool IsTestBuild() const;

    bool fireBaseEventStatus = true;
};

}  // namespace dm
