#pragma once

#include <functional>

#include "engine/view.hpp"
#include "game/core/rewards.hpp"
#include "game/ui/kit/theme.hpp"

namespace dm {

class Qor_DazirPassController;

constexpr kit::Tone SeasonPassTone = kit::Tone::Purple;
/// Of the separators between the steps.
constexpr kit::Tone SeasonPassSecondaryTone = kit::Tone::Gold;
constexpr auto SeasonPassKeyPicture = "noto/key";
/// The pass's information bubbles ignore touches for this long, so that a quick second tap does not close them.
constexpr float InfoPopUpTouchCloseDelay = 0.3f;

/// More than two rewards are shown wrapped.
inline bool IsSeasonPassGiftBox(const Rewards& rewards) {
    return rewards.size() > 2;
}
View SeasonPassRewardView(const Rewards& rewards);

/// A label whose text is put together from several terms, anew for each language.
View Composed(std::function<std::string()> compose, const TextStyle& style = kit::type::Body());
/// Drawn in gold, by the looks that `NameGoldenTextStyles` gives.
std::string Golden(std::string_view text);
void NameGoldenTextStyles();

View SeasonPassPanel(Qor_DazirPassController& pass);
View SeasonPassPurchasePanel(Qor_DazirPassController& pass);
View SeasonPassHelpPanel(Qor_DazirPassController& pass);
View SeasonPassLeaderBoard(Qor_DazirPassController& pass);
/// Holds a `Qor_DazirPassLeaderBoardPlayerDetail`.
View SeasonPassRankingRow();
View SeasonPassSummary(Qor_DazirPassController& pass);
View SeasonPassCheatPanel(Qor_DazirPassController& pass);
View SeasonPassShopButton(Qor_DazirPassController& pass);
View SeasonPassHomeButton(Qor_DazirPassController& pass);
/// The layer that the won key flies on; build it after the home button.
View SeasonPassKeyFlight(Qor_DazirPassController& pass);

}  // namespace dm
