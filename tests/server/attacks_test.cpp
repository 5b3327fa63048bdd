#include <chrono>
#include <thread>

#include <gmock/gmock.h>

#include "server/cloud_fixture.hpp"
#include "server/postgres.hpp"
#include "server/refusal.hpp"
#include "services/cloud/cloud_database.hpp"

namespace dm::server {
namespace {

namespace wire = cloud::wire;
using Code = wire::Failure::Code;
using Kind = CloudWrite::Kind;

constexpr auto Counter = "UniqueIDRoot/UniqueIDDoc";
const std::string Saves = "SaveUserDataRoot/SaveData/AllUsers/", Identities = "UniqueIDPlatformRoot/",
                  Players = "FBLeaderBoard/LeaderBoard/LBData/";

using Attacks = CloudTest;

/// The player's record naming the team, as her game leaves it once she joins: a team lists only players who joined it
/// or asked to.
void Joins(TestGame& player, const std::string& number, const std::string& teamId) {
    player.Expect<wire::Done>(wire::Commit{{Merge(Players + number, fmt::format(R"({{"TeamID":"{}"}})", teamId))}});
}

TEST_F(Attacks, AnotherPlayersSaveAndIdentityAreNeitherReadNorWritten) {
    const auto anna = Guest("the device secret of anna"), mallory = Guest("the device secret of mallory");
    const std::string number = TakeNumber(*anna);
    const std::string annaUser = anna->Expect<wire::Welcome>(wire::Hello{}).user;
    EXPECT_TRUE(annaUser.empty());  // a hello without a session forgets it
    const auto again = Guest("the device secret of anna");
    again->Expect<wire::Done>(wire::Commit{{Set(Saves + number, R"({"coins":120,"level":7})")}});

    EXPECT_EQ(mallory->Refused(wire::Commit{{Set(Saves + number, R"({"coins":0})")}}).code, Code::Denied);
    EXPECT_EQ(mallory->Refused(wire::Read{Document(Saves + number)}).code, Code::Denied);
    EXPECT_EQ(mallory->Refused(wire::Listen{1, Query("SaveUserDataRoot/SaveData/AllUsers")}).code, Code::Denied);
    CloudQuery annasOnly = Query("SaveUserDataRoot/SaveData/AllUsers");
    annasOnly.onlyId = number;
    EXPECT_EQ(mallory->Refused(wire::Listen{2, annasOnly}).code, Code::Denied);
    EXPECT_TRUE(
        mallory->Expect<wire::Snapshots>(wire::Find{Query("SaveUserDataRoot/SaveData/AllUsers")}).snapshots.empty());
    EXPECT_EQ(
        again->Expect<wire::Snapshots>(wire::Read{Document(Saves + number)}).snapshots.at(0)["coins"], CloudValue(120));
}

TEST_F(Attacks, ANameWithANulCharacterDoesNotSlipPastTheRules) {
    // The database would keep such a name cut at the NUL, as the name that the rules guard.
    const auto anna = Guest("the device secret of anna"), mallory = Guest("the device secret of mallory");
    const std::string number = TakeNumber(*anna);
    anna->Expect<wire::Done>(wire::Commit{{Set(Saves + number, R"({"coins":120})")}});
    const std::string nul(1, '\0');
    for (const std::string& path : {"SaveUserDataRoot/SaveData/AllUsers" + nul + "/" + number, Saves + number + nul,
             "RemoteConfig" + nul + "/Values", "TestTime" + nul + "/TimeStore"})
        EXPECT_EQ(mallory->Refused(wire::Commit{{Set(path, R"({"coins":0})")}}).code, Code::Invalid);
    EXPECT_EQ(mallory->Refused(wire::Read{Document(Saves + number + nul)}).code, Code::Invalid);
    EXPECT_EQ(mallory->Refused(wire::SignIn{"Google", "anna" + nul + "x", "secret"}).code, Code::Invalid);
    EXPECT_EQ(
        anna->Expect<wire::Snapshots>(wire::Read{Document(Saves + number)}).snapshots.at(0)["coins"], CloudValue(120));
    EXPECT_FALSE(mallory->Expect<wire::Snapshots>(wire::Read{Document("RemoteConfig/Values")}).snapshots.at(0).exists);
}

/// Letters that do not compress, as a name that a database index cannot hold once it is long.
std::string Scrawl(size_t length) {
    std::string text;
    for (uint32_t state = 7; text.size() < length;) {
        state = state * 1'103'515'245 + 12'345;
        text += static_cast<char>('a' + (state >> 16) % 26);
    }
    return text;
}

TEST_F(Attacks, ANameThatTheDatabaseCannotKeepIsRefusedAsInvalidAndTheServerGoesOn) {
    const auto mallory = Guest("the device secret of mallory");
    const std::string name = "Notes/" + Scrawl(20'000);
    const wire::Failure write = mallory->Refused(wire::Commit{{Set(name, R"({"n":1})")}});
    EXPECT_EQ(write.code, Code::Invalid) << write.text;
    EXPECT_THAT(write.text, testing::Not(testing::HasSubstr("unavailable")));
    mallory->Expect<wire::Done>(wire::Commit{{Set("Notes/fine", R"({"n":1})")}});
}

TEST(Refusals, DataThatTheDatabaseWillNotTakeIsInvalidAndAnOutageIsUnavailable) {
    for (const auto& [state, code] : {std::pair{"22021", Code::Invalid}, {"22P05", Code::Invalid},
             {"54000", Code::Invalid}, {"08006", Code::Unavailable}, {"53300", Code::Unavailable}}) {
        EXPECT_EQ(FailureOf(std::make_exception_ptr(DatabaseError("refused", state))).code, code) << state;
    }
}

TEST_F(Attacks, TheCounterOnlyMovesOnAndANumberIsHandedOutOnce) {
    const auto anna = Guest("the device secret of anna"), mallory = Guest("the device secret of mallory");
    EXPECT_EQ(TakeNumber(*anna), "1");
    EXPECT_EQ(TakeNumber(*anna), "2");
    for (const char* fields : {R"({"UniqueIDDocName":1})", R"({"UniqueIDDocName":2})", R"({"UniqueIDDocName":9})",
             R"({"UniqueIDDocName":4,"x":1})"})
        EXPECT_EQ(mallory->Refused(wire::Commit{{Set(Counter, fields)}}).code, Code::Denied) << fields;
    EXPECT_EQ(mallory->Refused(wire::Commit{{Delete(Counter)}}).code, Code::Denied);
    EXPECT_EQ(TakeNumber(*mallory), "3");
}

TEST_F(Attacks, AnIdentityRecordNamesOnlyItsWriter) {
    const auto anna = Guest("the device secret of anna"), mallory = Guest("the device secret of mallory");
    const std::string annaNumber = TakeNumber(*anna), malloryNumber = TakeNumber(*mallory);
    const std::string annaUser = anna->SignInGuest("the device secret of anna");
    anna->Expect<wire::Done>(
        wire::Commit{{Merge(Identities + annaNumber, fmt::format(R"({{"Device":"{}"}})", annaUser))}});

    // A record of mallory's own that names anna's device would take her sign-in to it.
    EXPECT_EQ(
        mallory
            ->Refused(wire::Commit{{Merge(Identities + malloryNumber, fmt::format(R"({{"Device":"{}"}})", annaUser))}})
            .code,
        Code::Denied);
    EXPECT_EQ(mallory->Refused(wire::Commit{{Merge(Identities + annaNumber, R"({"GOOGLE":["mallory"]})")}}).code,
        Code::Denied);
    EXPECT_EQ(mallory->Refused(wire::Commit{{Delete(Identities + annaNumber)}}).code, Code::Denied);
    EXPECT_EQ(mallory->Refused(wire::Commit{{Set(Identities + "77", R"({"GOOGLE":["x"]})")}}).code, Code::Denied);
    const auto seen = mallory->Expect<wire::Snapshots>(
        wire::Find{Query("UniqueIDPlatformRoot").WhereEqualTo("Device", CloudValue(annaUser))});
    EXPECT_TRUE(seen.snapshots.empty());
    EXPECT_EQ(anna->Expect<wire::Snapshots>(
                      wire::Find{Query("UniqueIDPlatformRoot").WhereEqualTo("Device", CloudValue(annaUser))})
                  .snapshots.size(),
        1u);
}

TEST_F(Attacks, AnAccountRestoresOnANewDeviceOnlyWithItsPassword) {
    const auto phone = Guest("the device secret of the phone");
    const std::string number = TakeNumber(*phone);
    const std::string google = phone->SignIn("Google", "anna", "secret");
    // The game names the account by its address.
    phone->Expect<wire::Done>(wire::Commit{
        {Merge(Identities + number, R"({"GOOGLE":["anna@example.test"]})"), Set(Saves + number, R"({"coins":500})")}});

    const auto tablet = Guest("the device secret of the tablet");
    EXPECT_EQ(tablet->Refused(wire::SignIn{"Google", "anna", "guess"}).code, Code::Denied);
    EXPECT_EQ(tablet->SignIn("Google", "Anna", "secret"), google);
    EXPECT_EQ(tablet->Expect<wire::Snapshots>(wire::Read{Document(Saves + number)}).snapshots.at(0)["coins"],
        CloudValue(500));
}

TEST_F(Attacks, AnAccountSigningInOnAnotherAccountsPhoneReadsItsRecordOnlyWhileItNamesThePhone) {
    const auto phone = Guest("the device secret of the phone");
    const std::string guestNumber = TakeNumber(*phone);
    const std::string guest = phone->SignInGuest("the device secret of the phone");
    phone->Expect<wire::Done>(
        wire::Commit{{Merge(Identities + guestNumber, fmt::format(R"({{"Device":"{}"}})", guest))}});
    phone->SignIn("Google", "anna", "secret");
    const std::string annaNumber = TakeNumber(*phone);
    phone->Expect<wire::Done>(wire::Commit{
        {Merge(Identities + annaNumber, fmt::format(R"({{"GOOGLE":["anna@example.test"],"Device":"{}"}})", guest))}});

    // Bert on anna's phone takes the phone off anna's record and deletes the guest's, which holds nothing else, in
    // one commit, unless the guest's has changed since it was read.
    phone->SignIn("Google", "bert", "secret");
    const CloudSnapshot guestRecord =
        phone->Expect<wire::Snapshots>(wire::Read{Document(Identities + guestNumber)}).snapshots.at(0);
    phone->Expect<wire::Done>(
        wire::Commit{{{Kind::Update, Document(Identities + annaNumber), {{"Device", CloudValue::Delete()}}},
            {Kind::Require, Document(Identities + guestNumber), {}, guestRecord.version},
            Delete(Identities + guestNumber)}});
    EXPECT_FALSE(phone->Expect<wire::Snapshots>(wire::Read{Document(Identities + guestNumber)}).snapshots.at(0).exists);
    EXPECT_EQ(phone->Refused(wire::Read{Document(Identities + annaNumber)}).code, Code::Denied);
    EXPECT_EQ(phone->Refused(wire::Commit{{Delete(Identities + annaNumber)}}).code, Code::Denied);
}

TEST_F(Attacks, APlayerRecordTakesFromOthersOnlyTheFieldsTheyWrite) {
    const auto anna = Guest("the device secret of anna"), mallory = Guest("the device secret of mallory");
    const std::string number = TakeNumber(*anna);
    const std::string name(200, 'A');
    anna->Expect<wire::Done>(wire::Commit{{Set(Players + number,
        fmt::format(R"({{"DisplayName":"{}","TeamID":"t1","IsNoADPurchase":false,"ReachLevel":4}})", name))}});
    const CloudSnapshot record = anna->Expect<wire::Snapshots>(wire::Read{Document(Players + number)}).snapshots.at(0);
    EXPECT_EQ(record["DisplayName"].ToString().size(), 24u);

    EXPECT_EQ(
        mallory->Refused(wire::Commit{{Update(Players + number, R"({"IsNoADPurchase":true})")}}).code, Code::Denied);
    EXPECT_EQ(mallory->Refused(wire::Commit{{Update(Players + number, R"({"ReachLevel":900})")}}).code, Code::Denied);
    EXPECT_EQ(mallory->Refused(wire::Commit{{Set(Players + number, R"({"TeamID":""})")}}).code, Code::Denied);
    // A team that is broken up clears its members' team, writing back the rest as it was.
    CloudMap cleared = record.fields;
    cleared["TeamID"] = "";
    mallory->Expect<wire::Done>(wire::Commit{{{Kind::Update, Document(Players + number), cleared}}});
    EXPECT_FALSE(anna->Expect<wire::Snapshots>(wire::Read{Document(Players + number)})
            .snapshots.at(0)["IsNoADPurchase"]
            .ToBool());
    anna->Expect<wire::Done>(wire::Commit{{Update(Players + number, R"({"IsNoADPurchase":true})")}});

    // Another's help stamps the record's time, which it only moves on: moved back, it would hide her from the games.
    const auto time = [&] {
        return anna->Expect<wire::Snapshots>(wire::Read{Document(Players + number)}).snapshots.at(0)["LastUpdateTime"];
    };
    anna->Expect<wire::Done>(wire::Commit{{Update(Players + number, R"({"LastUpdateTime":1000})")}});
    for (const char* earlier :
        {R"({"Help":1,"LastUpdateTime":999})", R"({"LastUpdateTime":"soon"})", R"({"LastUpdateTime":null})"}) {
        mallory->Expect<wire::Done>(wire::Commit{{Update(Players + number, earlier)}});
        EXPECT_EQ(time(), CloudValue(1000)) << earlier;
    }
    mallory->Expect<wire::Done>(wire::Commit{{Update(Players + number, R"({"Help":2,"LastUpdateTime":1030})")}});
    EXPECT_EQ(time(), CloudValue(1030));

    // What pays her once is claimed in her record by her games alone.
    for (const char* claims : {"TeamTreasureClaims", "TeamQuestClaims", "SquadLeagueClaims"}) {
        const std::string claim = fmt::format(R"({{"{}":"[{{\"StartDate\":1,\"token\":\"t\"}}]"}})", claims);
        EXPECT_EQ(mallory->Refused(wire::Commit{{Update(Players + number, claim)}}).code, Code::Denied) << claims;
        anna->Expect<wire::Done>(wire::Commit{{Update(Players + number, claim)}});
        EXPECT_EQ(
            mallory->Refused(wire::Commit{{Update(Players + number, fmt::format(R"({{"{}":""}})", claims))}}).code,
            Code::Denied)
            << claims;
    }
}

// Of another's record a game writes her counts of helps and requests, each moved by one, and her visitors, with its own
// player added; her activity, her asks for lives and anything else are hers.
TEST_F(Attacks, AnotherPlayersCountsAndVisitorsChangeOnlyAsAnHonestGameChangesThem) {
    const auto anna = Guest("the device secret of anna"), mallory = Guest("the device secret of mallory"),
               ben = Guest("the device secret of ben");
    const std::string a = TakeNumber(*anna), m = TakeNumber(*mallory), b = TakeNumber(*ben);
    anna->Expect<wire::Done>(wire::Commit{{Set(Players + a, R"({"Help":3,"ViewedUsers":"7, 8"})")}});
    const auto write = [&](CloudMap fields) {
        return wire::Commit{{{Kind::Update, Document(Players + a), std::move(fields)}}};
    };
    const std::string full(4094, 'v');
    for (const auto& [what, fields] : std::initializer_list<std::pair<const char*, CloudMap>>{
             {"her activity", {{"IsActive", false}}},
             {"her ask for lives in the world's chat", {{"GlobalLifeTime", INT64_MAX}}},
             {"her ask for lives in her team's chat", {{"TeamLifeTime", int64_t{2'000'000'000'000'000'000}}}},
             {"her ask for lives of a playmate", {{"PlaymateLifeTime", 1}}},
             {"a count set", {{"Help", 100}}},
             {"a count moved by two", {{"Help", CloudValue::Increment(2)}}},
             {"a count as text", {{"Request", "1"}}},
             {"a count taken away", {{"Help", CloudValue::Delete()}}},
             {"visitors of junk", {{"ViewedUsers", std::string(300'000, 'w')}}},
             {"visitors as a list", {{"ViewedUsers", CloudArray{m}}}},
             {"another visitor", {{"ViewedUsers", "7, 8," + b}}},
             {"visitors taken away", {{"ViewedUsers", m}}},
             {"visitors cleared", {{"ViewedUsers", ""}}},
             {"herself twice", {{"ViewedUsers", "7, 8," + m + "," + m}}},
             {"visitors past the most", {{"ViewedUsers", "7, 8," + full + "," + m}}},
         })
        EXPECT_EQ(mallory->Refused(write(fields)).code, Code::Denied) << what;

    mallory->Expect<wire::Done>(write({{"Help", CloudValue::Increment(-1)}, {"Request", CloudValue::Increment(1)}}));
    mallory->Expect<wire::Done>(write({{"ViewedUsers", "7, 8," + m}}));
    const CloudSnapshot record = anna->Expect<wire::Snapshots>(wire::Read{Document(Players + a)}).snapshots.at(0);
    EXPECT_EQ(record["Help"], CloudValue(2));
    EXPECT_EQ(record["Request"], CloudValue(1));
    EXPECT_EQ(record["ViewedUsers"], CloudValue("7, 8," + m));
    // Past the most, a visitor keeps the newest that leave room; of a text that names only its owner, she clears it.
    anna->Expect<wire::Done>(wire::Commit{{Update(Players + a, fmt::format(R"({{"ViewedUsers":"{},{}"}})", full, m))}});
    EXPECT_EQ(ben->Refused(write({{"ViewedUsers", full + "," + m + "," + b}})).code, Code::Denied);
    ben->Expect<wire::Done>(write({{"ViewedUsers", m + "," + b}}));
    anna->Expect<wire::Done>(wire::Commit{{Update(Players + a, fmt::format(R"({{"ViewedUsers":"{}, {}"}})", a, a))}});
    ben->Expect<wire::Done>(write({{"ViewedUsers", ""}}));
}

TEST_F(Attacks, APrivateChatIsReadAndWrittenByItsTwoFriendsAlone) {
    const auto anna = Guest("the device secret of anna"), ben = Guest("the device secret of ben"),
               mallory = Guest("the device secret of mallory");
    const std::string annaNumber = TakeNumber(*anna), benNumber = TakeNumber(*ben),
                      malloryNumber = TakeNumber(*mallory);
    const auto friendship = [](const std::string& a, const std::string& b, const std::string& line) {
        const std::string record =
            fmt::format(R"({{"friendIds":["{}","{}"],"gameFriendChatDatas":["{}"]}})", a, b, line);
        return CloudWrite{Kind::Merge, Document("UserGameFriendshipDataBase/f1"), {{"UserGameFriendShipData", record}}};
    };
    const CloudQuery one = [] {
        CloudQuery query = Query("UserGameFriendshipDataBase");
        query.onlyId = "f1";
        return query;
    }();
    ben->Expect<wire::Done>(wire::Listen{1, one});
    EXPECT_TRUE(ben->NextPush()->changes.empty());
    EXPECT_EQ(mallory->Refused(wire::Commit{{friendship(annaNumber, malloryNumber + "x", "hi")}}).code, Code::Denied);
    anna->Expect<wire::Done>(wire::Commit{{friendship(benNumber, annaNumber, "see you at the fair")}});
    EXPECT_EQ(ben->NextPush()->changes.size(), 1u);

    EXPECT_EQ(mallory->Refused(wire::Read{Document("UserGameFriendshipDataBase/f1")}).code, Code::Denied);
    EXPECT_TRUE(mallory->Expect<wire::Snapshots>(wire::Find{Query("UserGameFriendshipDataBase")}).snapshots.empty());
    EXPECT_EQ(mallory->Refused(wire::Listen{2, one}).code, Code::Denied);
    EXPECT_EQ(mallory->Refused(wire::Listen{3, Query("UserGameFriendshipDataBase")}).code, Code::Denied);
    EXPECT_EQ(
        mallory->Refused(wire::Commit{{friendship(malloryNumber, malloryNumber, "mine now")}}).code, Code::Denied);
    // Nor may a friend hand the chat to somebody else.
    EXPECT_EQ(anna->Refused(wire::Commit{{friendship(malloryNumber, malloryNumber, "yours")}}).code, Code::Denied);
    EXPECT_TRUE(
        ben->Expect<wire::Snapshots>(wire::Read{Document("UserGameFriendshipDataBase/f1")}).snapshots.at(0).exists);
}

TEST_F(Attacks, AnotherPlayersFriendsRecordChangesOnlyInTheEntriesThatNameTheWriter) {
    const auto anna = Guest("the device secret of anna"), ben = Guest("the device secret of ben"),
               mallory = Guest("the device secret of mallory");
    const std::string a = TakeNumber(*anna), b = TakeNumber(*ben), m = TakeNumber(*mallory);
    const std::string friends = "UserGameFriendDataBase/" + a;
    const auto record = [](const std::string& requests, const std::string& friendList) {
        return fmt::format(R"({{"gameFriendRequests":[{}],"gameFriends":[{}]}})", requests, friendList);
    };
    const auto request = [](const std::string& from, const std::string& to) {
        return fmt::format(R"({{"sentFromUser":"{}","sentToUser":"{}","requestDateTime":5}})", from, to);
    };
    const std::string bensFriendship = fmt::format(R"({{"userID":"{}","friendshipUniqueID":"f1"}})", b);
    const auto write = [&](const std::string& text) {
        return wire::Commit{{{Kind::Merge, Document(friends), {{"UserGameFriendsData", text}}}}};
    };
    anna->Expect<wire::Done>(write(record("", bensFriendship)));

    // A request of her own goes in, as a game sends one; her friend takes himself out, as an unfriending does.
    mallory->Expect<wire::Done>(write(record(request(m, a), bensFriendship)));
    for (const auto& [what, text] : std::initializer_list<std::pair<const char*, std::string>>{
             {"junk", "7"},
             {"the list emptied", record("", "")},
             {"a request in another's name", record(request(m, a) + "," + request(b, a), bensFriendship)},
             {"another friend taken away", record(request(m, a), "")},
         })
        EXPECT_EQ(mallory->Refused(write(text)).code, Code::Denied) << what;
    EXPECT_EQ(mallory->Refused(wire::Commit{{Update(friends, R"({"Other":1})")}}).code, Code::Denied);
    EXPECT_EQ(mallory->Refused(wire::Commit{{Delete(friends)}}).code, Code::Denied);
    ben->Expect<wire::Done>(write(record(request(m, a), "")));
    anna->Expect<wire::Done>(write("anything of her own"));
}

TEST_F(Attacks, TheOperatorAloneWritesTheConfigurationAndTheInbox) {
    const auto mallory = Guest("the device secret of mallory");
    for (const char* path : {"RemoteConfig/Values", "FBLeaderBoard/LeaderBoard/Inbox/gift", "AssetBundle/MapBundle"})
        EXPECT_EQ(mallory->Refused(wire::Commit{{Set(path, R"({"a":1})")}}).code, Code::Denied) << path;

    TestGame operatorGame(node_->Port());
    operatorGame.Expect<wire::Welcome>(wire::Hello{settings_.operatorToken});
    operatorGame.Expect<wire::Done>(wire::Commit{{Set("RemoteConfig/Values", R"({"coins_per_win":10})")}});
    EXPECT_EQ(
        mallory->Expect<wire::Snapshots>(wire::Read{Document("RemoteConfig/Values")}).snapshots.at(0)["coins_per_win"],
        CloudValue(10));
}

TEST_F(Attacks, OnlyTheLeaderOrTheOperatorHandsOnATeamsLead) {
    const auto anna = Guest("the device secret of anna"), ben = Guest("the device secret of ben"),
               mallory = Guest("the device secret of mallory");
    const std::string annaNumber = TakeNumber(*anna), benNumber = TakeNumber(*ben),
                      malloryNumber = TakeNumber(*mallory);
    const std::string team = "FBLeaderBoard/LeaderBoard/LBTeam/owls";
    const auto led = [&](const std::string& leader) {
        return fmt::format(
            R"({{"Leader":"{}","Member":3,"TeamUserIDs":"{},{},{}"}})", leader, annaNumber, benNumber, malloryNumber);
    };
    for (const auto& [game, number] :
        {std::pair{anna.get(), annaNumber}, {ben.get(), benNumber}, {mallory.get(), malloryNumber}})
        game->Expect<wire::Done>(wire::Commit{{Set(Players + number, R"({"TeamID":"owls"})")}});
    anna->Expect<wire::Done>(wire::Commit{{Set(team, led(annaNumber))}});

    // A member's other writes of the team go through; taking its lead does not, in a session or posing as another.
    mallory->Expect<wire::Done>(wire::Commit{{Update(team, R"({"Member":4})")}});
    EXPECT_EQ(mallory->Refused(wire::Commit{{Update(team, led(malloryNumber))}}).code, Code::Denied);
    EXPECT_EQ(mallory->Refused(wire::Commit{{Update(team, led(malloryNumber))}}, "forged").code, Code::Denied);

    // The leader hands it on, and the operator, in a request of its own, hands it anywhere.
    anna->Expect<wire::Done>(wire::Commit{{Update(team, led(benNumber))}});
    mallory->Expect<wire::Done>(wire::Commit{{Update(team, led(annaNumber))}}, settings_.operatorToken);
    EXPECT_EQ(mallory->Refused(wire::Commit{{Update(team, led(malloryNumber))}}).code, Code::Denied);
    // Only requests that read or write run under a session of their own.
    EXPECT_EQ(mallory->Refused(wire::Listen{1, Query("RemoteConfig")}, settings_.operatorToken).code, Code::Invalid);

    // A leader whose record names the team with a blank after it is in it all the same.
    anna->Expect<wire::Done>(wire::Commit{{Update(Players + annaNumber, R"({"TeamID":"owls "})")}});
    EXPECT_EQ(mallory->Refused(wire::Commit{{Update(team, led(malloryNumber))}}).code, Code::Denied);

    // Once the leader has left the team, whoever is left takes the lead.
    anna->Expect<wire::Done>(wire::Commit{{Update(Players + annaNumber, R"({"TeamID":""})")}});
    mallory->Expect<wire::Done>(wire::Commit{{Update(team, led(malloryNumber))}});
}

TEST_F(Attacks, AnotherPlayerIsMovedBetweenTeamsOnlyByTheTeamsHead) {
    const auto anna = Guest("the device secret of anna"), ben = Guest("the device secret of ben"),
               mallory = Guest("the device secret of mallory"), carl = Guest("the device secret of carl");
    const std::string annaNumber = TakeNumber(*anna), benNumber = TakeNumber(*ben),
                      malloryNumber = TakeNumber(*mallory), carlNumber = TakeNumber(*carl);
    const std::string team = "FBLeaderBoard/LeaderBoard/LBTeam/owls";
    for (const auto& [game, number, teamId] : {std::tuple{anna.get(), annaNumber, "owls"},
             {ben.get(), benNumber, "owls"}, {mallory.get(), malloryNumber, "owls"}, {carl.get(), carlNumber, ""}})
        game->Expect<wire::Done>(wire::Commit{{Set(Players + number, fmt::format(R"({{"TeamID":"{}"}})", teamId))}});
    anna->Expect<wire::Done>(wire::Commit{
        {Set(team, fmt::format(R"({{"Leader":"{}","CoLeader":"{}","Member":3}})", annaNumber, benNumber))}});
    const auto move = [](const std::string& number, const std::string& teamId) {
        return wire::Commit{{Update(Players + number, fmt::format(R"({{"TeamID":"{}"}})", teamId))}};
    };

    // A member who takes the leader out of the team, to take its lead then, is refused both.
    EXPECT_EQ(mallory->Refused(move(annaNumber, "")).code, Code::Denied);
    EXPECT_EQ(mallory->Refused(wire::Commit{{Update(team, fmt::format(R"({{"Leader":"{}"}})", malloryNumber))}}).code,
        Code::Denied);
    EXPECT_EQ(anna->Expect<wire::Snapshots>(wire::Read{Document(Players + annaNumber)}).snapshots.at(0)["TeamID"],
        CloudValue("owls"));
    // Nor does the co-leader take the leader out: she leaves by her own leave.
    EXPECT_EQ(ben->Refused(move(annaNumber, "")).code, Code::Denied);
    // Nor does a member take anyone in, nor the co-leader, nor the leader move a member to another team.
    EXPECT_EQ(mallory->Refused(move(carlNumber, "owls")).code, Code::Denied);
    EXPECT_EQ(ben->Refused(move(carlNumber, "owls")).code, Code::Denied);
    EXPECT_EQ(anna->Refused(move(malloryNumber, "hawks")).code, Code::Denied);

    // The co-leader's kick and the leader's accept go through, the accept with the team's list in the same commit too;
    // a member's such commit is refused whole.
    ben->Expect<wire::Done>(move(malloryNumber, ""));
    const auto admit = [&](const std::string& number) {
        wire::Commit commit = move(number, "owls");
        commit.writes.insert(commit.writes.begin(),
            Update(team, fmt::format(R"({{"TeamUserIDs":"{},{},{}","Member":3}})", annaNumber, benNumber, number)));
        return commit;
    };
    EXPECT_EQ(ben->Refused(admit(malloryNumber)).code, Code::Denied);
    EXPECT_EQ(ben->Expect<wire::Snapshots>(wire::Read{Document(team)}).snapshots.at(0)["Member"], CloudValue(3));
    // The leader takes in only one who asked to join, and nobody asks in another's name.
    const auto asks = [](const std::string& number) {
        return wire::Commit{{Set("FBLeaderBoard/LeaderBoard/LBChat/owls/Messages/" + number,
            R"({"1700000000":"RequestToJoinTeamType:asks to join"})")}};
    };
    EXPECT_EQ(anna->Refused(admit(malloryNumber)).code, Code::Denied) << "never asked";
    EXPECT_EQ(anna->Refused(move(carlNumber, "owls")).code, Code::Denied) << "never asked";
    EXPECT_EQ(anna->Refused(asks(carlNumber)).code, Code::Denied) << "asked in another's name";
    mallory->Expect<wire::Done>(asks(malloryNumber));
    carl->Expect<wire::Done>(asks(carlNumber));
    anna->Expect<wire::Done>(admit(malloryNumber));
    ben->Expect<wire::Done>(move(malloryNumber, ""));
    anna->Expect<wire::Done>(move(carlNumber, "owls"));
    anna->Expect<wire::Done>(move(benNumber, ""));
    EXPECT_EQ(carl->Expect<wire::Snapshots>(wire::Read{Document(Players + carlNumber)}).snapshots.at(0)["TeamID"],
        CloudValue("owls"));
    // A record that names the team with blanks around it is in the team all the same.
    carl->Expect<wire::Done>(move(carlNumber, " owls\\t"));
    EXPECT_EQ(mallory->Refused(move(carlNumber, "")).code, Code::Denied);
    // Of a team that is gone, anyone clears what is left.
    anna->Expect<wire::Done>(wire::Commit{{Delete(team)}});
    mallory->Expect<wire::Done>(move(carlNumber, ""));
}

TEST_F(Attacks, AStoredTeamIsReplacedWholeOnlyByItsLeader) {
    const auto anna = Guest("the device secret of anna"), mallory = Guest("the device secret of mallory");
    const std::string annaNumber = TakeNumber(*anna), malloryNumber = TakeNumber(*mallory);
    const std::string team = "FBLeaderBoard/LeaderBoard/LBTeam/owls";
    const auto led = [&](const std::string& leader) { return fmt::format(R"({{"Leader":"{}","Member":3}})", leader); };
    anna->Expect<wire::Done>(wire::Commit{{Set(team, led(annaNumber))}});

    // Another player's founding under the same id leaves the team as it was.
    EXPECT_EQ(mallory->Refused(wire::Commit{{Set(team, led(malloryNumber))}}).code, Code::Denied);
    EXPECT_EQ(mallory->Refused(wire::Commit{{Set(team, led(annaNumber))}}, "forged").code, Code::Denied);
    EXPECT_EQ(
        mallory->Expect<wire::Snapshots>(wire::Read{Document(team)}).snapshots.at(0)["Leader"], CloudValue(annaNumber));
    // Its leader may, and a team of a new id is anybody's to found.
    anna->Expect<wire::Done>(wire::Commit{{Set(team, led(annaNumber))}});
    mallory->Expect<wire::Done>(wire::Commit{{Set(team + "2", led(malloryNumber))}});
}

TEST_F(Attacks, AStoredTeamIsDeletedOnlyByItsLeaderOrItsLastMember) {
    const auto anna = Guest("the device secret of anna"), ben = Guest("the device secret of ben"),
               mallory = Guest("the device secret of mallory");
    const std::string annaNumber = TakeNumber(*anna), benNumber = TakeNumber(*ben),
                      malloryNumber = TakeNumber(*mallory);
    const std::string team = "FBLeaderBoard/LeaderBoard/LBTeam/owls";
    const auto listing = [&](const std::string& members) {
        return fmt::format(R"({{"Leader":"{}","TeamUserIDs":"{}"}})", annaNumber, members);
    };
    const auto exists = [&] {
        return mallory->Expect<wire::Snapshots>(wire::Read{Document(team)}).snapshots.at(0).exists;
    };
    Joins(*ben, benNumber, "owls");
    Joins(*mallory, malloryNumber, "owls");
    anna->Expect<wire::Done>(wire::Commit{{Set(team, listing(annaNumber + "," + benNumber + "," + malloryNumber))}});

    // A member who deletes a team of others is refused, in a session or posing as another; so is a list of more than
    // a team holds, whoever it names, as an older game could store it.
    EXPECT_EQ(mallory->Refused(wire::Commit{{Delete(team)}}).code, Code::Denied);
    EXPECT_EQ(mallory->Refused(wire::Commit{{Delete(team)}}, "forged").code, Code::Denied);
    std::string crowd = malloryNumber;
    for (int more = 0; more < 30; ++more) crowd += "," + malloryNumber;
    TestGame operatorGame(node_->Port());
    operatorGame.Expect<wire::Welcome>(wire::Hello{settings_.operatorToken});
    operatorGame.Expect<wire::Done>(wire::Commit{{Update(team, listing(crowd))}});
    EXPECT_EQ(mallory->Refused(wire::Commit{{Delete(team)}}).code, Code::Denied);
    EXPECT_TRUE(exists());

    // The last member whom it lists deletes it as they leave, even once its leader has gone; so does its leader.
    anna->Expect<wire::Done>(wire::Commit{{Update(team, R"({"TeamUserIDs":")" + benNumber + R"("})")}});
    ben->Expect<wire::Done>(wire::Commit{{Delete(team)}});
    EXPECT_FALSE(exists());
    anna->Expect<wire::Done>(wire::Commit{{Set(team, listing(annaNumber + "," + benNumber))}});
    anna->Expect<wire::Done>(wire::Commit{{Delete(team)}});
    EXPECT_FALSE(exists());
}

TEST_F(Attacks, AnotherTeamsChatIsClearedOrDeletedOnlyFromWithinTheTeam) {
    const auto anna = Guest("the device secret of anna"), ben = Guest("the device secret of ben"),
               mallory = Guest("the device secret of mallory");
    const std::string annaNumber = TakeNumber(*anna), benNumber = TakeNumber(*ben),
                      malloryNumber = TakeNumber(*mallory);
    const std::string team = "FBLeaderBoard/LeaderBoard/LBTeam/owls", chat = "FBLeaderBoard/LeaderBoard/LBChat/owls",
                      bens = chat + "/Messages/" + benNumber;
    const auto stored = [&] { return mallory->Expect<wire::Snapshots>(wire::Read{Document(bens)}).snapshots.at(0); };
    const auto removal = [&](const std::string& field) {
        return CloudWrite{Kind::Update, Document(bens), CloudMap{{field, CloudValue::Delete()}}};
    };
    Joins(*ben, benNumber, "owls");
    anna->Expect<wire::Done>(wire::Commit{
        {Set(team, fmt::format(R"({{"Leader":"{}","TeamUserIDs":"{},{}"}})", annaNumber, annaNumber, benNumber))}});
    // Helps that ben answered, as the operator stores them: a player's own are stored only beside the help itself.
    TestGame operatorGame(node_->Port());
    operatorGame.Expect<wire::Welcome>(wire::Hello{settings_.operatorToken});
    operatorGame.Expect<wire::Done>(wire::Commit{{Merge(bens, fmt::format(R"({{"100":"ChatType:hello",
        "101":"ChatType:again","103":"HelpType:{}","104":"HelpType:{}"}})",
                                                                  malloryNumber, annaNumber))}});

    // An outsider neither clears, overwrites, rewrites nor deletes a member's messages, nor deletes the team's chat;
    // a member who is not its leader does not delete the chat either.
    EXPECT_EQ(mallory->Refused(wire::Commit{{Delete(bens)}}).code, Code::Denied);
    EXPECT_EQ(mallory->Refused(wire::Commit{{Set(bens, "{}")}}).code, Code::Denied);
    EXPECT_EQ(mallory->Refused(wire::Commit{{removal("100")}}).code, Code::Denied);
    EXPECT_EQ(mallory->Refused(wire::Commit{{Update(bens, R"({"100":"ChatType:bye"})")}}).code, Code::Denied);
    EXPECT_EQ(mallory->Refused(wire::Commit{{Delete(chat)}}).code, Code::Denied);
    EXPECT_EQ(ben->Refused(wire::Commit{{Delete(chat)}}).code, Code::Denied);
    EXPECT_EQ(mallory->Refused(wire::Commit{{removal("104")}}).code, Code::Denied) << "a help that answers another";
    EXPECT_EQ(stored().fields.size(), 4u);

    // An outsider speaks in the chat only in her own name, even while taking away the help that answers her, and
    // starts no member's messages either.
    EXPECT_EQ(
        mallory->Refused(wire::Commit{{Merge(bens, R"({"105":"ChatType:send me your lives"})")}}).code, Code::Denied);
    EXPECT_EQ(mallory
                  ->Refused(wire::Commit{{CloudWrite{Kind::Update, Document(bens),
                      CloudMap{{"103", CloudValue::Delete()},
                          {"105", CloudValue(std::string("ChatType:send me your lives"))}}}}})
                  .code,
        Code::Denied);
    EXPECT_EQ(mallory->Refused(wire::Commit{{Merge(chat + "/Messages/" + annaNumber, R"({"1":"ChatType:hi"})")}}).code,
        Code::Denied);
    mallory->Expect<wire::Done>(
        wire::Commit{{Merge(chat + "/Messages/" + malloryNumber, R"({"1":"RequestToJoinTeamType:let me in"})")}});
    // In her own name too, an outsider only asks to join, once at a time: anything else would show as a teammate's.
    // Sara asks, as a player sends only so many lines a few seconds.
    const auto sara = Guest("the device secret of sara");
    const std::string saraNumber = TakeNumber(*sara), saras = chat + "/Messages/" + saraNumber;
    sara->Expect<wire::Done>(wire::Commit{{Merge(saras, R"({"1":"RequestToJoinTeamType:let me in"})")}});
    for (const auto& [what, line] : std::initializer_list<std::pair<const char*, std::string>>{
             {"a line of talk", R"({"2":"ChatType:cheap coins at my site"})"},
             {"a request for lives", R"({"2":"RequestingHeartType:0/5/"})"},
             {"a line that tells of a join", R"({"2":"JoinedTeamType:me"})"},
             {"a line that tells of a leave", R"({"2":"LeaveType:me"})"},
             {"a second request to join", R"({"2":"RequestToJoinTeamType:again"})"},
             {"a request to join of any size", R"({"2":"RequestToJoinTeamType:)" + std::string(300, 'x') + R"("})"},
             {"a request to join that changes the first", R"({"1":"RequestToJoinTeamType:now"})"},
         })
        EXPECT_EQ(sara->Refused(wire::Commit{{Merge(saras, line)}}).code, Code::Denied) << what;
    // She takes her request away and asks again; and while her record names the team, as one's does until her leave
    // has been told, she tells of her leave. A member says what she likes.
    sara->Expect<wire::Done>(wire::Commit{{CloudWrite{Kind::Update, Document(saras),
        CloudMap{{"1", CloudValue::Delete()}, {"2", CloudValue(std::string("RequestToJoinTeamType:let me in"))}}}}});
    sara->Expect<wire::Done>(wire::Commit{{Merge(Players + saraNumber, R"({"TeamID":"owls"})")}});
    sara->Expect<wire::Done>(wire::Commit{{Merge(saras, R"({"3":"LeaveType:me"})")}});
    // Tom's record names the team too: one write of his tells of one leave, or asks once, as many would fill the chat.
    const auto tom = Guest("the device secret of tom");
    const std::string tomNumber = TakeNumber(*tom), toms = chat + "/Messages/" + tomNumber;
    tom->Expect<wire::Done>(wire::Commit{{Merge(Players + tomNumber, R"({"TeamID":"owls"})")}});
    for (const auto& [what, lines] : std::initializer_list<std::pair<const char*, const char*>>{
             {"leaves", R"({"1":"LeaveType:me","2":"LeaveType:me"})"},
             {"a request to join and a leave", R"({"3":"RequestToJoinTeamType:let me in","4":"LeaveType:me"})"},
         })
        EXPECT_EQ(tom->Refused(wire::Commit{{Merge(toms, lines)}}).code, Code::Denied) << what << " in one write";
    ben->Expect<wire::Done>(wire::Commit{{Merge(bens, R"({"99":"ChatType:hello all"})")}});
    ben->Expect<wire::Done>(wire::Commit{{removal("99")}});

    // A player of the team adds a line in another's name, as a leader tells of a join; the player whom a help
    // answers takes it away; the team's players remove lines, as a help or the leader's clearing does; its leader
    // deletes the chat, as the team goes.
    anna->Expect<wire::Done>(wire::Commit{{Merge(bens, R"({"102":"JoinedTeamType:ben"})")}});
    mallory->Expect<wire::Done>(wire::Commit{{removal("103")}});
    anna->Expect<wire::Done>(wire::Commit{{removal("100")}});
    anna->Expect<wire::Done>(wire::Commit{{Delete(chat)}});
    EXPECT_THAT(stored().fields, testing::ElementsAre(testing::Key("101"), testing::Key("102"), testing::Key("104")));

    // What is left of a team that is no longer stored is anyone's to clear.
    anna->Expect<wire::Done>(wire::Commit{{Delete(team)}});
    mallory->Expect<wire::Done>(wire::Commit{{Delete(bens)}});
    EXPECT_FALSE(stored().exists);
}

TEST_F(Attacks, ATeamsSettingsAreItsLeadersAndOthersChangeOnlyWhatJoinsLeavesAndTheLeagueWrite) {
    const auto anna = Guest("the device secret of anna"), ben = Guest("the device secret of ben"),
               mallory = Guest("the device secret of mallory"), carl = Guest("the device secret of carl");
    const std::string a = TakeNumber(*anna), b = TakeNumber(*ben), m = TakeNumber(*mallory), c = TakeNumber(*carl);
    const std::string team = "FBLeaderBoard/LeaderBoard/LBTeam/owls";
    for (const auto& [game, number, teamId] :
        {std::tuple{anna.get(), a, "owls"}, {ben.get(), b, "owls"}, {mallory.get(), m, "owls"}, {carl.get(), c, ""}})
        game->Expect<wire::Done>(
            wire::Commit{{Set(Players + number, fmt::format(R"({{"TeamID":"{}","ReachLevel":1}})", teamId))}});
    anna->Expect<wire::Done>(wire::Commit{{Set(
        team, fmt::format(R"({{"Leader":"{}","CoLeader":"{}","TeamName":"Owls","TeamType":"Private","RequiredLevel":5,
            "Member":3,"TeamScore":30,"TrmScore":5,"TeamUserIDs":"{},{},{}"}})",
                  a, b, a, b, m))}});
    const auto change = [&](const std::string& json) { return wire::Commit{{Update(team, json)}}; };
    const auto listing = [&](const std::vector<std::string>& ids) {
        std::string joined;
        for (const std::string& id : ids) joined += (joined.empty() ? "" : ",") + id;
        return change(fmt::format(R"({{"TeamUserIDs":"{}"}})", joined));
    };
    const auto stored = [&](const char* field) {
        return carl->Expect<wire::Snapshots>(wire::Read{Document(team)}).snapshots.at(0)[field];
    };

    // Neither a member nor an outsider changes the settings, a count out of its shape, the members' list but by
    // their own join or leave, nor the co-leader; nor founds a team in another's name.
    for (TestGame* player : {mallory.get(), carl.get()}) {
        for (const auto& [what, commit] : std::initializer_list<std::pair<const char*, wire::Commit>>{
                 {"the name", change(R"({"TeamName":"Mine"})")},
                 {"the description", change(R"({"TeamDESC":"sold"})")},
                 {"the badge", change(R"({"TeamIcon":3})")},
                 {"the type", change(R"({"TeamType":"Public"})")},
                 {"the level gate", change(R"({"RequiredLevel":0})")},
                 {"the country", change(R"({"Country":"Nowhere"})")},
                 {"a field of its own", change(R"({"Junk":1})")},
                 {"a count as text", change(R"({"Member":"many"})")},
                 {"more members than a team holds", change(R"({"Member":31})")},
                 {"a total below nothing", change(R"({"TrmScore":-5})")},
                 {"the leader taken out", listing({b, m})},
                 {"another listed", listing({a, b, m, "a stranger"})},
                 {"a member listed twice", listing({a, b, m, m})},
                 {"the co-leader", change(fmt::format(R"({{"CoLeader":"{}"}})", m))},
                 {"the co-leader cleared", change(R"({"CoLeader":""})")},
                 {"a founding in another's name",
                     wire::Commit{{Set(team + "2", fmt::format(R"({{"Leader":"{}"}})", a))}}},
             })
            EXPECT_EQ(player->Refused(commit).code, Code::Denied) << what;
    }
    EXPECT_EQ(ben->Refused(listing({b, m})).code, Code::Denied) << "the co-leader who takes the leader out";
    EXPECT_EQ(stored("TeamName"), CloudValue("Owls"));
    EXPECT_EQ(stored("RequiredLevel"), CloudValue(5));

    // The league's totals are anyone's, a join and a leave the player's own, a kick the co-leader's; the co-leader
    // who leaves is no longer one.
    carl->Expect<wire::Done>(change(R"({"TrmScore":40,"Member":3})"));
    const wire::Commit join{
        {Update(team, fmt::format(R"({{"TeamUserIDs":"{},{},{},{}","Member":4,"TeamScore":31}})", a, b, m, c)),
            Update(Players + c, R"({"TeamID":"owls"})")}};
    EXPECT_EQ(carl->Refused(join).code, Code::Denied) << "a private team joined unasked";
    carl->Expect<wire::Done>(wire::Commit{{Update(Players + c, R"({"TeamID":"owls"})")}});
    EXPECT_EQ(carl->Refused(wire::Commit{{join.writes.front()}}).code, Code::Denied) << "named in his own record first";
    anna->Expect<wire::Done>(change(R"({"TeamType":"Public"})"));
    carl->Expect<wire::Done>(join);
    mallory->Expect<wire::Done>(listing({a, b, c}));
    ben->Expect<wire::Done>(listing({a, b}));
    ben->Expect<wire::Done>(change(fmt::format(R"({{"TeamUserIDs":"{}","CoLeader":""}})", a)));
    anna->Expect<wire::Done>(change(R"({"TeamName":"Owls of the night"})"));
    EXPECT_EQ(stored("TeamName"), CloudValue("Owls of the night"));
    EXPECT_EQ(stored("TrmScore"), CloudValue(40));
    mallory->Expect<wire::Done>(wire::Commit{{Set(team + "2", fmt::format(R"({{"Leader":"{}"}})", m))}});
}

// Of a team's list, one who does not lead it writes only what a join of her own, a leave, a co-leader's kick or a mend
// makes of it, plain: no blank or empty piece that its leader's list held or that she adds, nobody else put in, and
// nobody taken out whose record still names the team.
TEST_F(Attacks, AMembersListThatOneWhoDoesNotLeadItWritesIsPlainAndChangesOnlyAsAnHonestGameChangesIt) {
    const auto anna = Guest("the device secret of anna"), ben = Guest("the device secret of ben"),
               mallory = Guest("the device secret of mallory"), carl = Guest("the device secret of carl"),
               dora = Guest("the device secret of dora");
    const std::string a = TakeNumber(*anna), b = TakeNumber(*ben), m = TakeNumber(*mallory), c = TakeNumber(*carl),
                      d = TakeNumber(*dora);
    const std::string team = "FBLeaderBoard/LeaderBoard/LBTeam/owls";
    for (const auto& [game, number, teamId] : {std::tuple{anna.get(), a, "owls"}, {ben.get(), b, "owls"},
             {mallory.get(), m, "owls"}, {carl.get(), c, "owls"}, {dora.get(), d, "owls"}})
        game->Expect<wire::Done>(wire::Commit{{Set(Players + number, fmt::format(R"({{"TeamID":"{}"}})", teamId))}});
    // Anna leads, and pads the list with blanks, as a leader may.
    const std::string padded = fmt::format("{}, ,{},,{},,", a, b, m);
    anna->Expect<wire::Done>(wire::Commit{
        {Set(team, fmt::format(R"({{"Leader":"{}","CoLeader":"{}","TeamUserIDs":"{}","Member":3}})", a, b, padded))}});
    const auto listing = [&](const std::string& list) {
        return wire::Commit{{Update(team, fmt::format(R"({{"TeamUserIDs":"{}","Member":4}})", list))}};
    };
    const auto stored = [&] {
        return carl->Expect<wire::Snapshots>(wire::Read{Document(team)}).snapshots.at(0)["TeamUserIDs"];
    };
    for (const auto& [what, list] : std::initializer_list<std::pair<const char*, std::string>>{
             {"a join that keeps the leader's blanks", padded + c},
             {"a join that adds a blank", fmt::format("{},{},{},{}, ", a, b, m, c)},
             {"a join that adds an empty piece", fmt::format("{},{},,{},{}", a, b, m, c)},
             {"a join that adds a piece with a control character", fmt::format("{},{},{},{},\\u0001", a, b, m, c)},
             {"a join that keeps a tab in an id", fmt::format("{},{},{}\\t9,{}", a, b, m, c)},
             {"a join of blanks alone", fmt::format("{},{},{},{},{}", a, b, m, c, std::string(100, ' '))},
             {"a join that lists the joiner twice", fmt::format("{},{},{},{},{}", a, b, m, c, c)},
             {"a join that lists another whose record names the team", fmt::format("{},{},{},{},{}", a, b, m, c, d)},
             {"a join that takes out one who is in the team", fmt::format("{},{},{}", a, b, c)},
         })
        EXPECT_EQ(carl->Refused(listing(list)).code, Code::Denied) << what;
    EXPECT_EQ(stored(), CloudValue(padded));

    EXPECT_EQ(ben->Refused(listing(fmt::format("{},{}", b, m))).code, Code::Denied)
        << "the co-leader who takes the leader out";

    // Each road of an honest game: a join, a leave, a kick by the co-leader, a mend of one whose record names another.
    carl->Expect<wire::Done>(listing(fmt::format("{},{},{},{}", a, b, m, c)));
    EXPECT_EQ(mallory->Refused(listing(fmt::format("{},{},{},{},{}", a, b, m, c, d))).code, Code::Denied)
        << "a member who lists another";
    EXPECT_EQ(mallory->Refused(listing(fmt::format("{},{},{}, ", a, b, c))).code, Code::Denied)
        << "a leave that adds a blank";
    mallory->Expect<wire::Done>(listing(fmt::format("{},{},{}", a, b, c)));
    ben->Expect<wire::Done>(listing(fmt::format("{},{}", a, b)));
    carl->Expect<wire::Done>(wire::Commit{{Update(Players + c, R"({"TeamID":"elsewhere"})")}});
    // As an older game left it.
    TestGame operatorGame(node_->Port());
    operatorGame.Expect<wire::Welcome>(wire::Hello{settings_.operatorToken});
    operatorGame.Expect<wire::Done>(listing(fmt::format("{},{},{}", a, b, c)));
    dora->Expect<wire::Done>(listing(fmt::format("{},{}", a, b)));
    EXPECT_EQ(stored(), CloudValue(fmt::format("{},{}", a, b)));
    // A leader whose record names another team is mended out of the list by the co-leader too.
    anna->Expect<wire::Done>(wire::Commit{{Update(Players + a, R"({"TeamID":"elsewhere"})")}});
    ben->Expect<wire::Done>(listing(b));
}

// Whoever writes it, a team holds its known fields in their shapes and lists players who joined or asked to; one who
// leads a team founds no other; one outside it changes its counts only by her own join, or a mend, and its time only
// moves on.
TEST_F(Attacks, ATeamHoldsWhatTheGameWritesOfItAndOneOutsideItCountsOnlyHerOwnJoin) {
    const auto anna = Guest("the device secret of anna"), ben = Guest("the device secret of ben"),
               mallory = Guest("the device secret of mallory");
    const std::string a = TakeNumber(*anna), b = TakeNumber(*ben), m = TakeNumber(*mallory);
    const std::string team = "FBLeaderBoard/LeaderBoard/LBTeam/owls";
    for (const auto& [game, number, teamId] :
        {std::tuple{anna.get(), a, "owls"}, {ben.get(), b, "owls"}, {mallory.get(), m, ""}})
        game->Expect<wire::Done>(
            wire::Commit{{Set(Players + number, fmt::format(R"({{"TeamID":"{}","ReachLevel":40}})", teamId))}});
    anna->Expect<wire::Done>(wire::Commit{
        {Set(team, fmt::format(R"({{"Leader":"{}","CoLeader":null,"TeamName":"Owls","TeamType":"Public","Member":2,
            "TeamScore":80,"TeamUserIDs":"{},{}","LastUpdateTime":1000}})",
                       a, a, b))}});
    const auto change = [&](const std::string& json) { return wire::Commit{{Update(team, json)}}; };
    const auto stored = [&](const char* field) {
        return ben->Expect<wire::Snapshots>(wire::Read{Document(team)}).snapshots.at(0)[field];
    };

    for (const auto& [what, commit] : std::initializer_list<std::pair<const char*, wire::Commit>>{
             {"a field of its own", change(R"({"Junk":1})")},
             {"a name that is no text", change(R"({"TeamName":{"a":1}})")},
             {"a count as text", change(R"({"TeamScore":"many"})")},
             {"a badge below nothing", change(R"({"TeamIcon":-1})")},
             {"a time that is no number", change(R"({"LastUpdateTime":"soon"})")},
             {"a country of junk", change(fmt::format(R"({{"Country":"{}"}})", std::string(100'000, 'c')))},
             {"made-up members", change(fmt::format(R"({{"TeamUserIDs":"{},{},x1,x2,x3"}})", a, b))},
             {"a player who never asked", change(fmt::format(R"({{"TeamUserIDs":"{},{},{}"}})", a, b, m))},
             {"a second team of hers", wire::Commit{{Set(team + "2", fmt::format(R"({{"Leader":"{}"}})", a))}}},
         })
        EXPECT_EQ(anna->Refused(commit).code, Code::Denied) << what;

    // One outside it: the league's totals, and a time that moves on.
    for (const auto& [what, commit] : std::initializer_list<std::pair<const char*, wire::Commit>>{
             {"its total of levels lowered", change(R"({"TeamScore":0})")},
             {"its total of levels raised", change(R"({"TeamScore":2147483647})")},
             {"its requests", change(R"({"TeamRequest":9})")},
             {"its helps", change(R"({"Help":9})")},
         })
        EXPECT_EQ(mallory->Refused(commit).code, Code::Denied) << what;
    mallory->Expect<wire::Done>(change(R"({"TrmScore":7,"Member":2,"LastUpdateTime":999})"));
    EXPECT_EQ(stored("LastUpdateTime"), CloudValue(1000));
    mallory->Expect<wire::Done>(change(R"({"LastUpdateTime":1001})"));
    EXPECT_EQ(stored("LastUpdateTime"), CloudValue(1001));
    // Her join adds her level at the most, as stored or as her record's write in the same commit raises it.
    const auto join = [&](int score, const char* record = R"({"TeamID":"owls"})") {
        return wire::Commit{
            {Update(team, fmt::format(R"({{"TeamUserIDs":"{},{},{}","Member":3,"TeamScore":{}}})", a, b, m, score)),
                Update(Players + m, record)}};
    };
    EXPECT_EQ(mallory->Refused(join(121)).code, Code::Denied);
    EXPECT_EQ(mallory->Refused(join(123, R"({"TeamID":"owls","ReachLevel":42})")).code, Code::Denied);
    mallory->Expect<wire::Done>(join(122, R"({"TeamID":"owls","ReachLevel":42})"));
    EXPECT_EQ(stored("TeamScore"), CloudValue(122));
    // A total stored below nothing, from older games, counts as none.
    const auto eve = Guest("the device secret of eve");
    const std::string e = TakeNumber(*eve), hawks = "FBLeaderBoard/LeaderBoard/LBTeam/hawks";
    eve->Expect<wire::Done>(wire::Commit{{Set(Players + e, R"({"TeamID":"","ReachLevel":40})")}});
    anna->Expect<wire::Done>(
        wire::Commit{
            {Set(hawks, fmt::format(R"({{"Leader":"{}","TeamUserIDs":"{}","Member":1,"TeamScore":-5}})", b, b))}},
        settings_.operatorToken);
    const auto joinHawks = [&](int score) {
        return wire::Commit{
            {Update(hawks, fmt::format(R"({{"TeamUserIDs":"{},{}","Member":2,"TeamScore":{}}})", b, e, score)),
                Update(Players + e, R"({"TeamID":"hawks"})")}};
    };
    EXPECT_EQ(eve->Refused(joinHawks(41)).code, Code::Denied);
    eve->Expect<wire::Done>(joinHawks(40));
}

// A commit is judged whole: one who does not lead a team writes it once a commit, and another's record once, so that
// no join, write and leave in one commit, nor a run of helps, steps around the bounds of each write; a total of levels
// is raised no higher than its members' levels, which stop at the game's last level.
TEST_F(Attacks, ACommitOfManyWritesStepsAroundNoBoundOfTheTeamsAndOfTheRecords) {
    const auto anna = Guest("the device secret of anna"), ben = Guest("the device secret of ben"),
               mallory = Guest("the device secret of mallory");
    const std::string a = TakeNumber(*anna), b = TakeNumber(*ben), m = TakeNumber(*mallory);
    const std::string team = "FBLeaderBoard/LeaderBoard/LBTeam/owls";
    for (const auto& [game, number, teamId] :
        {std::tuple{anna.get(), a, "owls"}, {ben.get(), b, "owls"}, {mallory.get(), m, ""}})
        game->Expect<wire::Done>(wire::Commit{
            {Set(Players + number, fmt::format(R"({{"TeamID":"{}","ReachLevel":40,"Help":3,"Request":2}})", teamId))}});
    anna->Expect<wire::Done>(wire::Commit{{Set(
        team, fmt::format(R"({{"Leader":"{}","TeamType":"Public","Member":2,"TeamScore":70,"TeamUserIDs":"{},{}"}})", a,
                  a, b))}});
    const auto stored = [&](const std::string& path) {
        return anna->Expect<wire::Snapshots>(wire::Read{Document(path)}).snapshots.at(0).fields;
    };
    const CloudMap annas = stored(Players + a), teams = stored(team);
    const auto listing = [&](const std::string& ids, int members, int64_t score) {
        return Update(team, fmt::format(R"({{"TeamUserIDs":"{}","Member":{},"TeamScore":{}}})", ids, members, score));
    };
    const std::string both = a + "," + b, all = both + "," + m;
    std::vector<CloudWrite> helps(
        wire::MaxBatchWrites, {Kind::Update, Document(Players + a), {{"Help", CloudValue::Increment(1)}}});
    std::vector<CloudWrite> requests(
        2, {Kind::Update, Document(Players + a), {{"Request", CloudValue::Increment(-1)}}});
    for (const auto& [what, writes] : std::initializer_list<std::pair<const char*, std::vector<CloudWrite>>>{
             {"a join, a write as a member and a leave",
                 {Update(Players + m, R"({"TeamID":"owls"})"), listing(all, 3, 110),
                     Update(team, R"({"TeamScore":2147483647,"Help":2147483647,"TeamRequest":9})"),
                     listing(both, 2, 2147483647), Update(Players + m, R"({"TeamID":""})")}},
             {"a join and a leave that keeps her level",
                 {Update(Players + m, R"({"TeamID":"owls"})"), listing(all, 3, 110), listing(both, 2, 110),
                     Update(Players + m, R"({"TeamID":""})")}},
             {"a push of the league's total twice",
                 {Update(team, R"({"TrmScore":5})"), Update(team, R"({"TrmScore":6})")}},
             {"as many helps of one as a commit holds", helps},
             {"two requests of one", requests},
             {"a visit and a help", {Update(Players + a, fmt::format(R"({{"ViewedUsers":"{}"}})", m)),
                                        Update(Players + a, R"({"Help":4})")}},
         }) {
        EXPECT_EQ(mallory->Refused(wire::Commit{writes}).code, Code::Denied) << what;
        EXPECT_EQ(stored(Players + a), annas) << what;
        EXPECT_EQ(stored(team), teams) << what;
    }

    // Her count of levels stops at the game's last, as a whole number; one stored higher stays, and comes down.
    const auto level = [&](int64_t count) {
        return wire::Commit{{Update(Players + m, fmt::format(R"({{"ReachLevel":{}}})", count))}};
    };
    for (const auto& [what, fields] : std::initializer_list<std::pair<const char*, CloudMap>>{
             {"below nothing", {{"ReachLevel", -1}}},
             {"a text", {{"ReachLevel", "200"}}},
             {"a real number", {{"ReachLevel", 50.5}}},
         })
        EXPECT_EQ(mallory->Refused(wire::Commit{{{Kind::Update, Document(Players + m), fields}}}).code, Code::Denied)
            << what;
    // A higher count, as the tester's shortcut to a level sends, is stored as the last level, and the rest of the write
    // with it.
    for (const int64_t past : {int64_t{201}, int64_t{1} << 30, INT64_MAX}) {
        mallory->Expect<wire::Done>(wire::Commit{
            {Update(Players + m, fmt::format(R"({{"DisplayName":"Mal {}","ReachLevel":{}}})", past, past))}});
        EXPECT_EQ(stored(Players + m)["ReachLevel"], CloudValue(200)) << past;
        EXPECT_EQ(stored(Players + m)["DisplayName"], CloudValue(fmt::format("Mal {}", past))) << past;
    }
    mallory->Expect<wire::Done>(level(200));
    TestGame operatorGame(node_->Port());
    operatorGame.Expect<wire::Welcome>(wire::Hello{settings_.operatorToken});
    operatorGame.Expect<wire::Done>(level(500));
    mallory->Expect<wire::Done>(wire::Commit{{Update(Players + m, R"({"WinStreak":2,"ReachLevel":500})")}});
    mallory->Expect<wire::Done>(level(501));
    EXPECT_EQ(stored(Players + m)["ReachLevel"], CloudValue(500));
    mallory->Expect<wire::Done>(level(300));
    EXPECT_EQ(stored(Players + m)["ReachLevel"], CloudValue(300));
    // In a team, only a deletion of her data, which takes her out of it, lowers her count.
    mallory->Expect<wire::Done>(level(40));
    mallory->Expect<wire::Done>(wire::Commit{{Update(Players + m, R"({"TeamID":"owls","ReachLevel":30})")}});
    EXPECT_EQ(stored(Players + m)["ReachLevel"], CloudValue(40));
    mallory->Expect<wire::Done>(level(1));
    EXPECT_EQ(stored(Players + m)["ReachLevel"], CloudValue(40));
    mallory->Expect<wire::Done>(wire::Commit{{Update(Players + m, R"({"TeamID":"","ReachLevel":0})")}});
    EXPECT_EQ(stored(Players + m)["ReachLevel"], CloudValue(0));

    // A member raises the total no higher than the listed members' levels, and one above them no further; she lowers
    // it, as her leave does. The leader sets it as she likes, in as many writes as she likes.
    mallory->Expect<wire::Done>(level(40));
    ben->Expect<wire::Done>(wire::Commit{{Update(team, R"({"TeamScore":2147483647})")}});
    EXPECT_EQ(stored(team)["TeamScore"], CloudValue(80));
    anna->Expect<wire::Done>(wire::Commit{{Update(team, R"({"TeamScore":90})"), Update(team, R"({"TeamScore":130})")}});
    ben->Expect<wire::Done>(wire::Commit{{Update(team, R"({"TeamScore":150})")}});
    EXPECT_EQ(stored(team)["TeamScore"], CloudValue(130));
    // An honest join there goes through, and leaves the total where it stood.
    mallory->Expect<wire::Done>(wire::Commit{{listing(all, 3, 170), Update(Players + m, R"({"TeamID":"owls"})")}});
    EXPECT_EQ(stored(team)["TeamScore"], CloudValue(130));
    ben->Expect<wire::Done>(wire::Commit{{listing(a + "," + m, 2, 90), Update(Players + b, R"({"TeamID":""})")}});
    EXPECT_EQ(stored(team)["TeamScore"], CloudValue(90));
    // A join whose record carries a higher level in the same commit counts it, in her share and in the members'.
    ben->Expect<wire::Done>(
        wire::Commit{{listing(all, 3, 140), Update(Players + b, R"({"TeamID":"owls","ReachLevel":50})")}});
    EXPECT_EQ(stored(team)["TeamScore"], CloudValue(130));
}

// A count of levels stored past the game's last, as an older game or a tester's shortcut left it, stays its player's:
// her join adds it to a team's total.
TEST_F(Attacks, AJoinAddsALevelStoredPastTheGamesLast) {
    const auto anna = Guest("the device secret of anna"), mallory = Guest("the device secret of mallory");
    const std::string a = TakeNumber(*anna), m = TakeNumber(*mallory);
    const std::string team = "FBLeaderBoard/LeaderBoard/LBTeam/owls";
    anna->Expect<wire::Done>(wire::Commit{{Set(Players + a, R"({"TeamID":"owls","ReachLevel":40})")}});
    mallory->Expect<wire::Done>(wire::Commit{{Set(Players + m, R"({"TeamID":"","ReachLevel":0})")}});
    mallory->Expect<wire::Done>(wire::Commit{{Update(Players + m, R"({"ReachLevel":250})")}}, settings_.operatorToken);
    anna->Expect<wire::Done>(wire::Commit{{Set(team,
        fmt::format(R"({{"Leader":"{}","TeamType":"Public","Member":1,"TeamScore":40,"TeamUserIDs":"{}"}})", a, a))}});
    const auto join = [&](int score) {
        return wire::Commit{
            {Update(team, fmt::format(R"({{"TeamUserIDs":"{},{}","Member":2,"TeamScore":{}}})", a, m, score)),
                Update(Players + m, R"({"TeamID":"owls"})")}};
    };
    EXPECT_EQ(mallory->Refused(join(291)).code, Code::Denied);
    mallory->Expect<wire::Done>(join(290));
    const auto stored = [&](const std::string& path) {
        return anna->Expect<wire::Snapshots>(wire::Read{Document(path)}).snapshots.at(0).fields;
    };
    EXPECT_EQ(stored(team)["TeamScore"], CloudValue(290));

    // A tester's shortcut sets her game's count past what her record keeps: her join adds what the record keeps.
    const auto tess = Guest("the device secret of tess");
    const std::string t = TakeNumber(*tess);
    tess->Expect<wire::Done>(wire::Commit{{Set(Players + t, R"({"TeamID":"","ReachLevel":200})")}});
    const auto joinAsTess = [&](int score, int level) {
        return wire::Commit{
            {Update(team, fmt::format(R"({{"TeamUserIDs":"{},{},{}","Member":3,"TeamScore":{}}})", a, m, t, score)),
                Update(Players + t, fmt::format(R"({{"TeamID":"owls","ReachLevel":{}}})", level))}};
    };
    EXPECT_EQ(tess->Refused(joinAsTess(290 + 261, 260)).code, Code::Denied);
    tess->Expect<wire::Done>(joinAsTess(290 + 260, 260));
    EXPECT_EQ(stored(team)["TeamScore"], CloudValue(490));
    EXPECT_EQ(stored(Players + t)["ReachLevel"], CloudValue(200));
}

// One who leads a team founds no other while it lists anyone else or her record names it; a team left behind by a
// break-up that never reached the cloud, listing nobody but her, is no lead of hers.
TEST_F(Attacks, APlayerFoundsATeamOnlyWhenSheLeadsNoneThatHoldsHer) {
    const auto anna = Guest("the device secret of anna"), ben = Guest("the device secret of ben"),
               mallory = Guest("the device secret of mallory");
    const std::string a = TakeNumber(*anna), b = TakeNumber(*ben), m = TakeNumber(*mallory);
    const std::string teams = "FBLeaderBoard/LeaderBoard/LBTeam/";
    for (const auto& [game, number, teamId] :
        {std::tuple{anna.get(), a, "owls"}, {ben.get(), b, "owls"}, {mallory.get(), m, ""}})
        game->Expect<wire::Done>(
            wire::Commit{{Set(Players + number, fmt::format(R"({{"TeamID":"{}","ReachLevel":40}})", teamId))}});
    const auto founding = [&](const std::string& leader, const std::string& teamId, const std::string& listed) {
        return wire::Commit{
            {Set(teams + teamId, fmt::format(R"({{"Leader":"{}","TeamUserIDs":"{}"}})", leader, listed))}};
    };
    const auto names = [&](const std::string& number, const std::string& teamId) {
        return wire::Commit{{Update(Players + number, fmt::format(R"({{"TeamID":"{}"}})", teamId))}};
    };

    mallory->Expect<wire::Done>(founding(m, "den", m));
    mallory->Expect<wire::Done>(names(m, "den"));
    EXPECT_EQ(mallory->Refused(founding(m, "den2", m)).code, Code::Denied) << "a team that her record names";
    // Her leave cleared her record, but the break-up never reached the cloud: the team lists her alone.
    mallory->Expect<wire::Done>(names(m, ""));
    mallory->Expect<wire::Done>(founding(m, "den2", m));
    // One left with nobody listed is given up too, but only the one: a second left behind stops her founding more.
    mallory->Expect<wire::Done>(wire::Commit{{Update(teams + "den2", R"({"TeamUserIDs":""})")}});
    EXPECT_EQ(mallory->Refused(founding(m, "den3", m)).code, Code::Denied) << "two teams left behind";
    mallory->Expect<wire::Done>(wire::Commit{{Delete(teams + "den")}});
    mallory->Expect<wire::Done>(founding(m, "den3", m));
    mallory->Expect<wire::Done>(names(m, "owls"));
    mallory->Expect<wire::Done>(wire::Commit{{Delete(teams + "den3")}});
    EXPECT_EQ(mallory->Refused(founding(m, "den4", m)).code, Code::Denied) << "a player in a team";

    anna->Expect<wire::Done>(founding(a, "owls", fmt::format("{},{}", a, b)));
    EXPECT_EQ(anna->Refused(founding(a, "owls2", a)).code, Code::Denied) << "a team that names her and lists another";
    anna->Expect<wire::Done>(names(a, ""));
    EXPECT_EQ(anna->Refused(founding(a, "owls2", a)).code, Code::Denied) << "a team that lists another";
}

/// A request for lives of `asker` in the team's chat, as a game writes it, with its helpers in their places.
std::string LivesRequest(int asked, const std::vector<std::string>& helpers) {
    std::string text = fmt::format("RequestingHeartType:{}/{}/", helpers.size(), asked);
    for (size_t place = 0; place < helpers.size(); ++place)
        text += fmt::format("{{{}_{}:9}},", place + 1, helpers[place]);
    return text;
}

TEST_F(Attacks, ALivesMailAndAHelpArePaidOnlyAsOneHelpOfAnotherTeammatesRequest) {
    const auto anna = Guest("the device secret of anna"), ben = Guest("the device secret of ben"),
               mallory = Guest("the device secret of mallory"), carl = Guest("the device secret of carl");
    const std::string a = TakeNumber(*anna), b = TakeNumber(*ben), m = TakeNumber(*mallory), c = TakeNumber(*carl);
    const std::string chat = "FBLeaderBoard/LeaderBoard/LBChat/owls/Messages/",
                      mails = "FBLeaderBoard/LeaderBoard/LBLivesData/";
    Joins(*ben, b, "owls");
    Joins(*mallory, m, "owls");
    anna->Expect<wire::Done>(wire::Commit{{Set("FBLeaderBoard/LeaderBoard/LBTeam/owls",
        fmt::format(R"({{"Leader":"{}","TeamUserIDs":"{},{},{}"}})", a, a, b, m))}});
    anna->Expect<wire::Done>(wire::Commit{
        {Merge(chat + a, fmt::format(R"({{"100":"{}","101":"{}"}})", LivesRequest(5, {}), LivesRequest(1, {m})))}});
    // The commit of a help: the asker's mail, the helper's answer, and the helper added to the request.
    const auto help = [&](const std::string& helper, const std::string& asker, int64_t at, const std::string& request,
                          const std::string& field = "100") {
        return wire::Commit{{Merge(mails + asker, fmt::format(R"({{"{}":"{}:Helper"}})", at, helper)),
            Merge(chat + helper, fmt::format(R"({{"{}":"HelpType:{}"}})", at, asker)),
            Update(chat + asker, fmt::format(R"({{"{}":"{}"}})", field, request))}};
    };
    const auto stored = [&](const std::string& path) {
        return anna->Expect<wire::Snapshots>(wire::Read{Document(path)}).snapshots.at(0);
    };
    const auto also = [](wire::Commit commit, CloudWrite write) {
        commit.writes.push_back(std::move(write));
        return commit;
    };

    ben->Expect<wire::Done>(help(b, a, 200, LivesRequest(5, {b})));
    for (const auto& [who, what, commit] : std::initializer_list<std::tuple<TestGame*, const char*, wire::Commit>>{
             {mallory.get(), "a mail alone", wire::Commit{{Merge(mails + a, R"({"300":")" + m + R"(:Mal"})")}}},
             {anna.get(), "a mail to herself", wire::Commit{{Merge(mails + a, R"({"300":")" + a + R"(:Anna"})")}}},
             {mallory.get(), "an answer alone", wire::Commit{{Merge(chat + m, R"({"300":"HelpType:)" + a + R"("})")}}},
             {mallory.get(), "an answer in another's name",
                 wire::Commit{{Merge(chat + b, R"({"300":"HelpType:)" + a + R"("})"),
                     Update(chat + a, R"({"100":")" + LivesRequest(5, {b, m}) + R"("})")}}},
             {mallory.get(), "a mail in another's name",
                 wire::Commit{{Merge(mails + a, R"({"300":")" + b + R"(:Ben"})"),
                     Merge(chat + m, R"({"300":"HelpType:)" + a + R"("})"),
                     Update(chat + a, R"({"100":")" + LivesRequest(5, {b, m}) + R"("})")}}},
             {ben.get(), "a second help of the same helper", help(b, a, 300, LivesRequest(5, {b, b}))},
             {ben.get(), "a help that the request counts already", help(b, a, 300, LivesRequest(5, {b}))},
             {mallory.get(), "a help that drops another's", help(m, a, 300, LivesRequest(5, {m}))},
             {mallory.get(), "a help in another's place", help(m, a, 300, LivesRequest(5, {b, c}))},
             {ben.get(), "a help of a full request", help(b, a, 300, LivesRequest(1, {m, b}), "101")},
             {mallory.get(), "a request made up beside its help", help(m, a, 300, LivesRequest(5, {m}), "150")},
             {anna.get(), "a help of her own request", help(a, a, 300, LivesRequest(5, {b, a}))},
             {carl.get(), "a help from outside the team", help(c, a, 300, LivesRequest(5, {b, c}))},
             {mallory.get(), "a help with a second answer",
                 also(help(m, a, 300, LivesRequest(5, {b, m})), Merge(chat + m, R"({"301":"HelpType:)" + a + R"("})"))},
             {mallory.get(), "a help with a second mail",
                 also(help(m, a, 300, LivesRequest(5, {b, m})), Merge(mails + a, R"({"301":")" + m + R"(:Mal"})"))},
         })
        EXPECT_EQ(who->Refused(commit).code, Code::Denied) << what;

    mallory->Expect<wire::Done>(help(m, a, 300, LivesRequest(5, {b, m})));
    EXPECT_EQ(stored(chat + a)["100"], CloudValue(LivesRequest(5, {b, m})));
    EXPECT_THAT(stored(mails + a).fields, testing::ElementsAre(testing::Key("200"), testing::Key("300")));
    EXPECT_EQ(stored(chat + m).fields.size(), 1u);
    // The asker takes her mails once paid.
    anna->Expect<wire::Done>(
        wire::Commit{{CloudWrite{Kind::Update, Document(mails + a), CloudMap{{"200", CloudValue::Delete()}}}}});
    anna->Expect<wire::Done>(wire::Commit{{Delete(mails + a)}});
}

TEST_F(Attacks, AFriendIsAddedToAnothersRecordOnlyAsTheAcceptOfARequestThatTheOwnerSent) {
    const auto anna = Guest("the device secret of anna"), ben = Guest("the device secret of ben"),
               mallory = Guest("the device secret of mallory");
    const std::string a = TakeNumber(*anna), b = TakeNumber(*ben), m = TakeNumber(*mallory);
    const auto request = [](const std::string& from, const std::string& to) {
        return fmt::format(R"({{"sentFromUser":"{}","sentToUser":"{}","requestDateTime":5}})", from, to);
    };
    const auto befriended = [](const std::string& id) {
        return fmt::format(R"({{"userID":"{}","friendshipUniqueID":"f{}"}})", id, id);
    };
    const auto write = [](const std::string& owner, const std::string& requests, const std::string& friends) {
        const std::string text = fmt::format(R"({{"gameFriendRequests":[{}],"gameFriends":[{}]}})", requests, friends);
        return wire::Commit{
            {{Kind::Merge, Document("UserGameFriendDataBase/" + owner), {{"UserGameFriendsData", text}}}}};
    };
    // Anna sent ben a request, and keeps it in her record.
    anna->Expect<wire::Done>(write(a, request(a, b), ""));

    // Mallory neither makes herself anna's friend, nor files a request in anna's name to accept it then.
    EXPECT_EQ(mallory->Refused(write(a, request(a, b), befriended(m))).code, Code::Denied);
    EXPECT_EQ(mallory->Refused(write(a, request(a, b) + "," + request(a, m), "")).code, Code::Denied);
    EXPECT_EQ(mallory->Refused(write(a, request(a, b) + "," + request(b, a), "")).code, Code::Denied);

    // Her own request goes in; ben's accept of anna's request makes him anna's friend, and takes the request away.
    mallory->Expect<wire::Done>(write(a, request(a, b) + "," + request(m, a), ""));
    ben->Expect<wire::Done>(write(a, request(m, a), befriended(b)));
    // Once unfriended, he is not a friend again without another request.
    ben->Expect<wire::Done>(write(a, request(m, a), ""));
    EXPECT_EQ(ben->Refused(write(a, request(m, a), befriended(b))).code, Code::Denied);
}

TEST_F(Attacks, AWorldChatMessageIsWrittenByItsSenderAndOthersOnlyHelpARequestOrTrimTheChat) {
    const auto anna = Guest("the device secret of anna"), mallory = Guest("the device secret of mallory");
    const std::string a = TakeNumber(*anna);
    TakeNumber(*mallory);
    const std::string annas = "GlobalChatDataBase/GlobalChatDocumentData/GlobalChatMessagesData/" + a;
    // A message as the game stores it, under its time: 2 is a line of talk, 3 a request for lives.
    const auto message = [&](int64_t at, int kind, const std::string& text, const std::string& sender = {}) {
        const std::string body =
            fmt::format(R"({{"chatUserID":"{}","chatTime":{},"chatMessageType":{},"chatMessage":"{}"}})",
                sender.empty() ? a : sender, at, kind, text);
        return wire::Commit{{{Kind::Merge, Document(annas), {{std::to_string(at), body}}}}};
    };
    anna->Expect<wire::Done>(message(100, 2, "hello"));
    anna->Expect<wire::Done>(message(101, 3, "0/5/"));

    // Mallory neither adds a line to anna's messages, nor changes one, nor turns her request into talk.
    for (const auto& [what, commit] : std::initializer_list<std::pair<const char*, wire::Commit>>{
             {"a line in her name", message(102, 2, "I cheat")},
             {"her line changed", message(100, 2, "I cheat")},
             {"her request made talk", message(101, 2, "I cheat")},
             {"her request named by another", message(101, 3, "1/5/", "mallory")},
             {"her messages deleted", wire::Commit{{Delete(annas)}}},
         })
        EXPECT_EQ(mallory->Refused(commit).code, Code::Denied) << what;

    // A help changes the request in place, and every game trims the oldest lines.
    mallory->Expect<wire::Done>(message(101, 3, "1/5/{1_m:9},"));
    mallory->Expect<wire::Done>(
        wire::Commit{{CloudWrite{Kind::Update, Document(annas), CloudMap{{"100", CloudValue::Delete()}}}}});
    const CloudSnapshot stored = anna->Expect<wire::Snapshots>(wire::Read{Document(annas)}).snapshots.at(0);
    EXPECT_THAT(stored.fields, testing::ElementsAre(testing::Key("101")));
}

TEST_F(Attacks, AnInboxMessageIsClaimedOnlyByAPlayerWhomItNamesInTheirOwnName) {
    const auto anna = Guest("the device secret of anna"), mallory = Guest("the device secret of mallory");
    const std::string annaNumber = TakeNumber(*anna), malloryNumber = TakeNumber(*mallory);
    const std::string gift = "FBLeaderBoard/LeaderBoard/Inbox/7";
    TestGame operatorGame(node_->Port());
    operatorGame.Expect<wire::Welcome>(wire::Hello{settings_.operatorToken});
    operatorGame.Expect<wire::Done>(wire::Commit{{Set(gift,
        fmt::format(R"({{"messageSendTime":7,"sendTo":["{}"],"claimedBy":[],"messageText":"gift"}})", annaNumber))}});
    const auto claim = [&](const std::string& id) {
        return wire::Commit{
            {{Kind::Update, Document(gift), {{"claimedBy", CloudValue::ArrayUnion({CloudValue(id)})}}}}};
    };

    EXPECT_EQ(mallory->Refused(claim(malloryNumber)).code, Code::Denied);
    EXPECT_EQ(mallory->Refused(claim(annaNumber)).code, Code::Denied);
    EXPECT_EQ(anna->Refused(wire::Commit{{Update(gift, R"({"messageText":"more coins"})")}}).code, Code::Denied);
    EXPECT_EQ(anna->Refused(wire::Commit{{Update(gift, fmt::format(R"({{"sendTo":["{}"]}})", malloryNumber))}}).code,
        Code::Denied);
    // Her number as a number, which names her as its text does.
    EXPECT_EQ(anna->Refused(wire::Commit{{Update(gift, fmt::format(R"({{"claimedBy":[{}]}})", annaNumber))}}).code,
        Code::Denied);
    anna->Expect<wire::Done>(claim(annaNumber));
    // Listed again, again and again, her claims would push any later one past what a game reads of the list.
    EXPECT_EQ(
        anna->Refused(wire::Commit{{Update(gift, fmt::format(R"({{"claimedBy":["{0}","{0}"]}})", annaNumber))}}).code,
        Code::Denied);
    const CloudSnapshot claimed = anna->Expect<wire::Snapshots>(wire::Read{Document(gift)}).snapshots.at(0);
    EXPECT_EQ(claimed["claimedBy"], CloudValue(std::vector<std::string>{annaNumber}));
    EXPECT_EQ(claimed["messageText"].ToString(), "gift");

    // A claim may carry the token of the claimant's device, merged into the other claimants', which it leaves as they
    // stand; replacing them, it would take theirs away.
    const std::string shared = "FBLeaderBoard/LeaderBoard/Inbox/8";
    operatorGame.Expect<wire::Done>(wire::Commit{
        {Set(shared, fmt::format(R"({{"messageSendTime":8,"sendTo":["{}","{}"],"claimedBy":[],"messageText":"gift"}})",
                         annaNumber, malloryNumber))}});
    const auto tokened = [&](const std::string& id, CloudMap tokens, Kind kind = Kind::Merge) {
        return wire::Commit{{{kind, Document(shared),
            {{"claimedBy", CloudValue::ArrayUnion({CloudValue(id)})}, {"claimTokens", std::move(tokens)}}}}};
    };
    EXPECT_EQ(anna->Refused(tokened(annaNumber, {{malloryNumber, "hers"}})).code, Code::Denied);
    EXPECT_EQ(anna->Refused(tokened(annaNumber, {{annaNumber, 5}})).code, Code::Denied);
    EXPECT_EQ(anna->Refused(tokened(annaNumber, {{annaNumber, std::string(65, 'a')}})).code, Code::Denied);
    anna->Expect<wire::Done>(tokened(annaNumber, {{annaNumber, "annas"}}));
    EXPECT_EQ(mallory->Refused(tokened(malloryNumber, {{malloryNumber, "hers"}}, Kind::Update)).code, Code::Denied);
    EXPECT_EQ(
        mallory->Refused(tokened(malloryNumber, {{annaNumber, "forged"}, {malloryNumber, "hers"}})).code, Code::Denied);
    mallory->Expect<wire::Done>(tokened(malloryNumber, {{malloryNumber, "hers"}}));
    const auto tokensAsSeenBy = [&](TestGame& game) {
        return game.Expect<wire::Snapshots>(wire::Read{Document(shared)}).snapshots.at(0)["claimTokens"];
    };
    EXPECT_EQ(tokensAsSeenBy(operatorGame), CloudValue(CloudMap{{annaNumber, "annas"}, {malloryNumber, "hers"}}));
    // Each claimant reads her own token alone: another's would tell her nothing but a secret.
    EXPECT_EQ(tokensAsSeenBy(*anna), CloudValue(CloudMap{{annaNumber, "annas"}}));
    EXPECT_EQ(tokensAsSeenBy(*mallory), CloudValue(CloudMap{{malloryNumber, "hers"}}));
}

// A player reads the notes of a version, which every device shows, and the messages that name her: not whom the
// operators paid what, nor anybody's claim.
TEST_F(Attacks, APlayerReadsOfTheInboxOnlyTheNotesAndTheMessagesThatNameHer) {
    const auto anna = Guest("the device secret of anna"), mallory = Guest("the device secret of mallory");
    const std::string annaNumber = TakeNumber(*anna), malloryNumber = TakeNumber(*mallory);
    TestGame operatorGame(node_->Port());
    operatorGame.Expect<wire::Welcome>(wire::Hello{settings_.operatorToken});
    const auto post = [&](int sent, const std::string& to) {
        operatorGame.Expect<wire::Done>(wire::Commit{{Set(fmt::format("FBLeaderBoard/LeaderBoard/Inbox/{}", sent),
            fmt::format(R"({{"messageSendTime":{},"sendTo":[{}],"claimedBy":[],"claimTokens":{{}},"messageText":"m"}})",
                sent, to))}});
    };
    post(20, R"("Android")");
    post(21, fmt::format(R"("{}")", annaNumber));
    post(22, fmt::format(R"("{}","{}")", malloryNumber, annaNumber));
    post(23, R"("IOS","12345")");
    const auto ids = [](const std::vector<CloudSnapshot>& found) {
        std::vector<std::string> named;
        for (const CloudSnapshot& snapshot : found) named.push_back(snapshot.Id());
        return named;
    };
    const CloudQuery inbox = Query("FBLeaderBoard/LeaderBoard/Inbox");
    const auto find = [&](TestGame& game, const std::string& addressee) {
        return ids(game.Expect<wire::Snapshots>(wire::Find{inbox.WhereArrayContains("sendTo", CloudValue(addressee))})
                .snapshots);
    };
    EXPECT_THAT(find(*mallory, malloryNumber), testing::ElementsAre("22"));
    EXPECT_THAT(find(*anna, annaNumber), testing::ElementsAre("21", "22"));
    EXPECT_THAT(find(*mallory, "Android"), testing::ElementsAre("20"));
    EXPECT_THAT(find(*anna, "IOS"), testing::ElementsAre("23"));
    EXPECT_THAT(ids(operatorGame.Expect<wire::Snapshots>(wire::Find{inbox}).snapshots),
        testing::ElementsAre("20", "21", "22", "23"));
    // Whole, the inbox would cost a check of each message that it holds; another's number is not hers to search.
    const wire::Failure whole = mallory->Refused(wire::Find{inbox});
    EXPECT_EQ(whole.code, Code::Denied);
    EXPECT_THAT(whole.text, testing::HasSubstr("the inbox is not read whole"));
    const wire::Failure annas =
        mallory->Refused(wire::Find{inbox.WhereArrayContains("sendTo", CloudValue(annaNumber))});
    EXPECT_EQ(annas.code, Code::Denied);
    EXPECT_THAT(annas.text, testing::HasSubstr("her own number"));
    EXPECT_EQ(mallory->Refused(wire::Read{Document("FBLeaderBoard/LeaderBoard/Inbox/21")}).code, Code::Denied);
    EXPECT_EQ(anna->Expect<wire::Snapshots>(wire::Read{Document("FBLeaderBoard/LeaderBoard/Inbox/21")})
                  .snapshots.at(0)["messageText"]
                  .ToString(),
        "m");
    // A listener would hear every message as it is written.
    EXPECT_EQ(mallory->Refused(wire::Listen{3, inbox}).code, Code::Denied);
    EXPECT_EQ(mallory->Refused(wire::Listen{4, inbox.WhereArrayContains("sendTo", CloudValue(malloryNumber))}).code,
        Code::Denied);
}

// A player holds a number that her device took, one that her account took and one whose identity record names her
// account: each device of hers reads the tokens of her claims by all of them, and of nobody else's.
TEST_F(Attacks, APlayerReadsTheTokensOfTheClaimsOfEachOfHerNumbers) {
    const auto phone = Guest("the device secret of anna"), mallory = Guest("the device secret of mallory");
    const std::string first = TakeNumber(*phone), malloryNumber = TakeNumber(*mallory);
    phone->SignIn("Google", "anna", "secret");
    const std::string second = TakeNumber(*phone);
    phone->Expect<wire::Done>(wire::Commit{{Set(Identities + first, R"({"GOOGLE":["Anna@Example.test"]})")}});
    // Signed in at once, the tablet is no guest: the record of her first number names her account alone.
    TestGame tablet(node_->Port());
    tablet.SignIn("Google", "anna", "secret");
    TestGame operatorGame(node_->Port());
    operatorGame.Expect<wire::Welcome>(wire::Hello{settings_.operatorToken});
    const std::string gift = "FBLeaderBoard/LeaderBoard/Inbox/30";
    operatorGame.Expect<wire::Done>(wire::Commit{{Set(
        gift, fmt::format(R"({{"messageSendTime":30,"sendTo":["{0}","{1}","{2}"],"claimedBy":["{0}","{1}","{2}"],)"
                          R"("claimTokens":{{"{0}":"phone","{1}":"tablet","{2}":"malloryś"}},"messageText":"gift"}})",
                  first, second, malloryNumber))}});
    const auto tokensAsSeenBy = [&](TestGame& game) {
        return game.Expect<wire::Snapshots>(wire::Read{Document(gift)}).snapshots.at(0)["claimTokens"];
    };
    const CloudValue annas(CloudMap{{first, "phone"}, {second, "tablet"}});
    EXPECT_EQ(tokensAsSeenBy(*phone), annas);
    EXPECT_EQ(tokensAsSeenBy(tablet), annas);
    EXPECT_EQ(tokensAsSeenBy(*mallory), CloudValue(CloudMap{{malloryNumber, "malloryś"}}));
    const auto found =
        tablet
            .Expect<wire::Snapshots>(
                wire::Find{Query("FBLeaderBoard/LeaderBoard/Inbox").WhereArrayContains("sendTo", CloudValue(first))})
            .snapshots;
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]["claimTokens"], annas);
}

// A message to as many as the operator's tool names is read by the last of them, and refused to a player whom it does
// not name, at the cost of one look-up of her numbers: it cost two statements for each addressee before hers. An
// addressee that the database cannot hold as a text holds back nobody's read.
TEST_F(Attacks, AMessageToTenThousandIsReadByItsLastAddresseeAlone) {
    const auto anna = Guest("the device secret of anna"), mallory = Guest("the device secret of mallory");
    const std::string annaNumber = TakeNumber(*anna);
    TakeNumber(*mallory);
    CloudArray to;
    for (int number = 100; number < 100 + 9'998; ++number) to.emplace_back(std::to_string(number));
    to.emplace_back(std::string("1\0", 2));
    to.emplace_back(annaNumber);
    const std::string gift = "FBLeaderBoard/LeaderBoard/Inbox/31";
    TestGame operatorGame(node_->Port());
    operatorGame.Expect<wire::Welcome>(wire::Hello{settings_.operatorToken});
    operatorGame.Expect<wire::Done>(wire::Commit{{{Kind::Set, Document(gift),
        {{"messageSendTime", 31}, {"sendTo", to}, {"claimedBy", CloudArray{}}, {"messageText", "gift"}}}}});
    EXPECT_EQ(
        anna->Expect<wire::Snapshots>(wire::Read{Document(gift)}).snapshots.at(0)["messageText"].ToString(), "gift");
    EXPECT_EQ(mallory->Refused(wire::Read{Document(gift)}).code, Code::Denied);
    anna->Expect<wire::Done>(wire::Commit{
        {{Kind::Merge, Document(gift), {{"claimedBy", CloudValue::ArrayUnion({CloudValue(annaNumber)})}}}}});
}

TEST_F(Attacks, TheTrustedTimeTakesOnlyTheServersClock) {
    const auto mallory = Guest("the device secret of mallory");
    EXPECT_EQ(mallory
                  ->Refused(wire::Commit{{Set("TestTime/TimeStore",
                      fmt::format(R"({{"time":{{"$time":{}}}}})", DateTime::From(2099, 1, 1).ticks))}})
                  .code,
        Code::Denied);
    EXPECT_EQ(mallory->Refused(wire::Commit{{Delete("TestTime/TimeStore")}}).code, Code::Denied);
    mallory->Expect<wire::Done>(
        wire::Commit{{{Kind::Set, Document("TestTime/TimeStore"), {{"time", CloudValue::ServerTimestamp()}}}}});
    const CloudSnapshot time =
        mallory->Expect<wire::Snapshots>(wire::Read{Document("TestTime/TimeStore")}).snapshots.at(0);
    ASSERT_TRUE(time["time"].As<DateTime>());
    EXPECT_LT(time["time"].As<DateTime>()->Year(), 2099);
}

TEST_F(Attacks, OversizedDeepAndMalformedRequestsAreRefusedAndTheConnectionGoesOn) {
    const auto mallory = Guest("the device secret of mallory");
    const std::string deep = std::string(50000, '[') + std::string(50000, ']');
    const std::string big(CloudDatabase::MaxDocumentBytes + 10, 'x');
    // Texts that the game could not have made: a real request with a part put in by hand.
    const auto commit = [](const std::string& value) {
        const std::string text = wire::Encode(wire::Request{5, wire::Commit{{Set("Players/m", R"({"a":"HOLE"})")}}});
        return text.substr(0, text.find("\"HOLE\"")) + value + text.substr(text.find("\"HOLE\"") + 6);
    };
    const std::string read = wire::Encode(wire::Request{5, wire::Read{Document("Players/m")}});
    const std::pair<std::string, Code> cases[] = {
        {commit(deep), Code::Invalid},
        {commit('"' + big + '"'), Code::TooLarge},
        {"not json at all", Code::Invalid},
        {R"({"id":5,"do":"read","path":["Players"]})", Code::Invalid},
        {R"({"id":5,"do":"read","path":["Players","a/b"]})", Code::Invalid},
        {R"({"id":5,"do":"teleport"})", Code::Invalid},
        {read.substr(0, read.size() - 3), Code::Invalid},
    };
    for (const auto& [text, code] : cases) {
        mallory->SendRaw(text);
        const wire::ServerMessage answer = wire::DecodeServerMessage(mallory->ReceiveRaw());
        const auto* failure = std::get_if<wire::Failure>(&std::get<wire::Reply>(answer).outcome);
        ASSERT_TRUE(failure) << text.substr(0, 80);
        EXPECT_EQ(failure->code, code) << text.substr(0, 80) << ": " << failure->text;
        EXPECT_FALSE(failure->text.empty());
    }
    mallory->Expect<wire::Done>(wire::Commit{{Set("Players/m", R"({"a":1})")}});

    // A document that grows past the limit by a merge is refused too.
    const std::string half(CloudDatabase::MaxDocumentBytes / 2 + 10, 'y');
    mallory->Expect<wire::Done>(wire::Commit{{Set("Players/n", fmt::format(R"({{"a":"{}"}})", half))}});
    EXPECT_EQ(mallory->Refused(wire::Commit{{Merge("Players/n", fmt::format(R"({{"b":"{}"}})", half))}}).code,
        Code::TooLarge);

    // A message past the limit of a request is not read at all: the connection ends, and the next one is served.
    mallory->SendRaw(commit('"' + std::string(wire::MaxRequestBytes, 'x') + '"'));
    EXPECT_TRUE(mallory->ReceiveRaw().empty());
    EXPECT_FALSE(mallory->IsOpen());
    Guest("the device secret of mallory")->Expect<wire::Done>(wire::Commit{{Set("Players/m", R"({"a":2})")}});
}

TEST_F(Attacks, ARequestFloodIsLimitedAndForgedSessionsAreRefused) {
    const auto mallory = Guest("the device secret of mallory");
    const std::string chat = "FBLeaderBoard/LeaderBoard/LBChat/team1/Messages/";
    for (int message = 0; message < 10; ++message)
        mallory->Expect<wire::Done>(wire::Commit{{Merge(chat + "m", fmt::format(R"({{"t{}":"hi"}})", message))}});
    EXPECT_EQ(mallory->Refused(wire::Commit{{Merge(chat + "m", R"({"t10":"hi"})")}}).code, Code::RateLimited);
    EXPECT_EQ(mallory
                  ->Refused(wire::Commit{
                      {Merge("GlobalChatDataBase/GlobalChatDocumentData/GlobalChatMessagesData/m", R"({"t":"hi"})")}})
                  .code,
        Code::RateLimited);

    TestGame forger(node_->Port());
    const wire::SignedIn real = forger.Expect<wire::SignedIn>(wire::SignIn{"Guest", "", "the device secret of forger"});
    for (const std::string& forged :
        {real.session + "0", std::string("someone.someone.99999999999999999.00"), std::string("x")})
        EXPECT_EQ(forger.Refused(wire::Hello{forged}).code, Code::Denied) << forged;
    EXPECT_EQ(forger.Refused(wire::Commit{{Set("Players/f", R"({"a":1})")}}).code, Code::Denied);
    forger.Expect<wire::Welcome>(wire::Hello{real.session});
    EXPECT_EQ(forger.Refused(wire::Hello{real.session + "0"}).code, Code::Denied);
    EXPECT_EQ(forger.Refused(wire::Commit{{Set("Players/f", R"({"a":1})")}}).code, Code::Denied);
    EXPECT_EQ(forger.Refused(wire::SignIn{"Guest", "", "short"}).code, Code::Denied);

    // Guessing a password is cut short: the first sign-in made the account, nine guesses fail, and then all wait.
    forger.Expect<wire::SignedIn>(wire::SignIn{"Google", "victim", "the right one"});
    for (int guess = 0; guess < 9; ++guess)
        EXPECT_EQ(forger.Refused(wire::SignIn{"Google", "victim", fmt::format("guess {}", guess)}).code, Code::Denied);
    // However the account is typed.
    for (const char* typed : {"Victim", " victim", "victim@example.test", "VICTIM@Example.test "})
        EXPECT_EQ(forger.Refused(wire::SignIn{"Google", typed, "the right one"}).code, Code::RateLimited) << typed;
}

// A player's own record holds no field, nor the whole, past what a game writes; one stored larger before only shrinks,
// so that her other writes go on. Its writes, of hers or of others' records, come only so often.
TEST_F(Attacks, APlayersOwnRecordIsBoundedAndItsWritesAreLimited) {
    const auto anna = Guest("the device secret of anna"), mallory = Guest("the device secret of mallory");
    const std::string a = TakeNumber(*anna), m = TakeNumber(*mallory);
    const auto merge = [&](const std::string& number, CloudMap fields) {
        return wire::Commit{{{Kind::Merge, Document(Players + number), std::move(fields)}}};
    };
    mallory->Expect<wire::Done>(merge(m, {{"ReachLevel", 30}, {"TeamQuestPrefsDataString", std::string(60'000, 'q')}}));
    EXPECT_EQ(mallory->Refused(merge(m, {{"UserBio", 1}, {"Junk", std::string(70'000, 'j')}})).code, Code::Denied);
    EXPECT_EQ(
        mallory->Refused(merge(m, {{"Deep", CloudArray(7'000, CloudValue(std::string(9, 'd')))}})).code, Code::Denied);
    CloudMap many;
    for (int each = 0; each < 3; ++each) many[fmt::format("More{}", each)] = std::string(60'000, 'm');
    EXPECT_EQ(mallory->Refused(merge(m, many)).code, Code::Denied);

    TestGame operatorGame(node_->Port());
    operatorGame.Expect<wire::Welcome>(wire::Hello{settings_.operatorToken});
    operatorGame.Expect<wire::Done>(merge(a, {{"ViewedUsers", std::string(300'000, 'w')}}));
    anna->Expect<wire::Done>(merge(a, {{"ReachLevel", 31}}));
    EXPECT_EQ(anna->Refused(merge(a, {{"ViewedUsers", std::string(300'001, 'w')}})).code, Code::Denied);
    EXPECT_EQ(anna->Refused(merge(a, {{"Notes", std::string(2000, 'n')}})).code, Code::Denied);
    anna->Expect<wire::Done>(merge(a, {{"ViewedUsers", ""}}));

    // As many as the limit takes in a burst, her refused writes among them, then no more for a while, also of
    // another's record.
    int taken = 0;
    while (taken < 1000 && std::holds_alternative<wire::Done>(mallory->Ask(merge(m, {{"WinStreak", taken}})))) ++taken;
    EXPECT_EQ(taken, Server::RecordWritesPerWindow - 4);
    EXPECT_EQ(mallory->Refused(merge(m, {{"WinStreak", 0}})).code, Code::RateLimited);
    EXPECT_EQ(
        mallory->Refused(wire::Commit{{{Kind::Update, Document(Players + a), {{"Help", CloudValue::Increment(1)}}}}})
            .code,
        Code::RateLimited);
    anna->Expect<wire::Done>(merge(a, {{"WinStreak", 3}}));
}

TEST_F(Attacks, HelpsAndGiftClaimsInABurstAreTakenWhereNewLinesAreLimited) {
    const auto anna = Guest("the device secret of anna"), ben = Guest("the device secret of ben");
    const std::string a = TakeNumber(*anna), b = TakeNumber(*ben);
    const std::string chat = "FBLeaderBoard/LeaderBoard/LBChat/owls/Messages/",
                      mails = "FBLeaderBoard/LeaderBoard/LBLivesData/";
    Joins(*ben, b, "owls");
    anna->Expect<wire::Done>(wire::Commit{{Set(
        "FBLeaderBoard/LeaderBoard/LBTeam/owls", fmt::format(R"({{"Leader":"{}","TeamUserIDs":"{},{}"}})", a, a, b))}});
    // Anna's gifts and requests for lives, a dozen of each, stored as the operator does.
    constexpr int Burst = 12;
    CloudMap lines;
    for (int at = 0; at < Burst; ++at) {
        lines[std::to_string(100 + at)] = CloudValue(fmt::format("CookPassType:Coin/50/{}", a));
        lines[std::to_string(200 + at)] = CloudValue(LivesRequest(5, {}));
    }
    TestGame operatorGame(node_->Port());
    operatorGame.Expect<wire::Welcome>(wire::Hello{settings_.operatorToken});
    operatorGame.Expect<wire::Done>(wire::Commit{{CloudWrite{Kind::Merge, Document(chat + a), lines}}});

    // Ben taps Claim on each gift and Help on each request as fast as he can: each changes a line that stands.
    for (int at = 0; at < Burst; ++at) {
        ben->Expect<wire::Done>(
            wire::Commit{{Update(chat + a, fmt::format(R"({{"{}":"CookPassType:Coin/50/{},{}"}})", 100 + at, a, b)),
                Merge(Players + b, fmt::format(R"({{"GiftClaims":"{}"}})", at))}});
        ben->Expect<wire::Done>(wire::Commit{{Merge(mails + a, fmt::format(R"({{"{}":"{}:Ben"}})", 300 + at, b)),
            Merge(chat + b, fmt::format(R"({{"{}":"HelpType:{}"}})", 300 + at, a)),
            Update(chat + a, fmt::format(R"({{"{}":"{}"}})", 200 + at, LivesRequest(5, {b})))}});
    }
    // What he writes anew is held to a few lines in a few seconds: in his team's chat, and anywhere else.
    for (int at = 0; at < 10; ++at)
        ben->Expect<wire::Done>(
            wire::Commit{{Merge(chat + b, fmt::format(R"({{"{}":"ChatType:thanks"}})", 400 + at))}});
    EXPECT_EQ(ben->Refused(wire::Commit{{Merge(chat + b, R"({"410":"ChatType:thanks"})")}}).code, Code::RateLimited);
    EXPECT_EQ(ben->Refused(wire::Commit{{Merge("GlobalChatDataBase/GlobalChatDocumentData/GlobalChatMessagesData/" + b,
                               R"({"1":"hi"})")}})
                  .code,
        Code::RateLimited);
    // A line that is not added is refused without being stored.
    const CloudSnapshot bens = anna->Expect<wire::Snapshots>(wire::Read{Document(chat + b)}).snapshots.at(0);
    EXPECT_EQ(bens.fields.size(), static_cast<size_t>(Burst + 10));
    EXPECT_FALSE(bens.Has("410"));
}

TEST_F(Attacks, AListenerThatCannotKeepUpIsDroppedAndResumes) {
    ServerOptions tuning;
    tuning.queueBytes = 256 << 10;
    TestNode small(Url(), settings_, tuning);
    const auto writer = Guest("the device secret of anna"), slow = Guest("the device secret of ben", small.Port());
    slow->Expect<wire::Done>(wire::Listen{1, Query("Big")});
    const int64_t after = slow->NextPush()->after;
    // More than the kernel's buffers of both ends and the node's queue hold together.
    constexpr int Documents = 120;
    const std::string body(200 << 10, 'z');
    for (int document = 0; document < Documents; ++document)
        writer->Expect<wire::Done>(
            wire::Commit{{Set(fmt::format("Big/d{}", document), fmt::format(R"({{"a":"{}"}})", body))}});
    // It has read nothing meanwhile, so the server has given up on it: what it then reads ends in the close.
    for (int message = 0; message < 2 * Documents && slow->IsOpen(); ++message)
        slow->ReceiveRaw(std::chrono::seconds(1));
    EXPECT_FALSE(slow->IsOpen());

    const auto back = Guest("the device secret of ben", small.Port());
    back->Expect<wire::Done>(wire::Listen{1, Query("Big"), after, {}});
    size_t heard = 0;
    while (heard < Documents) {
        const std::optional<wire::Push> push = back->NextPush();
        ASSERT_TRUE(push);
        heard += push->changes.size();
    }
    EXPECT_EQ(heard, size_t{Documents});
}

TEST_F(Attacks, AGameThatReadsNoneOfItsAnswersHasNoMoreOfItsRequestsCarriedOut) {
    ServerOptions tuning;
    tuning.queueBytes = 256 << 10;
    TestNode small(Url(), settings_, tuning);
    const auto writer = Guest("the device secret of anna"), deaf = Guest("the device secret of ben", small.Port());
    writer->Expect<wire::Done>(
        wire::Commit{{Set("Big/d", fmt::format(R"({{"a":"{}"}})", std::string(200 << 10, 'z')))}});
    // Answers of more than the kernel's buffers of both ends and the node's queue hold together, and then a write.
    constexpr int Reads = 120;
    for (int read = 1; read <= Reads; ++read)
        deaf->SendRaw(wire::Encode(wire::Request{read, wire::Read{Document("Big/d")}}));
    deaf->SendRaw(wire::Encode(wire::Request{Reads + 1, wire::Commit{{Set("Big/mark", R"({"n":1})")}}}));
    const auto marked = [&] {
        return writer->Expect<wire::Snapshots>(wire::Read{Document("Big/mark")}).snapshots.at(0).exists;
    };
    std::this_thread::sleep_for(std::chrono::seconds(2));
    EXPECT_FALSE(marked()) << "carried out while its answers piled up in the node";

    // As it reads them, the rest are carried out.
    for (int answer = 0; answer <= Reads; ++answer) ASSERT_FALSE(deaf->ReceiveRaw().empty()) << answer;
    EXPECT_TRUE(marked());
}

}  // namespace
}  // namespace dm::server
