/*
 * Builds player and team records from hand-made cloud maps, some with entries of the wrong type,
 * overlong or absent, and checks what the fields then hold. A record takes a map and its
 * document's id, and ToDictionary gives back a map that a new record can read. The member-list
 * tests work on the comma-separated text in TeamUserIDs, whose readers stop at a full team of 30.
 * The last tests cover the texts of heart requests and pass claims, and the picture lists.
 */
#include <gmock/gmock.h>

#include "base/strings.hpp"
#include "game/teams/data/chat/chat_handler.hpp"
#include "game/teams/data/records/chat_message.hpp"
#include "game/teams/data/records/team_detail.hpp"
#include "game/teams/data/team_module.hpp"
#include "support/services_test.hpp"

namespace dm {
namespace {

using namespace Qor_ChatHandler;
using testing::ElementsAre;
using OnlineRecords = ServicesTest;

TEST_F(OnlineRecords, ABadEntryCostsOnlyItsOwnField) {
    // Some entries can still be converted: the number 7 becomes the name "7", " TRUE " becomes
    // true despite its blanks and capitals, and "12" becomes 12. The ID entry loses to the
    // document's id, "5".
    const Qor_LBUserDetail user(
        {{"AreaCompleted", nullptr}, {"AvtarPic", "three"}, {"DisplayName", 7}, {"Help", int64_t{1} << 40},
            {"ID", "forged"}, {"IsVIP", " TRUE "}, {"ReachLevel", CloudArray{1}}, {"TrmScore", "12"}, {"WinStreak", 9}},
        "5");
    EXPECT_EQ(std::tuple(user.ID, user.DisplayName, user.IsVIP, user.TeamTournamentScore, user.winStreak),
        std::tuple("5", "7", true, 12, 9));
    // An entry that cannot be converted leaves zero: a word, an array, or 2^40, which is past a
    // 32-bit int. IsActive and Country have no entry at all.
    EXPECT_EQ(std::tuple(user.AvtarPic, user.Help, user.reachLevel, user.IsActive, user.Country),
        std::tuple(0, 0, 0, false, ""));

    const Qor_TeamDetail team({{"Help", nullptr}, {"Member", "many"}, {"TeamName", "Soup"}, {"TeamScore", 40}}, "T");
    EXPECT_EQ(std::tuple(team.TeamID, team.Member, team.TeamName, team.TeamScore), std::tuple("T", 0, "Soup", 40));
    // A team of anybody's that names another team is read as itself, not in the other's place.
    EXPECT_EQ(Qor_TeamDetail({{"TeamID", "owls"}, {"TeamName", "Owls"}}, "forgery").TeamID, "forgery");
}

TEST_F(OnlineRecords, APeersLongTextsAreCutToWhatTheScreensShowAndDataStaysWhole) {
    // In UTF-8 each ñ takes two bytes, so a cut to 500 characters leaves 502 bytes, while the
    // name's cut leaves 32 bytes.
    const std::string name = "Añña" + std::string(1 << 20, 'n'), ids = std::string(5000, '7');
    const Qor_LBUserDetail user({{"DisplayName", name}, {"UserBio", name}, {"ViewedUsers", ids}}, "5");
    EXPECT_EQ(user.DisplayName, name.substr(0, 32));
    EXPECT_EQ(DecodeUtf8(user.UserBio).size(), 500);
    // Past what the cloud takes of a record's visitors, they are no list of its own: none, once, at the read.
    EXPECT_EQ(user.ViewedUsers, "");
    EXPECT_EQ(Qor_LBUserDetail({{"ViewedUsers", CloudArray{"7"}}}, "5").ViewedUsers, "");
    // 4096 bytes of visitors are still kept whole; the 5000 above are dropped altogether, not
    // shortened.
    EXPECT_EQ(Qor_LBUserDetail({{"ViewedUsers", ids.substr(0, 4096)}}, "5").ViewedUsers, ids.substr(0, 4096));

    const Qor_TeamDetail team({{"TeamName", name}, {"TeamDESC", name}, {"TeamUserIDs", ids}}, "T");
    EXPECT_EQ(std::tuple(team.TeamName.size(), team.TeamDESC.size(), team.TeamUserIDs), std::tuple(32, 502, ids));
    EXPECT_EQ(ChatMessage::Decode("T", "5", "Anna", "1700000000", "ChatType:" + name)->Message.size(), 502);
}

TEST_F(OnlineRecords, APeersHugeMemberListIsReadNoFurtherThanAFullTeam) {
    std::string ids = "1";
    for (int more = 2; more <= 100000; ++more) ids += "," + std::to_string(more);
    const Qor_TeamDetail team({{"TeamUserIDs", ids}}, "T");
    const std::vector<std::string> listed = team.MemberIds();
    ASSERT_EQ(listed.size(), 30);
    EXPECT_EQ(listed.back(), "30");
    EXPECT_EQ(team.ListedCount(), 30);
    EXPECT_EQ(std::tuple(team.Lists("30"), team.Lists("31")), std::tuple(true, false)) << "nobody past a full team";
    EXPECT_EQ(team.TeamUserIDs, ids) << "kept whole";
    // Those listed past a full team, whose records a member's game clears of the team, are read no further than another
    // full team.
    const std::vector<std::string> past = team.ListedPastFull();
    ASSERT_EQ(past.size(), 30);
    EXPECT_EQ(std::tuple(past.front(), past.back()), std::tuple("31", "60"));
    // The cut falls before ",33,", so the text ends at 32 and only two ids lie past the thirtieth.
    EXPECT_THAT(Qor_TeamDetail({{"TeamUserIDs", ids.substr(0, ids.find(",33,"))}}, "T").ListedPastFull(),
        ElementsAre("31", "32"));
    // A blank separates as a comma does, so ", " leaves an empty piece between 4 and 5, just as
    // ",," does between 5 and 6.
    EXPECT_EQ(Qor_TeamDetail({{"TeamUserIDs", "4, 5,,6"}}, "T").MemberIds(),
        (std::vector<std::string>{"4", "", "5", "", "6"}));
}

TEST_F(OnlineRecords, ARunOfBlanksInAMemberListIsOneEmptyPieceThatTakesNoMembersPlace) {
    std::string ids;
    for (int id = 1; id <= 40; ++id) ids += std::string(1000, ',') + ", , " + std::to_string(id);
    const Qor_TeamDetail team({{"TeamUserIDs", ids}}, "T");
    std::vector<std::string> expected;
    // Each run of over a thousand separators shrinks to one empty piece before its id. The limit
    // of 30 counts ids only, which makes 60 entries here.
    for (int id = 1; id <= 30; ++id) expected.insert(expected.end(), {"", std::to_string(id)});
    EXPECT_EQ(team.MemberIds(), expected);
    EXPECT_EQ(team.ListedPastFull().size(), 20) << "an empty piece and an id for each of the ten past a full team";
    EXPECT_EQ(team.ListedPastFull().back(), "40");
    EXPECT_EQ(team.ListedCount(), 30);
    // The 5000 leading commas count as one empty piece, then come 4 and 5.
    EXPECT_EQ(Qor_TeamDetail({{"TeamUserIDs", std::string(5000, ',') + "4,5"}}, "T").ListedCount(), 3);
}

TEST_F(OnlineRecords, AMemberListCountsItsPiecesBetweenCommasAndOneThatIsBlankCountsNone) {
    // Unlike MemberIds, the count does not split at blanks: "4, 5" is 2 here, where MemberIds
    // would give three pieces.
    for (const auto& [ids, count] :
        std::vector<std::pair<std::string, int>>{{"", 0}, {"  ", 0}, {"4", 1}, {"4,5", 2}, {"4, 5", 2}, {"4,,5", 3}})
        EXPECT_EQ(Qor_TeamDetail({{"TeamUserIDs", ids}}, "T").ListedCount(), count) << '"' << ids << '"';
}

// The text is written as two literals because a hex escape takes in each hex digit that follows:
// \x1f directly before 9 would be read as one longer escape.
TEST_F(OnlineRecords, AListAsAJoinOrALeaveWritesItHoldsNoPieceWithABlankOrAControlCharacter) {
    // Only a leader's own write stores such pieces; the one who joins or leaves writes back what she read.
    Qor_TeamDetail team({{"TeamUserIDs",
                            "4,5\t6,\x01,7\r,8\x7f,\t,9\x1f"
                            "9,4"}},
        "T");
    std::vector<std::string> ids = team.MemberIds();
    ids.push_back("10");
    team.ListMembers(ids);
    // A piece such as "5\t6" goes as a whole rather than being split into 5 and 6. The second 4
    // goes as a duplicate, DEL (\x7f) does not rule its piece out, and Member becomes the count of
    // what is left.
    EXPECT_EQ(team.TeamUserIDs, "4,8\x7f,10");
    EXPECT_EQ(team.Member, 3);
}

TEST_F(OnlineRecords, EveryFieldOfAUserSurvivesTheCloud) {
    Qor_LBUserDetail user;
    // Numbering the fields gives each text and number a value of its own, so two fields that
    // changed places in the map would show in ToString. A bool just becomes true.
    int next = 0;
    const auto fill = [&]<class T>(T& field) {
        if constexpr (std::is_same_v<T, std::string>)
            field = std::to_string(++next);
        else
            field = static_cast<T>(++next);
    };
    std::apply([&](auto&... fields) { (fill(fields), ...); }, user.RecordFields());
    EXPECT_EQ(Qor_LBUserDetail(user.ToDictionary(), user.ID).ToString(), user.ToString());
}

TEST_F(OnlineRecords, TextsThatADocumentLacksGoBackAbsentButAUsersTeamGoesBackEmpty) {
    // Three cases differ here: Gender is null, UserBio is present but empty, and Country has no
    // entry. The first and the last go back as null, the second as "".
    Qor_LBUserDetail user({{"Gender", nullptr}, {"UserBio", ""}, {"DisplayName", "Ann"}}, "5");
    CloudMap written = user.ToDictionary();
    EXPECT_EQ(written.size(), 44);
    for (const char* absent : {"Gender", "Country", "EmailId", "ProfilePicURL", "StarLeagueID", "TeamTreasureClaims",
             "TeamQuestClaims", "SquadLeagueClaims"})
        EXPECT_TRUE(written.at(absent).IsNull()) << absent;
    EXPECT_EQ(std::tuple(written.at("TeamID"), written.at("UserBio"), written.at("ID"), written.at("DisplayName")),
        std::tuple(CloudValue(""), CloudValue(""), CloudValue("5"), CloudValue("Ann")));
    EXPECT_THAT(user.ToString(), testing::HasSubstr(R"("Gender":null)"));
    EXPECT_THAT(user.ToString(), testing::HasSubstr(R"("UserBio":"")"));

    // Gender was null when read. Once it has been set and then cleared by DeleteEventData it goes
    // back as "", no longer as null.
    user.Gender = "F";
    user.EmailId = "ann@example.com";
    user.DeleteEventData();
    written = user.ToDictionary();
    EXPECT_EQ(std::tuple(written.at("Gender"), written.at("EmailId")),
        std::tuple(CloudValue(""), CloudValue("ann@example.com")))
        << "cleared texts are empty, kept ones keep their value";
    EXPECT_TRUE(written.at("Country").IsNull()) << "a kept text that was absent stays so";
    // The default country belongs to a record made from nothing; one read from a document without
    // a country does not get it. TeamType below follows the same rule.
    EXPECT_EQ(Qor_LBUserDetail().ToDictionary().at("Country"), "India");

    const Qor_TeamDetail team({{"TeamName", "Soup"}}, "T");
    const CloudMap teamWritten = team.ToDictionary();
    EXPECT_TRUE(teamWritten.at("TeamType").IsNull());
    EXPECT_TRUE(teamWritten.at("CoLeader").IsNull());
    EXPECT_EQ(std::tuple(teamWritten.at("TeamID"), teamWritten.at("TeamName")),
        std::tuple(CloudValue("T"), CloudValue("Soup")));
    EXPECT_EQ(Qor_TeamDetail().ToDictionary().at("TeamType"), "Public");
    EXPECT_TRUE(Qor_TeamDetail(teamWritten, "T").Equals(team));
}

TEST_F(OnlineRecords, HeartRequestsCountTheirGiversAndSurviveDamage) {
    EXPECT_EQ(SetHeartCountIntoStringFormat(2, 5, {{"b", 10}, {"a", 11}}), "2/5/{b:10},{a:11},");
    // The received count comes from the readable givers, not from the first number: "9/4/" with
    // two givers gives 2. An unreadable asked number voids the whole text to 0 of 5. In the last
    // case a counts once, and {b:x} and {c} not at all.
    const std::tuple<const char*, int, int> cases[] = {{"9/4/{a:10},{b:11},", 2, 4}, {"0/1/", 0, 1}, {"", 0, 5},
        {"1/x/{a:1},", 0, 5}, {"3/5/{a:1},{a:2},{b:x},{c},", 1, 5}};
    for (const auto& [text, received, asked] : cases) {
        const HeartRequest request = GetHeartCountFromStringFormat(text);
        EXPECT_EQ(std::pair(request.received, request.asked), std::pair(received, asked)) << text;
    }
}

TEST_F(OnlineRecords, PassClaimsListEachClaimantOnce) {
    EXPECT_EQ(SetCookPassClaimUsersMsg(RewardTypes::Coin, 50, {"a", "b"}), "Coin/50/a,b");
    // The repeated a is left out but its comma stays. The reader passes over empty pieces, so such
    // an ending adds no claimant.
    EXPECT_EQ(SetCookPassClaimUsersMsg(RewardTypes::Coin, 50, {"a", "b", "a"}), "Coin/50/a,b,");
    EXPECT_THAT(GetCookPassClaimMsg("Hint/x/a,,b,").userIds, ElementsAre("a", "b"));
    EXPECT_EQ(GetCookPassClaimMsg("Hint/x/a").amount, 100);
}

TEST_F(OnlineRecords, APictureNumberOutOfRangeGivesTheFirstPicture) {
    const auto& module = TeamModule();
    for (const SpriteList* list :
        {&module.AvtarSpritePicList, &module.AvtarFrameList, &module.TeamIconList, &module.EmojiList}) {
        for (const Sprite& sprite : *list) EXPECT_TRUE(sprite);
        // Both neighbours of the valid range, -1 and Count(), fall back to index 0.
        EXPECT_EQ((*list)[-1], (*list)[0]);
        EXPECT_EQ((*list)[list->Count()], (*list)[0]);
    }
}

}  // namespace
}  // namespace dm
