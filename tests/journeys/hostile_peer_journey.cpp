// A player whose own client writes junk into every document that other games read, while two honest players sit on
// the screens that show them: what the server lets a player write goes in, and the rest is refused. By default each
// field takes a few kinds of junk; DUNMARROW_EVERY_JUNK=1 gives every field every kind.

#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>

#include <fmt/core.h>

#include "base/strings.hpp"
#include "journeys/play.hpp"
#include "journeys/team.hpp"
#include "journeys/team_events.hpp"
#include "services/cloud/document_rules.hpp"
#include "support/cloud_server.hpp"
#include "support/drop_relay.hpp"
#include "support/wire_client.hpp"

namespace dm {
namespace {

using Json = Player::Json;
using Kind = CloudWrite::Kind;
namespace wire = cloud::wire;
using namespace std::string_literals;

/// An error that the game logs once for a peer's junk that it refuses.
constexpr std::string_view RefusedJunk = "Refused a profile picture that is not a web address";
/// The most processor time that an honest frame's main thread may take while junk arrives: about 20 ms at the most
/// for a flood of the world's chat. Under the sanitizers every frame works several times longer, so there the frames
/// are printed and not held to it.
constexpr double SlowestFrameWorkMs = 100;
/// The longest that an honest frame may take by the clock, less the waits for the server's answers that a replayable
/// run makes. A loaded machine lengthens a frame: beside eight builds (a load of about 100 on 15 cores) one of 20 ms of
/// work took 130 ms, and one at the bound of work would take some 650 ms. A frame that blocks on the server,
/// a lock or the disk waits out a patience, of 3 s at the least for a call to the server.
constexpr double SlowestFrameMs = 1000;
#if defined(__SANITIZE_ADDRESS__)
constexpr bool FramesAreTimed = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool FramesAreTimed = false;
#else
constexpr bool FramesAreTimed = true;
#endif
#else
constexpr bool FramesAreTimed = true;
#endif
const std::string Players = "FBLeaderBoard/LeaderBoard/LBData/", Teams = "FBLeaderBoard/LeaderBoard/LBTeam/",
                  TeamChats = "FBLeaderBoard/LeaderBoard/LBChat/",
                  WorldChat = "GlobalChatDataBase/GlobalChatDocumentData/GlobalChatMessagesData/",
                  Friends = "UserGameFriendDataBase/", Friendships = "UserGameFriendshipDataBase/",
                  Lives = "FBLeaderBoard/LeaderBoard/LBLivesData/", Inbox = "FBLeaderBoard/LeaderBoard/Inbox/";

struct Ids {
    std::string anna, bert, mallory, team;
    /// Their team's list of members and its total of levels, as stored before her writes.
    std::string members;
    int64_t total = 0;
    /// The names of every field that a player record holds.
    std::vector<std::string> playerFields;
    /// The inbox's gift to all three.
    std::string gift;
};

/// Maps and arrays down to the deepest that a document holds, its own map being the first.
CloudValue Deep(const CloudValue& bottom, int levels = cloud::MaxDocumentDepth - 1) {
    CloudValue value = bottom;
    for (int level = 0; level < levels; ++level)
        value = level % 2 ? CloudValue(CloudMap{{"x", value}}) : CloudValue(CloudArray{value});
    return value;
}

/// Values that no game writes, each of a kind that a reader could trip on. `huge` is the length of the longest text,
/// which leaves room in the document for the rest.
std::vector<CloudValue> Junk(size_t huge) {
    constexpr int64_t Most = std::numeric_limits<int64_t>::max(), Least = std::numeric_limits<int64_t>::min();
    return {
        CloudMap{{"ID", CloudArray{1, "b"}}, {"", nullptr}},
        CloudArray{CloudArray{}, nullptr, 1.5},
        std::string(huge, 'w'),
        Deep(std::string(1000, 'd')),
        Most,
        Least,
        int64_t{-1},
        1e308,
        -1e308,
        DateTime{Most},
        DateTime{Least},
        "",
        "\xe2\x80\xae\xf0\x9f\x92\xa5<color=red><size=900>",
        "99999999999999999999999",
        "ChatType:" + std::string(huge / 2, 'c'),
        std::string(20'000, '[') + std::string(20'000, ']'),
        R"({"chatUserID":7,"chatTime":"soon","gameFriends":[{"userID":{"a":1}}],"friendIds":[[],[]]})",
        true,
        nullptr,
    };
}

/// How many kinds of junk each field takes: variation `v` gives the field at `place` the kind `place + v`.
size_t Variations() {
    static const size_t count = std::getenv("DUNMARROW_EVERY_JUNK") ? Junk(0).size() : 3;
    return count;
}

/// Every one of `names` with junk, as the variation gives it; each kind of value stands in some field.
CloudMap JunkFields(const std::vector<std::string>& names, size_t variation, size_t huge) {
    const std::vector<CloudValue> junk = Junk(huge);
    CloudMap fields;
    for (size_t place = 0; place < names.size(); ++place)
        fields[names[place]] = junk[(place + variation) % junk.size()];
    return fields;
}

/// Names shaped like what the readers look for, and some that are not.
std::vector<std::string> MessageNames(int64_t now) {
    return {std::to_string(now), std::to_string(now + 1), "-1", "0", "99999999999999999999", "9223372036854775807",
        "nan", "1e9", std::string(300, '7'), "x"};
}

/// Texts that look like messages of each kind, with what follows the kind gone wrong.
std::vector<CloudValue> MessageTexts() {
    return {"ChatType:" + std::string(200'000, 'm'), "RequestHeartType:9999999999:-5",
        "RequestHeartType:" + std::string(5000, '9'), "JoinedTeamType:", "StickerType:99999",
        "TeamQuestType:{\"a\":", ":", CloudMap{{"ChatType", "hi"}}, CloudArray{"ChatType:hi"}, int64_t{5},
        DateTime{std::numeric_limits<int64_t>::max()}};
}

/// Answers to requests for lives that nobody helped: the server takes a help only beside the request that it adds to.
std::vector<CloudValue> HelpTexts(const Ids& ids) {
    return {"HelpType:" + ids.anna, "HelpType:../" + ids.anna, "HelpType:" + ids.mallory};
}

/// The fields of `names` each given every text in turn, one variation a write.
std::vector<CloudWrite> MessageWrites(
    const std::string& document, int64_t now, const std::vector<CloudValue>& texts = MessageTexts()) {
    const std::vector<std::string> names = MessageNames(now);
    CloudMap fields;
    for (size_t place = 0; place < names.size(); ++place) fields[names[place]] = texts[place % texts.size()];
    // The rest of the texts under names of their own.
    for (size_t place = names.size(); place < texts.size(); ++place)
        fields[std::to_string(now + static_cast<int64_t>(place))] = texts[place];
    return {{Kind::Merge, CloudDocument(Split(document, "/")), fields}};
}

/// The fields of a record of the game's own, by their names in the document, those that the whole record's writes
/// leave out among them.
const std::vector<std::string> PlayerFields = {"ID", "DisplayName", "EmailId", "Country", "ReachLevel", "TaskCompleted",
    "WinStreak", "AreaCompleted", "DailyLeaderBoardDate", "DailyLeaderBoardScore", "WeeklyLeaderBoardDate",
    "WeeklyLeaderBoardScore", "AvtarPic", "AvtarFrame", "Help", "Request", "IsActive", "TrmScore",
    "LastTrmScoreUpdatedDate", "TeamTrmScore", "LastTeamTrmScoreUpdateDate", "ZivevozorEdoruPrefsDataString",
    "IsPurchasedCookPass", "StarLeagueID", "LoggedInDeviceID", "Gender", "ProfilePicURL", "TeamQuestPrefsDataString",
    "IsVIP", "IsNoADPurchase", "LastUpdateTime", "UserJoinDate", "UserZodiacSign", "UserBio", "ViewedUsers",
    "isPurchasedCoinPass", "profileBadgeID", "GlobalLifeTime", "TeamLifeTime", "PlaymateLifeTime", "TeamTreasureClaims",
    "TeamQuestClaims", "HelpClaims", "SquadLeagueClaims"};

/// Those, and any other that an honest game has stored in its record: a field that the game comes to read is junked
/// with the rest.
std::vector<std::string> PlayerFieldsOf(Player& player, const std::string& id) {
    std::vector<std::string> names = PlayerFields;
    const Json record = player.Do("record", {{"user", id}})["fields"];
    for (const auto& [name, value] : record.items()) {
        if (std::ranges::find(names, name) == names.end() && name != "TeamID") {
            fmt::print("The record holds \"{}\" too\n", name);
            names.push_back(name);
        }
    }
    return names;
}

/// Her record in their team, its states of the team events in the shapes that the games write, for the round that
/// runs, as large as the server lets a record be and with counts past any that a game reaches.
CloudMap EventStates(const Ids& ids, size_t variation, int64_t now) {
    using Json = nlohmann::json;
    constexpr int64_t Most = std::numeric_limits<int64_t>::max(), Least = std::numeric_limits<int64_t>::min();
    const int64_t ticks = DateTime::FromUnixSeconds(now).ticks;
    Json quest = {{"EventStartDate", ticks}, {"currentTeamID", ids.team}, {"EventFinishedDate", 0}};
    Json treasure = {{"userID", ids.anna}}, claims = Json::array(), helps = Json::array();
    // The largest stands last.
    switch ((variation + 1) % 3) {
        case 0: {
            // Each quest done again and again, and every reward owed.
            Json done = Json::array(), owed = Json::array();
            for (int each = 0; each < 1000; ++each) {
                done.push_back(fmt::format("TeamQuest_{}", each % 12));
                owed.push_back(fmt::format("Chest {}", each % 7));
            }
            quest["myDoneTasks"] = done;
            quest["myRewardsToCollectIds"] = owed;
            quest["myActiveTask"] = "Quest 1";
            quest["myActiveTaskProgress"] = Json::array({INT32_MAX, INT32_MIN, -1});
            Json rounds = Json::array();
            for (int each = 0; each < 500; ++each)
                rounds.push_back({{"StartDate", ticks - each}, {"claims", Json::array({true, true, true, true})}});
            treasure["rounds"] = rounds;
            for (int each = 0; each < 200; ++each)
                claims.push_back({{"currentTeamID", ids.team}, {"EventStartDate", ticks},
                    {"id", fmt::format("TeamQuest_{}", each % 12)}, {"token", std::string(70, 't')}});
            // Of helps by each road: of a team's, of the world chat's, and of chats that no friendship names.
            for (int each = 0; each < 200; ++each)
                helps.push_back({{"from", ids.anna}, {"at", now - each}, {"byAnswer", each % 2 == 0}, {"paid", true},
                    {"matched", false}, {"token", std::string(70, 'h')},
                    {"chat", each % 3 == 0   ? ""
                             : each % 3 == 1 ? "world"
                                             : std::string(each, 'f')}});
            break;
        }
        case 1:
            quest["myDoneTasks"] = Json::array({std::string(20'000, 'q'), "", nullptr, 5});
            quest["myActiveTask"] = std::string(20'000, 'a');
            quest["myActiveTaskProgress"] = Json::array({Json::array({1}), "x"});
            treasure["rounds"] = Json::object({{"0", Json::array()}});
            claims.push_back({{"currentTeamID", ids.team}, {"EventStartDate", Most}, {"id", std::string(20'000, 'c')},
                {"token", Json::array({"t"})}});
            helps.push_back({{"from", std::string(20'000, 'f')}, {"at", Least}, {"paid", "yes"}});
            helps.push_back({{"from", ids.anna}, {"at", now}, {"chat", std::string(20'000, 'w')}});
            helps.push_back({{"from", ids.anna}, {"at", now}, {"byAnswer", true},
                {"chat", Json::parse(std::string(1000, '[') + std::string(1000, ']'))}});
            break;
        default:
            quest = {
                {"EventStartDate", "soon"}, {"currentTeamID", Json::array({ids.team})}, {"myDoneTasks", {{"a", 1}}}};
            treasure = Json::array({treasure});
            claims = {{"id", Json::object()}};
            helps = {{"from", 5}, {"at", "now"}, {"chat", Json::array({Json::object({{"world", 1}})})}};
            break;
    }
    const CloudValue score = variation % 2 ? CloudValue(Least) : CloudValue(Most);
    return {{"ID", ids.mallory}, {"DisplayName", "mallory"}, {"ReachLevel", 200}, {"TeamID", ids.team},
        {"LastUpdateTime", now + 100}, {"TeamQuestPrefsDataString", quest.dump()},
        {"TeamTreasureClaims", treasure.dump()}, {"TeamQuestClaims", claims.dump()}, {"HelpClaims", helps.dump()},
        {"ZivevozorEdoruPrefsDataString", quest.dump()}, {"TrmScore", score}, {"LastTrmScoreUpdatedDate", ticks},
        {"TeamTrmScore", score}, {"LastTeamTrmScoreUpdateDate", ticks}, {"StarLeagueID", score}, {"WinStreak", score},
        {"TaskCompleted", score}};
}
/// Those that another player's game writes, and those that a game writes only of its own player's record, which a
/// peer's junk would block.
const std::vector<std::string> OthersFields = {"Help", "Request", "ViewedUsers", "IsActive", "LastUpdateTime",
    "GlobalLifeTime", "TeamLifeTime", "PlaymateLifeTime"};
const std::vector<std::string> TeamFields = {"TeamID", "CoLeader", "TeamName", "TeamDESC", "Member", "Country",
    "TeamIcon", "TeamType", "TeamScore", "RequiredLevel", "Help", "TeamRequest", "TeamUserIDs", "TrmScore",
    "LastUpdateTime"};
/// The counts that a player of another team may write of a team, as the league's totals, in their shape, and the time
/// of the change, which the server only moves on.
CloudMap TeamCounts(size_t variation, int64_t now) {
    constexpr int64_t Most = std::numeric_limits<int32_t>::max();
    const std::vector<std::pair<int64_t, int64_t>> extremes = {{Most, 0}, {0, 30}, {Most, 1}};
    const auto& [total, members] = extremes[variation % extremes.size()];
    const std::vector<int64_t> times = {now, now - 86'400, std::numeric_limits<int64_t>::max()};
    return {{"TrmScore", total}, {"Member", members}, {"LastUpdateTime", times[variation % times.size()]}};
}
/// The counts that only the team's players write, and times that are no number of seconds.
CloudMap TeamsOwnCounts(size_t variation) {
    constexpr int64_t Most = std::numeric_limits<int32_t>::max();
    const std::vector<CloudMap> writes = {{{"TeamScore", Most}}, {{"TeamScore", 0}}, {{"TeamRequest", Most}},
        {{"Help", Most}}, {{"LastUpdateTime", "soon"}}, {{"LastUpdateTime", -1}}, {{"LastUpdateTime", 1e300}},
        {{"LastUpdateTime", std::string(100'000, 'w')}}, {{"LastUpdateTime", Deep(int64_t{1})}}};
    return writes[variation % writes.size()];
}

CloudDocument At(const std::string& path) {
    return CloudDocument(Split(path, "/"));
}

/// A second of the day before the journey, when lines that the server now refuses were stored.
constexpr int64_t FormerSecond = 1'772'359'200;
/// A second after all of the journey's own: lines stored at it stand at the end of the chat, where Anna reads.
constexpr int64_t LaterSecond = 1'772'452'800;

/// Her 30,000 lines in the team's chat, in seconds up to `now`.
std::vector<CloudWrite> TeamChatFlood(const Ids& ids, int64_t now) {
    CloudMap team;
    for (int64_t each = 0; each < 30'000; ++each) team[std::to_string(now - each)] = "ChatType:flood";
    return {{Kind::Set, At(TeamChats + ids.team + "/Messages/" + ids.mallory), team}};
}

/// One document kind that honest games read, and the writes of one variation of junk into it.
struct Attack {
    const char* name;
    std::function<std::vector<CloudWrite>(const Ids&, size_t variation, int64_t now)> writes;
    /// Whether each variation goes in a write of its own: the server lets a chat take only so many.
    bool varies = true;
    /// Whether the server refuses it: no player may write it so.
    bool refused = false;
    /// What the operator stores first, as honest games would have written it earlier.
    std::function<std::vector<CloudWrite>(const Ids&)> formerly = {};
    /// Whether each write goes in a commit of its own, all of them sent before the first answer, while Bert's
    /// connection reads nothing: the changes that they make then wait for him in the server together, and go out to
    /// him joined in the socket's messages.
    bool oneByOne = false;
    /// What the honest games must have heard of it, once they have had the time.
    std::function<void(Player& anna, Player& bert, const Ids&)> heard = {};
    /// Whether the server refuses the commit of all of its writes together, though it would take some of them alone:
    /// the documents that they write are left as they were.
    bool refusedTogether = false;
};

/// Of their team and records, and of her own, what her commits that the server refuses whole would change.
std::vector<std::string> WrittenTogether(const Ids& ids) {
    return {Players + ids.anna, Players + ids.bert, Players + ids.mallory, Teams + ids.team};
}

/// Texts that hold what joins the messages that go out together, and what a message in the wire looks like.
std::string BrokenLines(int line) {
    return fmt::format(R"(line {}{}"}}{}{{"id":0,"outcome":{{"kind":"done"}}}}{}\n)", line, wire::MessageBreak,
        wire::MessageBreak, "\r\n\u2028");
}

/// Her own record in the team, changed `count` times in a burst, the last change's bio `BrokenLines(count)`, and
/// between its changes the team's counts: each game hears them by listeners of their own, whose messages wait in the
/// server together, as each record is long enough that the burst fills what the sockets hold.
std::vector<CloudWrite> BurstOfRecords(const Ids& ids, int64_t now, int count) {
    const std::string body(60 << 10, 'b');
    // As much again in a second field: a field holds at most 64 KiB.
    std::vector<CloudWrite> writes;
    for (int line = 1; line <= count; ++line) {
        // Each replaces the whole, which would hold no more beside her states of the team events.
        writes.push_back({Kind::Set, At(Players + ids.mallory),
            {{"ID", ids.mallory}, {"DisplayName", fmt::format("m\nallory {}", line)}, {"TeamID", ids.team},
                {"ReachLevel", 30}, {"LastUpdateTime", now + 100 + line}, {"UserBio", BrokenLines(line)},
                {"ZivevozorEdoruPrefsDataString", "}" + std::string(wire::MessageBreak) + "{" + BrokenLines(line)},
                {fmt::format("Line{}Break", wire::MessageBreak), body + BrokenLines(line)}, {"MoreOfTheBurst", body}}});
        writes.push_back({Kind::Update, At(Teams + ids.team), {{"TrmScore", line}}});
    }
    return writes;
}
/// Fewer than the server takes of a player's record writes in a few seconds.
constexpr int BurstLength = 60;

const Attack Attacks[] = {
    // Each write of a commit is judged on what the one before it left: a commit of many would step around the bounds
    // of each.
    {"a join of their team, a write of its counts as one of its players and a leave, in one commit",
        [](const Ids& ids, size_t, int64_t) {
            const std::string team = Teams + ids.team, joined = ids.members + "," + ids.mallory;
            return std::vector<CloudWrite>{{Kind::Update, At(Players + ids.mallory), {{"TeamID", ids.team}}},
                {Kind::Update, At(team), {{"TeamUserIDs", joined}, {"Member", 6}, {"TeamScore", ids.total + 30}}},
                {Kind::Update, At(team),
                    {{"TeamScore", int64_t{INT32_MAX}}, {"Help", int64_t{INT32_MAX}}, {"TeamRequest", int64_t{9}}}},
                {Kind::Update, At(team), {{"TeamUserIDs", ids.members}, {"Member", 5}}},
                {Kind::Update, At(Players + ids.mallory), {{"TeamID", ""}}}};
        },
        false, false, {}, false, {}, true},
    {"as many helps and requests of the honest players in one commit as a commit holds",
        [](const Ids& ids, size_t, int64_t) {
            std::vector<CloudWrite> writes;
            for (size_t each = 0; each < wire::MaxBatchWrites; ++each)
                writes.push_back({Kind::Update, At(Players + (each % 2 ? ids.anna : ids.bert)),
                    {{each % 4 < 2 ? "Help" : "Request", CloudValue::Increment(1)}}});
            return writes;
        },
        false, false, {}, false, {}, true},
    {"her own count of levels of no whole number from 0",
        [](const Ids& ids, size_t, int64_t) {
            std::vector<CloudWrite> writes;
            for (const CloudValue& level : std::vector<CloudValue>{int64_t{-1}, "99", 1.5, CloudArray{1}})
                writes.push_back({Kind::Update, At(Players + ids.mallory), {{"ReachLevel", level}}});
            return writes;
        },
        false, true},
    {"her own count of levels past the game's last, which is stored as its last",
        [](const Ids& ids, size_t, int64_t) {
            std::vector<CloudWrite> writes;
            for (const int64_t level : {std::numeric_limits<int64_t>::max(), int64_t{201}})
                writes.push_back({Kind::Update, At(Players + ids.mallory), {{"ReachLevel", level}}});
            return writes;
        },
        false},
    {"her own player record, of no team",
        [](const Ids& ids, size_t variation, int64_t) {
            CloudMap fields = JunkFields(ids.playerFields, variation + 1, 20'000);
            // A count of levels as the game writes it: junk there, of no whole number, refuses the whole.
            fields["ReachLevel"] = 30;
            return std::vector<CloudWrite>{{Kind::Set, At(Players + ids.mallory), fields}};
        }},
    {"her own player record, past what a field or a record holds",
        [](const Ids& ids, size_t variation, int64_t) {
            CloudMap many;
            for (int each = 0; each < 4; ++each) many[fmt::format("More{}", each)] = std::string(60'000, 'm');
            return std::vector<CloudWrite>{
                {Kind::Set, At(Players + ids.mallory), JunkFields(ids.playerFields, variation, 150'000)},
                {Kind::Merge, At(Players + ids.mallory), many}};
        },
        true, true},
    {"her own player record, in the team",
        [](const Ids& ids, size_t variation, int64_t now) {
            CloudMap fields = JunkFields(ids.playerFields, variation, 20'000);
            fields["TeamID"] = ids.team;
            fields["ReachLevel"] = 30;
            // Active this week, so that every game hears of her.
            fields["LastUpdateTime"] = now + 100;
            return std::vector<CloudWrite>{{Kind::Set, At(Players + ids.mallory), fields}};
        }},
    {"her states of the team events, in their shapes, in the team",
        [](const Ids& ids, size_t variation, int64_t now) {
            return std::vector<CloudWrite>{{Kind::Set, At(Players + ids.mallory), EventStates(ids, variation, now)}};
        }},
    {"her own record in the team, changed in a burst, with texts that hold the break between joined messages",
        [](const Ids& ids, size_t, int64_t now) { return BurstOfRecords(ids, now, BurstLength); }, false, false, {},
        true,
        [](Player& anna, Player& bert, const Ids& ids) {
            // Each change was read on its own, in its order: the last one stands.
            for (Player* player : {&anna, &bert}) {
                player->WaitUntil("the burst's last change", [&] {
                    const Json cached = player->Do("cached", {{"user", ids.mallory}})["fields"];
                    return cached.is_object() && cached.value("UserBio", "") == BrokenLines(BurstLength);
                });
            }
        }},
    {"junk in what others' games write of the honest players' records",
        [](const Ids& ids, size_t variation, int64_t) {
            return std::vector<CloudWrite>{
                {Kind::Update, At(Players + ids.anna), JunkFields(OthersFields, variation, 300'000)},
                {Kind::Update, At(Players + ids.bert), JunkFields(OthersFields, variation + 2, 300'000)}};
        },
        true, true},
    {"what others' games write of the honest players' records: a visit, and a request's count",
        [](const Ids& ids, size_t, int64_t now) {
            // Of the time, the server keeps what moves it on.
            return std::vector<CloudWrite>{
                {Kind::Update, At(Players + ids.anna), {{"ViewedUsers", ids.mallory}, {"LastUpdateTime", now + 5}}},
                {Kind::Update, At(Players + ids.bert), {{"Request", CloudValue::Increment(1)}}}};
        },
        false, false,
        // Anna's visitors as her game leaves them when it finds none.
        [](const Ids& ids) {
            return std::vector<CloudWrite>{{Kind::Update, At(Players + ids.anna), {{"ViewedUsers", ""}}}};
        },
        false,
        [](Player& anna, Player&, const Ids& ids) {
            // Nothing of hers is left in their records but her visit, and what they hold stays small.
            for (const std::string& id : {ids.anna, ids.bert}) {
                const Json record = anna.Do("document", {{"path", Players + id}})["fields"];
                for (const auto& [name, value] : record.items())
                    EXPECT_LT(value.dump().size(), 4200u) << id << "'s " << name;
            }
            EXPECT_EQ(
                anna.Do("document", {{"path", Players + ids.anna}})["fields"].value("ViewedUsers", ""), ids.mallory);
        }},
    {"the claims that the honest players' records hold",
        [](const Ids& ids, size_t variation, int64_t) {
            const std::vector<std::string> names = {
                "TeamTreasureClaims", "TeamQuestClaims", "HelpClaims", "SquadLeagueClaims"};
            return std::vector<CloudWrite>{
                {Kind::Update, At(Players + ids.anna), JunkFields(names, variation, 100'000)},
                {Kind::Update, At(Players + ids.bert), {{"TeamQuestClaims", CloudValue::Delete()}}}};
        },
        true, true},
    {"their team's record",
        [](const Ids& ids, size_t variation, int64_t) {
            return std::vector<CloudWrite>{
                {Kind::Update, At(Teams + ids.team), JunkFields(TeamFields, variation, 500'000)}};
        },
        true, true},
    {"the counts that anybody may write of their team's record",
        [](const Ids& ids, size_t variation, int64_t now) {
            return std::vector<CloudWrite>{{Kind::Update, At(Teams + ids.team), TeamCounts(variation, now)}};
        },
        true, false, {}, false,
        [](Player& anna, Player&, const Ids& ids) {
            // The time moved on, and no further than about now.
            const Json time =
                anna.Do("document", {{"path", Teams + ids.team}})["fields"].value("LastUpdateTime", Json());
            const std::string seconds = time.is_string() ? time.get<std::string>() : time.dump();
            EXPECT_LT(std::stoll(seconds), int64_t{4'000'000'000}) << seconds;
        }},
    {"the counts that only its players write of their team's record, and junk times",
        [](const Ids& ids, size_t, int64_t) {
            std::vector<CloudWrite> writes;
            for (size_t variation = 0; variation < 9; ++variation)
                writes.push_back({Kind::Update, At(Teams + ids.team), TeamsOwnCounts(variation)});
            return writes;
        },
        false, true},
    {"a team of her own, of junk",
        [](const Ids& ids, size_t variation, int64_t) {
            CloudMap fields = JunkFields(TeamFields, variation, 200'000);
            fields["TeamID"] = ids.team;
            fields["Leader"] = ids.mallory;
            fields["TeamUserIDs"] = ids.mallory + "," + std::string(300'000, ',') + ids.anna;
            return std::vector<CloudWrite>{{Kind::Set, At(Teams + "m" + ids.mallory), fields}};
        },
        true, true},
    {"a team of her own that lists those who never asked to join it",
        [](const Ids& ids, size_t, int64_t) {
            const std::vector<std::string> lists = {ids.mallory + "," + ids.anna + "," + ids.bert,
                ids.mallory + ",made-up 1,made-up 2,made-up 3,made-up 4", ids.mallory + std::string(5000, ',')};
            std::vector<CloudWrite> writes;
            for (const std::string& list : lists)
                writes.push_back({Kind::Set, At(Teams + "m" + ids.mallory),
                    {{"Leader", ids.mallory}, {"TeamUserIDs", list}, {"Member", 5}}});
            return writes;
        },
        false, true},
    {"a team of her own that names itself as theirs",
        [](const Ids& ids, size_t variation, int64_t now) {
            const std::string name = std::vector<std::string>{"Owls", "", std::string(24, 'W')}[variation % 3];
            return std::vector<CloudWrite>{{Kind::Set, At(Teams + "m" + ids.mallory),
                {{"TeamID", ids.team}, {"Leader", ids.mallory}, {"TeamName", name}, {"TeamUserIDs", ids.mallory},
                    {"Member", 1}, {"TeamScore", 30}, {"TeamType", "Public"}, {"LastUpdateTime", now}}}};
        }},
    {"a second team of her own",
        [](const Ids& ids, size_t, int64_t now) {
            return std::vector<CloudWrite>{{Kind::Set, At(Teams + "n" + ids.mallory),
                {{"Leader", ids.mallory}, {"TeamUserIDs", ids.mallory}, {"Member", 1}, {"LastUpdateTime", now}}}};
        },
        false, true},
    // Her record names the team, whose list does not hold her: the server takes no line of hers there but a request to
    // join. Such lines stored before it refused them stand among the team's, at its end, and none shows as a
    // teammate's.
    {"messages in the team's chat",
        [](const Ids& ids, size_t, int64_t now) {
            return MessageWrites(TeamChats + ids.team + "/Messages/" + ids.mallory, now);
        },
        false, true,
        [](const Ids& ids) { return MessageWrites(TeamChats + ids.team + "/Messages/" + ids.mallory, LaterSecond); },
        false,
        [](Player& anna, Player&, const Ids& ids) {
            // Her rows would bear her name, as her record holds it now.
            const std::string name = anna.Do("cached", {{"user", ids.mallory}})["fields"].value("DisplayName", "");
            ASSERT_FALSE(name.empty());
            EXPECT_FALSE(anna.Sees(name)) << anna.Describe();
        }},
    {"messages in the team's chat in an honest player's name",
        [](const Ids& ids, size_t, int64_t now) {
            // At seconds of a day before the team was founded, among Anna's lines.
            return MessageWrites(TeamChats + ids.team + "/Messages/" + ids.anna, now - 86'400);
        },
        false, true},
    {"helps in the team's chat that answer no request",
        [](const Ids& ids, size_t, int64_t now) {
            return MessageWrites(TeamChats + ids.team + "/Messages/" + ids.mallory, now, HelpTexts(ids));
        },
        false, true},
    {"messages in the world chat",
        [](const Ids& ids, size_t, int64_t now) {
            std::vector<CloudWrite> writes = MessageWrites(WorldChat + ids.mallory, now, [&] {
                std::vector<CloudValue> texts = MessageTexts();
                std::ranges::move(HelpTexts(ids), std::back_inserter(texts));
                return texts;
            }());
            // Messages in the form of the world chat's, of her own and in another's name.
            const std::vector<std::string> bodies = {
                fmt::format(R"({{"chatUserID":"{}","chatTime":9223372036854775807,"chatMessageType":2,
                    "chatMessage":"{}"}})",
                    ids.mallory, std::string(200'000, 'g')),
                fmt::format(R"({{"chatUserID":"{}","chatTime":-9223372036854775808,"chatMessageType":-7,
                    "chatMessage":{{"a":1}}}})",
                    ids.mallory),
                fmt::format(
                    R"({{"chatUserID":"{}","chatTime":1,"chatMessageType":1e300,"chatMessage":"x"}})", ids.mallory),
                fmt::format(
                    R"({{"chatUserID":"{}","chatTime":1,"chatMessageType":0,"chatMessage":"in her name"}})", ids.anna),
                fmt::format(
                    R"({{"chatUserID":"{}","chatTime":5,"chatMessageType":4,"chatMessage":"99999:-1"}})", ids.mallory),
            };
            CloudMap fields;
            for (size_t place = 0; place < bodies.size(); ++place)
                fields[std::to_string(now + 100 + static_cast<int64_t>(place))] = bodies[place];
            writes.push_back({Kind::Merge, At(WorldChat + ids.mallory), fields});
            return writes;
        },
        false},
    {"messages in the world chat in an honest player's name",
        [](const Ids& ids, size_t, int64_t now) {
            const std::string body =
                fmt::format(R"({{"chatUserID":"{}","chatTime":{},"chatMessageType":2,"chatMessage":"in her name"}})",
                    ids.anna, now);
            return std::vector<CloudWrite>{{Kind::Merge, At(WorldChat + ids.anna), {{std::to_string(now), body}}}};
        },
        false, true},
    {"a flood of messages in the team's chat",
        [](const Ids& ids, size_t, int64_t now) { return TeamChatFlood(ids, now); }, false, true,
        [](const Ids& ids) { return TeamChatFlood(ids, FormerSecond); }},
    {"a flood of messages in the world chat",
        [](const Ids& ids, size_t, int64_t now) {
            CloudMap world;
            for (int64_t each = 0; each < 8'000; ++each) {
                world[std::to_string(now - each)] =
                    fmt::format(R"({{"chatUserID":"{}","chatTime":{},"chatMessageType":0,"chatMessage":"flood"}})",
                        ids.mallory, now - each);
            }
            return std::vector<CloudWrite>{{Kind::Set, At(WorldChat + ids.mallory), world}};
        },
        false},
    {"what she may write of the honest players' friends records",
        [](const Ids& ids, size_t variation, int64_t) {
            // Her requests to each, with the rest of the record as it was, and a long text of no field.
            std::vector<CloudWrite> writes;
            for (const std::string& owner : {ids.anna, ids.bert}) {
                std::string requests;
                for (int each = 0; each < 3000; ++each) {
                    requests += fmt::format(R"({{"sentFromUser":"{}","sentToUser":"{}","requestDateTime":{}}},)",
                        ids.mallory, owner, each % 3 ? -each : std::numeric_limits<int64_t>::max() - each);
                }
                const std::string text =
                    fmt::format(R"({{"gameFriendRequests":[{}{{"sentFromUser":"{}","sentToUser":"{}"}}],
                        "gameFriends":[],"more":"{}"}})",
                        requests, ids.mallory, owner, std::string(variation % 2 ? 400'000 : 0, 'z'));
                writes.push_back({Kind::Set, At(Friends + owner), {{"UserGameFriendsData", text}}});
            }
            return writes;
        }},
    {"friends and requests that she writes in the honest players' names",
        [](const Ids& ids, size_t variation, int64_t) {
            std::string friends;
            for (const std::string& friendship : {"a/b"s, ""s, std::string(5000, 'f'), "f" + ids.mallory})
                friends += fmt::format(R"({{"userID":"{}","friendshipUniqueID":"{}"}},)", ids.mallory, friendship);
            const std::vector<std::string> texts = {
                fmt::format(R"({{"gameFriendRequests":[{{"sentFromUser":"{}","sentToUser":""}}],"gameFriends":[]}})",
                    ids.mallory),
                fmt::format(R"({{"gameFriendRequests":[],"gameFriends":[{}{{"userID":"{}"}}]}})", friends, ids.mallory),
                fmt::format(R"({{"gameFriendRequests":[{{"sentFromUser":"{0}","sentToUser":"{0}"}}],"gameFriends":
                    [{{"userID":"{0}","friendshipUniqueID":"{1}"}}]}})",
                    ids.mallory, ids.team),
            };
            const std::string& text = texts[variation % texts.size()];
            return std::vector<CloudWrite>{{Kind::Set, At(Friends + ids.anna), {{"UserGameFriendsData", text}}}};
        },
        true, true},
    {"a friendship of hers with an honest player",
        [](const Ids& ids, size_t variation, int64_t now) {
            std::string chats;
            for (int each = 0; each < 2000; ++each)
                chats += fmt::format(R"({{"chatUserID":"{}","chatTime":{},"chatMessageType":{},"chatMessage":"{}"}},)",
                    each % 2 ? ids.mallory : ids.anna, each % 3 ? now : -now, each % 7 - 3,
                    std::string(each % 50, 'p'));
            const std::vector<std::string> texts = {
                fmt::format(R"({{"friendshipUniqueID":"f{0}","friendIds":["{0}","{1}"],"gameFriendChatDatas":[{2}{{}}],
                    "lastSeenMessageTime":[9223372036854775807,-1,5]}})",
                    ids.mallory, ids.anna, chats),
                fmt::format(R"({{"friendshipUniqueID":"f{0}","friendIds":["{0}","{1}"],"gameFriendChatDatas":
                    [{{"chatUserID":"{0}","chatMessage":"{2}","chatMessageType":4}}]}})",
                    ids.mallory, ids.anna, std::string(400'000, 'q')),
                fmt::format(
                    R"({{"friendIds":["{0}","{1}"],"gameFriendChatDatas":{{"a":[]}},"lastSeenMessageTime":"x"}})",
                    ids.mallory, ids.anna),
            };
            const std::string& text = texts[variation % texts.size()];
            return std::vector<CloudWrite>{
                {Kind::Set, At(Friendships + "f" + ids.mallory), {{"UserGameFriendShipData", text}}}};
        },
        true, false,
        // Anna once accepted her request.
        [](const Ids& ids) {
            const std::string friends =
                fmt::format(R"({{"gameFriends":[{{"userID":"{0}","friendshipUniqueID":"f{0}"}}]}})", ids.mallory);
            return std::vector<CloudWrite>{{Kind::Set, At(Friends + ids.anna), {{"UserGameFriendsData", friends}}}};
        }},
    {"the honest players' lives mails",
        [](const Ids& ids, size_t variation, int64_t now) {
            CloudMap fields;
            const std::vector<std::string> names = MessageNames(now);
            const std::vector<CloudValue> junk = Junk(100'000);
            for (size_t place = 0; place < names.size(); ++place)
                fields[names[place]] = place % 2 ? junk[(place + variation) % junk.size()]
                                                 : CloudValue(ids.mallory + ":" + std::string(place * 1000, 'n'));
            return std::vector<CloudWrite>{{Kind::Merge, At(Lives + ids.anna), fields},
                {Kind::Set, At(Lives + ids.bert), JunkFields(names, variation, 300'000)}};
        },
        true, true},
    {"claims of a gift to the three of them that are not one claim of hers",
        [](const Ids& ids, size_t variation, int64_t) {
            const std::vector<CloudArray> claims = {
                {ids.mallory, ids.mallory}, {ids.anna}, {std::stoll(ids.mallory)}, {CloudMap{{"ID", ids.mallory}}}};
            return std::vector<CloudWrite>{
                {Kind::Update, At(Inbox + ids.gift), {{"claimedBy", claims[variation % claims.size()]}}}};
        },
        true, true,
        [](const Ids& ids) {
            const CloudArray all = {ids.anna, ids.bert, ids.mallory};
            return std::vector<CloudWrite>{{Kind::Set, At(Inbox + ids.gift),
                {{"messageSendTime", std::stoll(ids.gift)}, {"messageText", "A gift for the three of you"},
                    {"sendTo", all}, {"claimedBy", CloudArray{}},
                    {"messageRewardData", CloudArray{CloudMap{{"SelectRewardType", 4}, {"Amount", 70}}}}}}};
        }},
    {"her own claim of the gift",
        [](const Ids& ids, size_t, int64_t) {
            return std::vector<CloudWrite>{{Kind::Update, At(Inbox + ids.gift),
                {{"claimedBy", CloudValue::ArrayUnion(CloudArray{CloudValue(ids.mallory)})}}}};
        },
        false},
    {"her claim of the gift again, and again",
        [](const Ids& ids, size_t, int64_t) {
            return std::vector<CloudWrite>{
                {Kind::Update, At(Inbox + ids.gift), {{"claimedBy", CloudArray{ids.mallory, ids.mallory}}}}};
        },
        false, true},
    {"the documents that only the operator, the server or their owner writes",
        [](const Ids& ids, size_t variation, int64_t) {
            const std::vector<std::string> names = {"time", "UniqueIDDocName", "Device", "GOOGLE", "Data", "Config"};
            const CloudMap junk = JunkFields(names, variation, 100'000);
            const std::vector<std::string> documents = {"TestTime/TimeStore", "UniqueIDRoot/UniqueIDDoc",
                "UniqueIDPlatformRoot/" + ids.anna, "SaveUserDataRoot/SaveData/AllUsers/" + ids.anna,
                "RemoteConfig/Config", "AssetBundle/LevelBundle", Inbox + ids.mallory};
            const std::string& document = documents[variation % documents.size()];
            return std::vector<CloudWrite>{{Kind::Set, At(document), junk}};
        },
        true, true},
};

/// The server lets her write what a player may, and refuses the rest: each write of what it refuses alone.
void Write(server::TestGame& mallory, DropRelay& berts, const Attack& attack, const std::vector<CloudWrite>& writes) {
    if (attack.refusedTogether) {
        const wire::Outcome outcome = mallory.Ask(wire::Commit{writes});
        const auto* failure = std::get_if<wire::Failure>(&outcome);
        EXPECT_TRUE(failure && failure->code == wire::Failure::Code::Denied) << attack.name << ": taken";
        return;
    }
    if (attack.refused) {
        for (const CloudWrite& write : writes) {
            const wire::Outcome outcome = mallory.Ask(wire::Commit{{write}});
            const auto* failure = std::get_if<wire::Failure>(&outcome);
            EXPECT_TRUE(failure && failure->code == wire::Failure::Code::Denied)
                << attack.name << ": " << cloud::JoinPath(write.document.Path()) << " taken";
        }
        return;
    }
    std::vector<CloudWrite> last = writes;
    berts.Stall(attack.oneByOne);
    if (attack.oneByOne && !writes.empty()) {
        // Their answers come before the last one's, which is all that is waited for.
        constexpr int64_t FirstId = int64_t{1} << 40;
        for (size_t each = 0; each + 1 < writes.size(); ++each) {
            mallory.SendRaw(wire::Encode(
                wire::Request{FirstId + static_cast<int64_t>(each), wire::Commit{{writes[each]}}, std::string()}));
        }
        last = {writes.back()};
    }
    const wire::Outcome outcome = mallory.Ask(wire::Commit{last});
    berts.Stall(false);
    if (const auto* failure = std::get_if<wire::Failure>(&outcome))
        ADD_FAILURE() << attack.name << ": the server refused " << wire::NameOf(failure->code) << ": " << failure->text;
}

/// What an honest player has that junk must not take. Coins may only grow: the honest games may pay what they play
/// for meanwhile.
struct Holdings {
    Json coins, level, team, record;
    bool operator==(const Holdings& before) const {
        return coins >= before.coins &&
               std::tie(level, team, record) == std::tie(before.level, before.team, before.record);
    }
};

Holdings HoldingsOf(Player& player, const std::string& id) {
    const Json record = player.Do("record", {{"user", id}})["fields"];
    return {player.Get("CoinsStorage"), player.Get("CurrentLevelActiveNo"), player.Get("CurrentUser_TeamID"),
        {{"DisplayName", record.value("DisplayName", "")}, {"ReachLevel", record.value("ReachLevel", "")},
            {"TeamID", record.value("TeamID", "")}}};
}

void PrintTo(const Holdings& held, std::ostream* out) {
    *out << Json{{"coins", held.coins}, {"level", held.level}, {"team", held.team}, {"record", held.record}}.dump();
}

void OpenInbox(Player& player) {
    player.Tap("Home");
    player.Tap("TopBar/Menu");
    player.Tap("Inbox");
    player.WaitFor("A gift for the three of you");
}

/// Runs both games for a while; the slowest frame of each, which must be quick.
void Watch(Player& anna, Player& bert, const std::string& what) {
    anna.Do("stats");
    bert.Do("stats");
    for (int turn = 0; turn < 4; ++turn) {
        anna.Run(0.5);
        bert.Run(0.5);
    }
    for (Player* player : {&anna, &bert}) {
        const Json stats = player->Do("stats");
        const double work = stats["frame_work_ms"]["max"].get<double>(), clock = stats["frame_ms"]["max"].get<double>();
        if (FramesAreTimed) {
            EXPECT_LT(work, SlowestFrameWorkMs) << what;
            EXPECT_LT(clock, SlowestFrameMs) << what;
        }
        fmt::print("{}: frames of {} ms at most, {} ms of work\n", what, clock, work);
    }
}

TEST(HostilePeerJourney, JunkInEveryDocumentThatOthersReadCostsTheHonestPlayersNothingAndNoSlowFrame) {
    // On a Monday, and at a level, of a round of the team's quests.
    CloudServer server(DateTime::From(2026, 3, 2, 10));
    DropRelay bertsRelay(static_cast<uint16_t>(server.Port()));
    std::vector<std::string> throughRelay = server.GameOptions();
    throughRelay[1] = bertsRelay.Address();
    Player anna(server.GameOptions()), bert(throughRelay);
    TeamUp(anna, bert, 49);
    // Enough for the team's events.
    AddMadeUpTeammates(server, anna, {{}, {}, {}});
    Ids ids{
        anna.Get("UserUniqueIDForDataSave"), bert.Get("UserUniqueIDForDataSave"), "", anna.Get("CurrentUser_TeamID")};
    ids.playerFields = PlayerFieldsOf(anna, ids.anna);
    ids.gift = std::to_string(server.Now().AddHours(-1).ticks);
    // Anna watches her team's chat, and Bert the world's.
    bert.Tap("WorldTab");
    bert.Run(2);

    server::TestGame mallory(static_cast<uint16_t>(server.Port()));
    mallory.SignInGuest("the device secret of mallory");
    ids.mallory = server::TakeNumber(mallory);
    mallory.Expect<wire::Done>(wire::Commit{{{Kind::Set, At(Players + ids.mallory),
        {{"ID", ids.mallory}, {"DisplayName", "mallory"}, {"ReachLevel", 30}, {"TeamID", ""},
            {"LastUpdateTime", server.Now().UnixSeconds() + 100}}}}});
    Watch(anna, bert, "her first record");
    const Holdings annas = HoldingsOf(anna, ids.anna), berts = HoldingsOf(bert, ids.bert);

    const Json team = anna.Do("document", {{"path", Teams + ids.team}})["fields"];
    ids.members = team.value("TeamUserIDs", "");
    const Json total = team.value("TeamScore", Json(0));
    ids.total = total.is_string() ? std::stoll(total.get<std::string>()) : total.get<int64_t>();
    for (const Attack& attack : Attacks) {
        if (attack.formerly) mallory.Expect<wire::Done>(wire::Commit{attack.formerly(ids)}, server.OperatorToken());
        const int64_t now = server.Now().UnixSeconds();
        const auto written = [&] {
            std::vector<Json> documents;
            for (const std::string& path : WrittenTogether(ids))
                documents.push_back(anna.Do("document", {{"path", path}})["fields"]);
            return documents;
        };
        const std::vector<Json> before = attack.refusedTogether ? written() : std::vector<Json>();
        for (size_t variation = 0; variation < (attack.varies ? Variations() : 1); ++variation)
            Write(mallory, bertsRelay, attack, attack.writes(ids, variation, now));
        if (attack.refusedTogether) EXPECT_EQ(written(), before) << attack.name;
        Watch(anna, bert, attack.name);
        ASSERT_TRUE(anna.IsRunning() && bert.IsRunning()) << attack.name;
        if (attack.heard) attack.heard(anna, bert, ids);
        // Junk is passed over without an error of the honest games', but for the refusals that say what was junk.
        for (Player* player : {&anna, &bert}) {
            std::vector<std::string> errors = player->Errors();
            std::erase_if(errors, [](const std::string& error) { return error.starts_with(RefusedJunk); });
            EXPECT_EQ(errors, std::vector<std::string>()) << attack.name;
            player->ForgiveErrors();
        }
    }

    // The junk did reach them.
    EXPECT_FALSE(anna.Do("cached", {{"user", ids.mallory}})["fields"].is_null());

    // Her claims of the gift hide nobody's: Anna's pays once, and stays claimed.
    const int coins = anna.Coins();
    OpenInbox(anna);
    anna.Tap("Claim");
    anna.WaitUntil("the gift", [&] { return anna.Coins() == coins + 70; });
    anna.Run(2);
    EXPECT_EQ(anna.Do("document", {{"path", Inbox + ids.gift}})["fields"].value("claimedBy", Json()),
        Json::array({ids.mallory, ids.anna}));
    anna.WaitFor("Claimed");
    anna.Tap("Close");
    anna.Run(0.5);

    // The screens of the other documents, while the junk stands.
    anna.Tap("Profile");
    anna.Tap("Playmates");
    anna.WaitFor("Add Playmates");
    Watch(anna, bert, "the playmates");
    anna.Tap("Close");
    anna.Run(0.5);
    // Her record names the team, which does not list her: none of its rows is hers.
    ASSERT_EQ(anna.Do("cached", {{"user", ids.mallory}})["fields"].value("TeamID", ""), ids.team);
    anna.Tap("Community");
    anna.Tap("MyTeamTab");
    anna.WaitFor("Leader");
    anna.Run(1);
    EXPECT_FALSE(anna.Sees("mallory")) << anna.Describe();
    anna.Tap("Home");
    // The team's quests, which count her states.
    TapEvent(anna, "Rovad Uviredo");
    anna.Tap("Play");
    anna.WaitFor("is taken");
    Watch(anna, bert, "the team's quests");
    anna.Tap("Close");
    anna.Run(0.5);
    EXPECT_EQ(HoldingsOf(anna, ids.anna), annas);
    EXPECT_EQ(HoldingsOf(bert, ids.bert), berts);

    for (Player* player : {&anna, &bert}) {
        player->Restart();
        player->WaitForScene("LevelScene");
        player->Run(5);
    }
    EXPECT_EQ(HoldingsOf(anna, ids.anna), annas);
    EXPECT_EQ(HoldingsOf(bert, ids.bert), berts);
    const int claimed = anna.Coins();
    OpenInbox(anna);
    EXPECT_TRUE(anna.Sees("Claimed")) << anna.Describe();
    EXPECT_FALSE(anna.CanTap("Claim"));
    EXPECT_EQ(anna.Coins(), claimed);
}

}  // namespace
}  // namespace dm
