// The one place that knows every feature: each is put into its scene by one line.

#include "app/scenes.hpp"

#include "engine/render/camera.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/view.hpp"
#include "game/ads/install.hpp"
#include "game/backend/install.hpp"
#include "game/core/install.hpp"
#include "game/core/persistent.hpp"
#include "game/core/scene_controller.hpp"
#include "game/economy/offers/install.hpp"
#include "game/economy/piggy_bank/install.hpp"
#include "game/economy/purchase/install.hpp"
#include "game/economy/season_pass/install.hpp"
#include "game/economy/shop/install.hpp"
#include "game/economy/treasure/install.hpp"
#include "game/economy/vip/install.hpp"
#include "game/events/framework/install.hpp"
#include "game/events/solo/balloon_race/install.hpp"
#include "game/events/solo/basket_rush/install.hpp"
#include "game/events/solo/booster_rush/install.hpp"
#include "game/events/solo/builder_mission/install.hpp"
#include "game/events/solo/level_progress/install.hpp"
#include "game/events/solo/paw_adventure/install.hpp"
#include "game/events/solo/paw_trail/install.hpp"
#include "game/events/solo/rush/install.hpp"
#include "game/events/solo/secret_box/install.hpp"
#include "game/events/solo/star_rush/install.hpp"
#include "game/events/solo/weekly_menu/install.hpp"
#include "game/events/team/squad_league/install.hpp"
#include "game/events/team/team_quest/install.hpp"
#include "game/events/team/team_treasure/install.hpp"
#include "game/events/team/vuru_davura/install.hpp"
#include "game/gameplay/first_move/install.hpp"
#include "game/gameplay/install.hpp"
#include "game/home/areas/install.hpp"
#include "game/home/daily_bonus/install.hpp"
#include "game/home/daily_quests/install.hpp"
#include "game/home/free_coins/install.hpp"
#include "game/home/hearts/install.hpp"
#include "game/home/level_list/install.hpp"
#include "game/home/map/install.hpp"
#include "game/home/panels/install.hpp"
#include "game/home/play_time/install.hpp"
#include "game/home/spin_wheel/install.hpp"
#include "game/home/tutorials/install.hpp"
#include "game/platform/install.hpp"
#include "game/social/friends/install.hpp"
#include "game/social/global_chat/install.hpp"
#include "game/social/inbox/install.hpp"
#include "game/social/leaderboards/install.hpp"
#include "game/social/playmates/install.hpp"
#include "game/social/profile/install.hpp"
#include "game/start/install.hpp"
#include "game/start/reset_switch.hpp"
#include "game/teams/data/install.hpp"
#include "game/teams/ui/community/install.hpp"
#include "game/teams/ui/found/install.hpp"
#include "game/teams/ui/join/install.hpp"
#include "game/teams/ui/lives/install.hpp"
#include "game/teams/ui/team_popup/install.hpp"
#include "game/ui/install.hpp"
#include "game/ui/rewards/install.hpp"

namespace dm {
namespace {

/// What lasts for the whole run. It is all there before the first level, which a new player reaches directly.
void InstallLasting(Node& lasting) {
    // These run once in a process, from InstallFirstScene, and not again when a scene is rebuilt.
    // What belongs to a single scene goes into the lists below instead.
    InstallCore(lasting);
    InstallSceneController(lasting);
    InstallSharedUi(lasting);
    InstallBackend(lasting);
    InstallOnlineData(lasting);
    InstallFriends(lasting);
    InstallGlobalChat(lasting);
    InstallLeaderboardCounters(lasting);
    InstallEventFramework(lasting);
    // Several events have two installers: this one takes the lasting node, while InstallBasketRush
    // takes each new home scene. The Paw Trail, the Team Quest and others are split in the same
    // way, so a change to one half may need the other.
    InstallBasketRushEvent(lasting);
    InstallBuilderMissionCounter(lasting);
    InstallBoosterRushEvent(lasting);
    InstallWeeklyMenuDays(lasting);
    InstallPawTrailEvent(lasting);
    InstallPawAdventure(lasting);
    InstallTeamQuestEvent(lasting);
    InstallVuruDavura(lasting);
    InstallAds(lasting);
    InstallBackpack(lasting);
    InstallPurchasing(lasting);
    InstallFallbackShop(lasting);
    InstallDailyQuests(lasting);
    InstallPlayTimeClocks(lasting);
    InstallPlatform(lasting);
    InstallNotices(lasting);
    InstallAreaDownloads(lasting);
    InstallEventCanvas(lasting);
}

void InstallFirstScene(Node& scene) {
    // Leaves the scene empty and the lasting node unmade, as nothing more is to run before the
    // program quits.
    if (ResetAndQuitIfAsked()) return;
    // Static, because two scenes share this installer and either may be built again: the first
    // build fills it, and later ones find it set and skip the block. A second lasting node would
    // install every lasting feature twice.
    static Ref<Node> lasting;
    if (!lasting) {
        lasting = scene.Add(View("Lasting").With<Qor_DDOL>());
        InstallLasting(*lasting);
        // Comes after InstallLasting, so that the lasting features are there when the lives are
        // granted, and inside the block, so that it is asked once a run.
        GrantTesterLivesIfAsked();
    }
    // Outside the block, since these belong to the scene and are needed at each build of it.
    InstallLanguage(scene);
    InstallInitialScene(scene);
}

/// The frame, the map and the panels that the first look at the page needs.
void InstallHomeFrames(Node& scene) {
    // This list is the scene's first build; the four lists after it follow as stages. What has to
    // be there in the very first frame of the home page belongs here, and anything else makes that
    // frame longer.
    scene.Add(View("Camera").With<Camera>());
    InstallHomeFrame(scene);
    InstallOwnAvatar(scene);
    InstallProfile(scene);
    InstallLevelEntry(scene);
    InstallRewardUi(scene);
    InstallMap(scene);
    // The gameplay scene calls this installer too, as it does those of the reward UI, the shop and
    // the account screens. Each scene gets its own, so these four must work in both.
    InstallEventLayer(scene);
    InstallEventsPage(scene);
    InstallRushEvents(scene);
    InstallUtilityPanels(scene);
    InstallHearts(scene);
    InstallLivesInbox(scene);
    InstallLeaderboards(scene);
    InstallInbox(scene);
    InstallLevelList(scene);
    InstallAreaList(scene);
    InstallHomeTutorials(scene);
}

/// The solo features and the shop.
void InstallHomeFeatures(Node& scene) {
    // The first of the later stages: the frames and panels of InstallHomeFrames are already in the
    // scene, but nothing from the three lists below is.
    InstallBasketRush(scene);
    InstallBuilderMission(scene);
    InstallBoosterRush(scene);
    InstallDailyBonus(scene);
    InstallSpinWheel(scene);
    InstallDailyQuestPanel(scene);
    InstallPlayTimePanel(scene);
    InstallFreeCoins(scene);
    InstallSecretBox(scene);
    InstallShop(scene);
    InstallShopButton(scene);
    InstallPiggyBank(scene);
}

/// The offers and the events of the side columns.
void InstallHomeOffers(Node& scene) {
    InstallStarterPacks(scene);
    InstallOffers(scene);
    InstallSaleMenu(scene);
    InstallInfinityTreasure(scene);
    InstallVipPass(scene);
    InstallWeeklyMenu(scene);
    InstallStarRush(scene);
    InstallTeamQuest(scene);
    InstallTeamTreasure(scene);
    InstallBalloonRace(scene);
}

/// The screens of the larger events and of the platform.
void InstallHomeEventScreens(Node& scene) {
    InstallPawTrail(scene);
    InstallPlatformScreens(scene);
    InstallSeasonPass(scene);
    InstallPawAdventureScreens(scene);
    InstallVuruDavuraScreens(scene);
}

/// The team events' and the social side's screens.
void InstallHomeSocial(Node& scene) {
    // The last stage, so all the other lists of the home scene have been installed by now.
    InstallSquadLeague(scene);
    InstallHomeAds(scene);
    InstallAccountScreens(scene);
    InstallCommunity(scene);
    InstallFound(scene);
    InstallTeamPopup(scene);
    InstallJoin(scene);
    InstallPlaymates(scene);
    InstallGlobalChatPanel(scene);
}

void InstallGameplay(Node& scene) {
    // A new player can come here without having seen the home scene, so whatever a level needs
    // must be in this list or among the lasting features. The scene has no later stages: all of it
    // is installed in one build.
    InstallLevelCamera(scene);
    InstallLevel(scene);
    InstallEventLayer(scene);
    InstallRushSidePanels(scene);
    InstallBalloonRaceSidePanel(scene);
    InstallVuruDavuraLevelPanels(scene);
    InstallBoosterOffer(scene);
    InstallShop(scene);
    InstallRewardUi(scene);
    InstallLevelAds(scene);
    InstallFirstMoveTutorial(scene);
    InstallLevelEventProgress(scene);
    InstallBoosterRushProps(scene);
    InstallAccountScreens(scene);
}

/// Each of `later` in a frame of its own, while the scene is on its way.
void Register(int buildIndex, const char* name, void (*install)(Node&), std::vector<Scenes::Stage> later = {}) {
    // The function given here runs at each build of the scene, not at registration. It copies the
    // name's pointer and not its text, so the name must last as long as the registration; string
    // literals do. It does not use `later`, which can therefore be moved away in the same call.
    Scenes::Get().Register(
        buildIndex, name,
        [=] {
            // A fresh root for each build, named after the scene. The installer fills its node
            // before the view is handed over.
            View scene(name);
            install(scene.GetNode());
            return scene;
        },
        std::move(later));
}

}  // namespace

void RegisterScenes() {
    // Both scenes share one installer; the lasting features come with whichever is built first.
    Register(SceneIndex::Initial, "InitialScene", InstallFirstScene);
    Register(SceneIndex::First, "FirstScene", InstallFirstScene);
    Register(SceneIndex::Second, "SecondScene", InstallLoadingScreen);
    // The home scene is the largest: built whole, it would take a frame far longer than any other.
    Register(SceneIndex::Level, "LevelScene", InstallHomeFrames,
        {InstallHomeFeatures, InstallHomeOffers, InstallHomeEventScreens, InstallHomeSocial});
    // Back to a single build: the 14 installers here compare with 17 in the first build of the
    // home scene and 12, 10, 5 and 9 in its stages.
    Register(SceneIndex::Gameplay, "Gameplay", InstallGameplay);
    // Comes last, when every scene is known, and the name must match the one registered above. The
    // constructor of Game calls this function at its end, after the assets are found and the
    // generator is seeded.
    Scenes::Get().Load("InitialScene");
}

}  // namespace dm
