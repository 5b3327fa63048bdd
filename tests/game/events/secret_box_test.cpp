/*
 * Checks what a paid entry to the secret box costs and when it is charged. The price follows a
 * stored count of paid entries, and coins are taken only for a screen that loads.
 */
#include "game/events/solo/secret_box/secret_box.hpp"
#include "game/core/my_db.hpp"
#include "game/events/solo/secret_box/secret_box_layout.hpp"
#include "game/events/solo/secret_box/secret_box_panel.hpp"
#include "game/ui/install.hpp"
#include "support/services_test.hpp"

namespace dm {
namespace {

using SecretBoxTest = ServicesTest;

TEST_F(SecretBoxTest, AnEntryIsNotChargedWhenTheScreenFailsToLoad) {
    InstallSharedUi(World::Get().Root().Add(View("Lasting")));
    Qor_MyDB::SaveRewardData(RewardTypes::Coin, 100);
    SecretBox::OfferFreePlay();
    // Uses up the free play, so that the entry below has to be paid with coins.
    SecretBox::UseFreePlay();

    View feature;
    auto& controller = feature.Add<Qor_MeowMysteryController>();
    controller.secreatHatViewPrefab = []() -> View { throw std::runtime_error("The steps are damaged"); };
    canvas.Add(feature.Children(SecretBoxEntry(controller), SecretBoxButton(controller)));
    controller.OpenGiftEntryPanel();
    controller.OnPlayButtonClicked();

    ExpectError("The steps are damaged");
    EXPECT_EQ(Qor_MyDB::GetRewardData(RewardTypes::Coin), 100);
    // Still the first price, so the failed entry was not counted either.
    EXPECT_EQ(SecretBox::EntryPrice(), 25);
}

TEST_F(SecretBoxTest, TheLastPriceRepeats) {
    // A count below zero is priced as the first entry.
    SPrefs::SetInt("totalTimeRetryUsed", -7);
    EXPECT_EQ(SecretBox::EntryPrice(), 25);
    for (int entry = 0; entry < 12; ++entry) SecretBox::CountPaidEntry();
    EXPECT_EQ(SecretBox::EntryPrice(), 500);
    EXPECT_EQ(SecretBox::ContinuePrice(12), 150);
}

}  // namespace
}  // namespace dm
