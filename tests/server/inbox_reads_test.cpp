#include <gmock/gmock.h>

#include "base/strings.hpp"
#include "server/refusal.hpp"
#include "server/rules.hpp"

namespace dm::server {
namespace {

using Kind = CloudWrite::Kind;

const CloudPath Inbox = {"FBLeaderBoard", "LeaderBoard", "Inbox"};
constexpr int Addressees = 10'000;

/// The account numbers and identity records of a cloud, which counts what the rules ask of it.
struct CountedLedger {
    std::map<std::string, std::string> takers;
    std::map<std::string, CloudMap> identities;
    int lookUps = 0;

    rules::Ledger Ledger() {
        const auto record = [this](const std::string& number) {
            const auto found = identities.find(number);
            return found == identities.end()
                       ? CloudSnapshot{CloudCollection({"UniqueIDPlatformRoot"}).Document(number)}
                       : CloudSnapshot{CloudCollection({"UniqueIDPlatformRoot"}).Document(number), true, found->second};
        };
        return {
            [this, record](const CloudDocument& document) {
                ++lookUps;
                return document.Parent().collection == CloudPath{"UniqueIDPlatformRoot"} ? record(document.Id())
                                                                                         : CloudSnapshot{document};
            },
            [this](const std::string& number) {
                ++lookUps;
                const auto found = takers.find(number);
                return found == takers.end() ? std::string() : found->second;
            },
            [](const std::string&, const std::string&) {},
            [](const std::string&) { return std::vector<std::string>(); },
            [this, record](const Identity& who, const std::vector<std::string>& numbers) {
                ++lookUps;
                rules::Holdings holdings;
                for (const std::string& number : numbers) {
                    if (const auto taken = takers.find(number); taken != takers.end() && who.Is(taken->second))
                        holdings.taken.insert(number);
                    if (identities.contains(number)) holdings.records.push_back(record(number));
                }
                return holdings;
            },
        };
    }
};

/// A gift to the players numbered 1 to 10,000, of whom anna is the last, claimed by the first ones that `claims` names.
CloudSnapshot Gift(const std::map<std::string, std::string>& claims = {}) {
    CloudArray to, claimedBy;
    for (int number = 1; number <= Addressees; ++number) to.emplace_back(std::to_string(number));
    CloudMap tokens;
    for (const auto& [claimant, token] : claims) {
        claimedBy.emplace_back(claimant);
        tokens[claimant] = token;
    }
    return {CloudCollection(Inbox).Document("7"), true,
        {{"messageSendTime", 7}, {"messageText", "gift"}, {"sendTo", to}, {"claimedBy", claimedBy},
            {"claimTokens", tokens}}};
}

CloudQuery ById(const std::string& id) {
    CloudQuery query(Inbox);
    query.onlyId = id;
    return query;
}

class InboxReads : public testing::Test {
protected:
    InboxReads() {
        cloud.takers = {{"10000", "guest-anna"}, {"20000", "guest-mallory"}};
        // Anna's first number, on a device of hers that took another since, is hers by its identity record.
        cloud.identities["9999"] = {{"GOOGLE", CloudArray{"Anna@Example.test"}}};
    }

    const Identity anna{Md5("Google:anna@example.test"), "guest-anna"}, mallory{"guest-mallory", "guest-mallory"};
    CountedLedger cloud;
};

// A message to 10,000 costs each of its readers a look-up or two of their numbers, however far down the list they
// stand, or whether they stand in it at all; it cost two for each addressee before hers.
TEST_F(InboxReads, AMessageToTenThousandIsReadWithAHandfulOfLookUps) {
    const std::vector<std::pair<const char*, CloudQuery>> reads = {
        {"by its id", ById("7")},
        {"among her own messages", CloudQuery(Inbox).WhereArrayContains("sendTo", CloudValue("10000"))},
    };
    for (const auto& [how, query] : reads) {
        cloud.lookUps = 0;
        const std::vector<CloudSnapshot> seen = rules::Visible(anna, query, {Gift()}, cloud.Ledger());
        ASSERT_EQ(seen.size(), 1u) << how;
        EXPECT_LE(cloud.lookUps, 2) << how;
    }

    cloud.lookUps = 0;
    EXPECT_TRUE(rules::Visible(mallory, ById("7"), {Gift()}, cloud.Ledger()).empty());
    EXPECT_LE(cloud.lookUps, 2);
}

// A claim is read, and then its one claimant is checked in the commit, however many the gift names.
TEST_F(InboxReads, AClaimOfAGiftToTenThousandTakesAHandfulOfLookUps) {
    const rules::Ledger ledger = cloud.Ledger();
    ASSERT_EQ(rules::Visible(anna, ById("7"), {Gift()}, ledger).size(), 1u);
    const CloudSnapshot before = Gift();
    const CloudWrite claim{Kind::Merge, before.document,
        {{"claimedBy", CloudValue::ArrayUnion({CloudValue("10000")})}, {"claimTokens", CloudMap{{"10000", "annas"}}}}};
    CloudSnapshot after = Gift({{"10000", "annas"}});
    EXPECT_NO_THROW(rules::CheckWrite(anna, claim, before, after, {claim}, ledger));
    EXPECT_LE(cloud.lookUps, 5);
    // Not hers, the claim is refused as cheaply.
    cloud.lookUps = 0;
    EXPECT_THROW(rules::CheckWrite(mallory, claim, before, after, {claim}, ledger), Refusal);
    EXPECT_LE(cloud.lookUps, 3);
}

// A player who holds two numbers reads the tokens of both of her claims, and of nobody else's.
TEST_F(InboxReads, APlayerWithTwoNumbersReadsTheTokensOfBoth) {
    const CloudSnapshot gift = Gift({{"1", "firsts"}, {"9999", "annas old"}, {"10000", "annas"}});
    const std::vector<CloudSnapshot> seen = rules::Visible(anna, ById("7"), {gift}, cloud.Ledger());
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0]["claimTokens"], CloudValue(CloudMap{{"9999", "annas old"}, {"10000", "annas"}}));
}

// Her game finds her messages by her number and the notes by her platform; the whole inbox, or another's number,
// is refused before anything is read of it.
TEST_F(InboxReads, AFindOfTheInboxNamesHerNumberOrHerPlatform) {
    const CloudQuery inbox(Inbox);
    try {
        rules::CheckRead(mallory, inbox);
        ADD_FAILURE() << "The whole inbox was read";
    } catch (const Refusal& refusal) {
        EXPECT_THAT(refusal.what(), testing::HasSubstr("the inbox is not read whole"));
    }
    EXPECT_NO_THROW(rules::CheckRead({"operator", "", true}, inbox));
    for (const char* named : {"Android", "20000"}) {
        const CloudQuery own = inbox.WhereArrayContains("sendTo", CloudValue(named));
        EXPECT_NO_THROW(rules::CheckRead(mallory, own));
        EXPECT_NO_THROW(rules::Visible(mallory, own, {}, cloud.Ledger())) << named;
    }
    const CloudQuery annas = inbox.WhereArrayContains("sendTo", CloudValue("10000"));
    EXPECT_THROW(rules::Visible(mallory, annas, {Gift()}, cloud.Ledger()), Refusal);
}

}  // namespace
}  // namespace dm::server
