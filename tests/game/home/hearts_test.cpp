/*
 * Checks what the heart display shows while unlimited lives run and after they end. The fixture
 * builds the display's nodes by hand; the test then changes the stored end time and lets frames
 * run before it looks.
 */
#include "game/home/hearts/hearts.hpp"
#include "engine/animation/particles.hpp"
#include "engine/text/text.hpp"
#include "game/core/db_keys.hpp"
#include "game/core/game_clock.hpp"
#include "game/core/prefs.hpp"
#include "support/services_test.hpp"

namespace dm {
namespace {

class HeartsTest : public ServicesTest {
protected:
    Qor_HeartRefillTimer& Heart() {
        // Hidden until the references below are assigned, so that the timer is switched on with
        // them in place.
        Node& node = Spawn(View("Heart").Hidden());
        Node& count = node.Add(View("Count").With<Text>());
        Node& tab = node.Add(View("Tab").With<Text>());
        Node& particles = node.Add(View("Sparkle").With<Particles>());
        plus = node.Add(View("Plus"));
        infinity = node.Add(View("Infinity"));
        auto& heart = Qor_HeartRefillTimer::AddTo(node);
        heart.TextOnHeart = count.Get<Text>();
        heart.TimerTextInTab = tab.Get<Text>();
        heart.HeartParticles = particles.Get<Particles>();
        heart.plusIcon = plus;
        heart.infinityMark = infinity;
        node.SetActive(true);
        return heart;
    }

    // Set by Heart(), so a test must call it before reading either of them.
    Ref<Node> plus, infinity;
};

TEST_F(HeartsTest, UnlimitedLivesShowTheirMarkInPlaceOfTheCountAndThePlusAndTheEndHidesThePlusForGood) {
    SPrefs::SetDate(Qor_DBKeys::UnlimitedPlayTimeTimer, Qor_GameUtilities::Now() + TimeSpan::FromMinutes(2));
    auto& heart = Heart();
    Run(0.5f);
    EXPECT_TRUE(infinity->IsActiveSelf());
    EXPECT_FALSE(heart.TextOnHeart->GetNode().IsActiveSelf());
    EXPECT_FALSE(plus->IsActiveSelf());

    // Deleting the key ends the unlimited time without waiting out its two minutes.
    SPrefs::DeleteKey(Qor_DBKeys::UnlimitedPlayTimeTimer);
    Run(1.5f);
    EXPECT_FALSE(infinity->IsActiveSelf());
    EXPECT_TRUE(heart.TextOnHeart->GetNode().IsActiveSelf());
    EXPECT_EQ(heart.TextOnHeart->GetText(), "5");
    EXPECT_EQ(heart.TimerTextInTab->GetText(), "Full");
    // The count and the timer text return, but the plus does not come back with them.
    EXPECT_FALSE(plus->IsActiveSelf());
}

}  // namespace
}  // namespace dm
