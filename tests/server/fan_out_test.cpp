#include <gmock/gmock.h>

#include "server/fan_out.hpp"
#include "services/cloud/cloud_wire.hpp"

namespace dm::server {
namespace {

namespace wire = cloud::wire;

struct Heard : Hearer {
    void Hear(std::shared_ptr<const std::string> push) override {
        pushes.push_back(std::get<wire::Push>(wire::DecodeServerMessage(*push)));
    }
    bool IsGone() const override { return false; }
    std::vector<wire::Push> pushes;
};

LoggedChange Change(int64_t change, const std::string& id) {
    const CloudDocument document = CloudCollection({"Chat"}).Document(id);
    return {"Chat", change, {document, true, {{"text", CloudValue(id)}}, change}};
}

TEST(FanOutInTurn, TakesOnlyTheChangesThatFollowOnAndLeavesTheRestToTheLog) {
    FanOut fanOut([](const std::string&, const CloudQuery&) {});
    const auto hearer = std::make_shared<Heard>();
    const auto listener = std::make_shared<FanOut::Listener>(hearer, 1, "Chat", CloudQuery({"Chat"}));
    ASSERT_TRUE(fanOut.Attach(listener, {{}, 4}));
    hearer->pushes.clear();

    // Another node's change 5 is not read yet: this node's 6 waits for it.
    EXPECT_FALSE(fanOut.Absorb({Change(6, "mine")}, true));
    EXPECT_TRUE(hearer->pushes.empty());
    EXPECT_THAT(fanOut.Positions(), testing::ElementsAre(testing::Field(&LogPosition::after, 4)));

    fanOut.Absorb({Change(5, "theirs"), Change(6, "mine")});
    EXPECT_TRUE(fanOut.Absorb({Change(6, "mine"), Change(7, "next")}, true));
    std::vector<std::string> heard;
    for (const wire::Push& push : hearer->pushes) {
        for (const CloudChange& change : push.changes) heard.push_back(change.snapshot.Id());
    }
    EXPECT_THAT(heard, testing::ElementsAre("theirs", "mine", "next"));
}

}  // namespace
}  // namespace dm::server
