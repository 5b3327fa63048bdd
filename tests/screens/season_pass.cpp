/*
 * Defines the season pass screens, each pairing a name with an action that brings its panel up on
 * the home scene. Three of them share Open as their action and differ only in the progress that
 * Store writes for them. The others call the controller, its leaderboard or the card animation
 * directly and pass in what they show. The ranking has two variants, one whose players are given
 * the pass and one whose players are not.
 */
#include "driver/screens.hpp"
#include "game/core/game_clock.hpp"
#include "game/core/my_db.hpp"
#include "game/economy/purchase/cart.hpp"
#include "game/economy/season_pass/season_pass_controller.hpp"
#include "game/economy/season_pass/season_pass_leaderboard.hpp"
#include "game/teams/data/records/gender.hpp"
#include "game/ui/popups/in_out_pop.hpp"
#include "screens/online.hpp"

namespace dm::driver {
namespace {

Qor_DazirPassController& Pass() {
    return *Qor_DazirPassController::instance;
}

// The key count, the claim and the purchase are written after the clear, so the clear cannot touch
// them. Keep that order when adding more state.
void Store(int keys, bool bought) {
    const SeasonPassPlayerData player;
    player.CheckForPlayerDataReset(
        SeasonPassPeriod::At(Qor_GameUtilities::Now()).SeasonPassID(Qor_DazirPassData::Get()));
    SeasonPassPlayerData::ClearSeasonPassPlayerData();
    SPrefs::SetInt(Qor_DBKeys::SeasonPassCollectedKeyCount, keys);
    player.RecordClaim(5, SeasonPassState::NORMAL);
    if (bought) player.RecordPurchase();
}

void Open() {
    Pass().OnSeasonPassButtonClick();
}

const Screen panel("pass", Scene::Home, Open, [] { Store(15, false); });
const Screen start("pass_start", Scene::Home, Open, [] { Store(0, false); });
const Screen finished("pass_bonus_bank", Scene::Home, Open, [] { Store(117, true); });
const Screen cart("pass_cart", Scene::Home, [] {
    const Qor_DazirPassData& pass = Qor_DazirPassData::Get();
    // The cards are built straight from the pass data, so no purchase has to run first.
    Qor_CommonPurchaseCardAnimationGenerator::OnPlayAnimations(
        pass.passRewardData.Step(0).paid, {}, {pass.frameObjectIcon, pass.passRewardData.passPurchaseMaxLifeCount});
    Run(0.9f);
});
const Screen purchase("pass_purchase", Scene::Home, [] { Pass().OpenPassPurchasePanel({}); });
const Screen help("pass_help", Scene::Home, [] { Pass().OnSeasonPassHelpButtonClick(); });
const online::ListScreens ranking("pass_ranking", Scene::Home,
    {.full =
            [] {
                std::vector<online::Player> holders =
                    online::MadeUp(12, {{Qor_LBUserDetail::IsPurchasedCookPass_Path, true}});
                // Of the twelve players, indexes 0, 3, 6 and 9 are female and 1, 5 and 9 are VIP.
                // That gives every mix of the two, with index 9 the only female VIP.
                for (size_t i = 0; i < holders.size(); ++i) {
                    holders[i].fields[Qor_LBUserDetail::Gender_Path] = std::string(i % 3 ? MaleGender : FemaleGender);
                    holders[i].fields[Qor_LBUserDetail::IsVIP_Path] = i % 4 == 1;
                }
                online::SignInAmong(holders);
            },
        .empty = [] { online::SignInAmong(online::MadeUp(4)); }},
    [] { Pass().leaderBoard->OnOpenPopUp(); });
const Screen tester("pass_tester", Scene::Home, [] { Pass().cheatPanel->SetActive(true); });
const Screen summary("pass_summary", Scene::Home, [] {
    Pass().OnShowSeasonPassCollectionSummary(
        {{RewardTypes::Coin, 480}, {RewardTypes::Hint, 2}, {RewardTypes::MagicWand, 1}}, {});
});

}  // namespace
}  // namespace dm::driver
