#include <gmock/gmock.h>

#include "game/ads/banner_room.hpp"
#include "game/ads/provider/ad_unit.hpp"
#include "game/core/game_delegates.hpp"
#include "support/services_test.hpp"

namespace dm {
namespace {

using Ads = ServicesTest;

TEST_F(Ads, FailedLoadsWalkTheRemoteIdsUntilThePassesAreUsedUp) {
    std::vector<std::string> remote;
    const auto requests = [&](int passes, int retries) {
        AdUnit unit("VideoAdID", "VideoAdTestID", remote);
        std::vector<std::string> ids;
        do ids.push_back(unit.Id() == unit.BuiltInId() ? "built-in" : unit.Id());
        while (unit.Retry(passes, retries));
        return ids;
    };
    EXPECT_THAT(requests(2, 2), testing::ElementsAre("built-in", "built-in", "built-in"));
    remote = {"a", "b"};
    EXPECT_THAT(requests(0, 0), testing::ElementsAre("a", "b", "a"));
    EXPECT_EQ(requests(2, 2).size(), 7u);
}

TEST_F(Ads, AnAreaIsLiftedOnceHoweverOftenTheBannerShows) {
    const auto& area = Spawn<Qor_BannedAdArea>();
    for (const bool shown : {false, true, true}) Qor_GameDelegates::Raise_OnBannerAdDisplay(shown);
    EXPECT_EQ(area.GetNode().AnchoredPosition().y, area.margin);
}

}  // namespace
}  // namespace dm
