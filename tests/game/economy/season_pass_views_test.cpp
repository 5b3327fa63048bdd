/*
 * Builds two season pass views and reads back what they show: a cell with two rewards, and a
 * player's line in the ranking. Each test fills the same view twice, because a view that gets new
 * data must also hide what the earlier data left visible.
 */
#include <gmock/gmock.h>

#include "engine/text/text.hpp"
#include "engine/ui/image.hpp"
#include "game/economy/season_pass/season_pass_cell.hpp"
#include "game/economy/season_pass/season_pass_layout.hpp"
#include "game/economy/season_pass/season_pass_leaderboard.hpp"
#include "game/economy/vip/vip.hpp"
#include "game/ui/controls/looks.hpp"
#include "game/ui/kit/kit.hpp"
#include "game/ui/sprite_collection.hpp"
#include "support/services_test.hpp"

namespace dm {
namespace {

using enum RewardTypes;

class PassViews : public ServicesTest {};

TEST_F(PassViews, TwoRewardsShareOneAmountWhenTheyMatchAndEachHasItsOwnWhenTheyDiffer) {
    Node& double_ = Show(SeasonPassRewardView({{Coin, 50}, {Hint, 1}}));
    auto& view = *double_.Get<Qor_DoubleDazirPassRewardCellView>();
    const auto shown = [&view] {
        std::vector<std::string> texts;
        // A hidden text may still hold an earlier amount, so only the active ones count as shown.
        for (const Ref<Text>& text : view.rewardText) {
            if (text->GetNode().IsActiveSelf()) texts.push_back(text->GetText());
        }
        return texts;
    };
    EXPECT_THAT(shown(), testing::ElementsAre("x50", "x1"));
    EXPECT_EQ(view.rewardImages[1]->sprite, Qor_SpriteCollection::GetRewardSpirteForCollection(Hint));

    // Both amounts are 2, so one shared text is left, while each reward keeps its own picture.
    view.SetSeasonPassCellReward({{TimeFreeze, 2}, {MagicWand, 2}});
    EXPECT_THAT(shown(), testing::ElementsAre("x2"));
    EXPECT_EQ(view.rewardImages[0]->sprite, Qor_SpriteCollection::GetRewardSpirteForCollection(TimeFreeze));
    EXPECT_EQ(view.rewardImages[1]->sprite, Qor_SpriteCollection::GetRewardSpirteForCollection(MagicWand));
}

TEST_F(PassViews, AHoldersLineShowsTheGenderSignTheVipCrownAndTheCompletionText) {
    Node& line = Show(SeasonPassRankingRow());
    auto& row = *line.Get<Qor_DazirPassLeaderBoardPlayerDetail>();
    // The sprite is read anew at each call, as SetData may swap it.
    const auto sign = [&row] { return row.UserGenderSign->GetNode().Get<Image>()->sprite; };
    const auto user = std::make_shared<Qor_LBUserDetail>();
    user->ID = "p1";
    user->DisplayName = "Bea";
    user->Gender = "Male";
    user->IsVIP = true;

    // Places count from 0, so 3 is shown as rank 4.
    row.SetData(user, 3);
    EXPECT_EQ(sign(), Sprite("noto/male-sign"));
    EXPECT_TRUE(row.VipObject->IsActiveSelf());
    EXPECT_EQ(row.completedInTimeText->GetText(), "Completed in : ");
    EXPECT_EQ(line.Get<kit::RankRow>()->rank->GetText(), "4");

    // Anything but "Male" takes the other sign; the crown follows the VIP pass's changes while the line shows.
    user->Gender = "None";
    user->IsVIP = false;
    row.SetData(user, 0);
    EXPECT_EQ(sign(), Sprite("noto/female-sign"));
    EXPECT_FALSE(row.VipObject->IsActiveSelf());
    // Only the shared record changes here, with no new SetData; raising the event is what makes
    // the line show the crown again.
    user->IsVIP = true;
    Qor_VIPPassManager::onVIPOfferStateChanged();
    EXPECT_TRUE(row.VipObject->IsActiveSelf());
}

}  // namespace
}  // namespace dm
