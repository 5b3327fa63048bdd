// The World tab's chat: two players talk, and one helps the other's request for lives.

#include <chrono>
#include <thread>

#include "journeys/chat_lines.hpp"
#include "journeys/meeting.hpp"
#include "journeys/sign_in.hpp"
#include "journeys/team.hpp"
#include "support/drop_relay.hpp"

namespace dm {
namespace {

/// Whether a text on screen is exactly `text`.
bool ShowsExactly(Player& player, const std::string& text) {
    const Player::Json look = player.Do("look");
    return std::ranges::any_of(look["texts"], [&](const auto& shown) { return shown["text"] == text; });
}

void OpenWorldChat(Player& player) {
    player.Tap("Community");
    player.Tap("WorldTab");
    if (player.CanTap("GotIt")) player.Tap("GotIt");
}

constexpr auto WorldChatDocuments = "GlobalChatDataBase/GlobalChatDocumentData/GlobalChatMessagesData/";

/// The times of the messages of `kind` in the sender's document of the world chat, of that text where one is given.
std::vector<int64_t> MessageTimes(Player& reader, const std::string& sender, int kind, const std::string& text = "") {
    std::vector<int64_t> times;
    const Player::Json fields =
        reader.Do("document", {{"path", WorldChatDocuments + sender}}).value("fields", Player::Json::object());
    for (const auto& [name, value] : fields.items()) {
        const Player::Json message = Player::Json::parse(value.get<std::string>(), nullptr, false);
        if (message.is_object() && message.value("chatMessageType", 0) == kind &&
            (text.empty() || message.value("chatMessage", "") == text))
            times.push_back(message.value("chatTime", int64_t{0}));
    }
    std::ranges::sort(times);
    return times;
}

constexpr int ChatKind = 2, RequestKind = 3, HelpKind = 5;

/// Taps the help on the helper's row, and runs his game until the room stores it: it goes out in the frames after the
/// tap.
void HelpAndStore(Player& helper, const std::string& askerId) {
    const std::string helperId = helper.Get("UserUniqueIDForDataSave");
    const size_t before = MessageTimes(helper, helperId, HelpKind, askerId).size();
    helper.Tap("Help");
    helper.WaitUntil(
        "the help stored", [&] { return MessageTimes(helper, helperId, HelpKind, askerId).size() > before; });
}

class GlobalChatJourney : public MeetingJourney {};

TEST_P(GlobalChatJourney, TwoPlayersTalkOneHelpsTheOthersRequestForLivesAndALeadersInvitationOpensTheWorldTab) {
    Player anna(Options()), bert(Options());
    // A team is founded from level 19.
    StartSignedIn(anna, 19, Account("anna"));
    StartSignedIn(bert, 14, Account("bert"));
    OpenWorldChat(anna);
    OpenWorldChat(bert);
    anna.WaitFor("No messages yet. Say hello!");

    TypeInChat(anna, "  hi  ");
    bert.WaitUntil("Anna's greeting", [&] { return ShowsExactly(bert, "hi"); });
    TypeInChat(anna, "Hi \xf0\x9f\x98\x80");
    anna.WaitFor("Invalid Characters!");

    // A player who has not signed in reads the room, with its senders' names, and is asked to sign in to write.
    Player cleo(Options());
    cleo.StartAtHome(9);
    OpenWorldChat(cleo);
    cleo.WaitUntil("the room", [&] { return ShowsExactly(cleo, "hi"); });
    EXPECT_TRUE(ShowsExactly(cleo, "anna"));
    // Her tap on a sender's picture asks her to sign in too.
    cleo.Tap("Avatar");
    cleo.WaitFor("Please log-In first!");
    cleo.WaitUntil("the toast to go", [&] { return !cleo.Sees("Please log-In first!"); });
    cleo.Tap("ChatButton");
    cleo.WaitFor("Please log-In first!");
    EXPECT_FALSE(cleo.Sees("Type a message"));

    anna.Tap("AskLives");
    anna.WaitFor("01:59:5");
    EXPECT_FALSE(anna.CanTap("AskLives"));
    const std::string annaId = anna.Get("UserUniqueIDForDataSave");
    const Player::Json posted =
        anna.Do("document", {{"path", "GlobalChatDataBase/GlobalChatDocumentData/GlobalChatMessagesData/" + annaId}});
    EXPECT_TRUE(std::ranges::any_of(posted["fields"].items(), [](const auto& field) {
        return field.value().template get<std::string>().find(R"("chatMessage":"0/5/")") != std::string::npos;
    })) << posted.dump();
    bert.WaitFor("I need a life!");
    bert.WaitFor("0/50");
    HelpAndStore(bert, annaId);
    anna.WaitFor("10/50");
    bert.Run(1);
    EXPECT_FALSE(bert.CanTap("Help"));

    anna.Restart();
    OpenWorldChat(anna);
    anna.WaitFor("01:59:");
    EXPECT_TRUE(ShowsExactly(anna, "hi"));

    // As the leader of a team she invites the world to it, and the page takes her to the World tab to see it.
    anna.Tap("CreateTab");
    FoundTeam(anna, "Owls", "We bake at night");
    anna.Tap("MyTeamTab");
    anna.Tap("AddTeammate");
    anna.Tap("InviteWorld");
    anna.WaitFor("01:59:");
    EXPECT_TRUE(ShowsExactly(anna, "hi")) << "the World tab, where the invitation goes";
    bert.WaitFor("Owls");
}

TEST_P(GlobalChatJourney, AHelpFromTheWorldComesIntoTheOpenFreeLivesInboxWithoutItsReopening) {
    constexpr auto Empty = "No free lives yet. Help your teammates, and they will help you!";
    Player anna(Options()), bert(Options());
    StartSignedIn(anna, 19, Account("anna"));
    StartSignedIn(bert, 14, Account("bert"));
    OpenWorldChat(anna);
    OpenWorldChat(bert);
    anna.Tap("AskLives");
    bert.WaitFor("I need a life!");
    anna.Tap("Lives");
    anna.Tap("Free Lives");
    anna.WaitFor(Empty);
    anna.Run(2);
    HelpAndStore(bert, anna.Get("UserUniqueIDForDataSave").get<std::string>());
    anna.WaitUntil("Bert's help in the inbox", [&] { return !anna.Sees(Empty); });
    EXPECT_TRUE(ShowsExactly(anna, "bert")) << anna.Describe();
}

TEST_P(GlobalChatJourney, WhatTheKeyboardHoldsWhenThePageClosesIsNotPosted) {
    Player anna(Options());
    StartSignedIn(anna, 19, Account("anna"));
    OpenWorldChat(anna);
    anna.WaitFor("No messages yet. Say hello!");
    anna.Tap("ChatButton");
    anna.WaitFor("Type here");
    // Coming back to the game offline closes the page.
    anna.Do("online", {{"on", false}});
    anna.Do("background");
    anna.Do("foreground");
    anna.Do("online", {{"on", true}});
    anna.Run(1);
    anna.Do("type", {{"text", "left behind"}});
    anna.Tap("Done");
    anna.Run(3);
    EXPECT_FALSE(ShowsExactly(anna, "left behind"));
}

INSTANTIATE_TEST_SUITE_P(, GlobalChatJourney, BothMeetings, NameOfMeeting);

/// The numbers of the chat's numbered lines on the screen, from the top down.
std::vector<int> NumbersFromTheTop(Player& player) {
    std::vector<std::pair<double, int>> lines;
    for (const auto& [line, height] : LinesShown(player)) lines.emplace_back(height, std::stoi(line.substr(5)));
    std::ranges::sort(lines);
    std::vector<int> numbers;
    for (const auto& [height, number] : lines) numbers.push_back(number);
    return numbers;
}

/// The number of the lowest numbered line on the screen; 0 when none shows.
int LowestLine(Player& player) {
    const std::vector<int> numbers = NumbersFromTheTop(player);
    return numbers.empty() ? 0 : numbers.back();
}

// As in the team's chat: a reader more than a screen up keeps her place as another game talks; one less than a screen
// up is taken down to the next line. Each game stamps its lines by its own clock, and the two need not agree: a line
// shows where it came.
TEST(GlobalChatServerJourney, AReaderWhoScrolledUpKeepsHerPlaceAsTheWorldTalksUnlessSheIsNearTheNewestLine) {
    CloudServer server;
    Player anna(server.GameOptions()), bert(server.GameOptions());
    StartSignedIn(anna, 14, "anna\tsecret");
    StartSignedIn(bert, 14, "bert\tsecret");
    OpenWorldChat(anna);
    OpenWorldChat(bert);
    anna.WaitFor("No messages yet. Say hello!");
    // In turn, each line read by the other before the next is said: the server takes only so many lines a moment from
    // one player.
    for (int line = 1; line <= 12; ++line) {
        Player& speaker = line % 2 ? bert : anna;
        Say(speaker, Line(line));
        (&speaker == &bert ? anna : bert).WaitFor(Line(line));
    }
    anna.Run(2);
    ASSERT_EQ(LowestLine(anna), 12) << anna.Describe();
    EXPECT_TRUE(std::ranges::is_sorted(NumbersFromTheTop(anna))) << anna.Describe();
    std::map<std::string, double> widths = LineWidths(anna);

    ScrollFarUp(anna, NumbersShown(anna));
    anna.Run(1);
    widths.merge(LineWidths(anna));
    const std::map<std::string, double> read = LinesShown(anna);
    EXPECT_TRUE(std::ranges::is_sorted(NumbersFromTheTop(anna))) << anna.Describe();
    Say(bert, Line(13));
    anna.Run(3);
    EXPECT_EQ(LinesShown(anna), read) << anna.Describe();
    WheelChatAtFullWidth(anna, -60, widths);
    // His line comes to her game as the server passes it on, which a loaded machine may take a while to do: there, at
    // the newest line, she is taken down to it as it comes.
    anna.WaitUntil("his line 13 at the end", [&] { return LowestLine(anna) == 13; });

    ScrollANotchUp(anna);
    Say(bert, Line(14));
    anna.WaitUntil("his line 14 at the end", [&] { return LowestLine(anna) == 14; });
}

/// Anna plays on two games at once, signed in as herself on both, each on the World tab. She asks for lives on one, and
/// Bert helps: both of her games hear his help, which pays her once in all, and not again after a restart of each.
TEST(GlobalChatServerJourney, AHelpHeardOnTwoGamesOfOnePlayerPaysOnce) {
    CloudServer server;
    Player anna(server.GameOptions()), second(server.GameOptions()), bert(server.GameOptions());
    StartSignedIn(anna, 14, "anna\tsecret");
    StartSignedIn(second, 14, "anna\tsecret");
    StartSignedIn(bert, 14, "bert\tsecret");
    for (Player* game : {&anna, &second, &bert}) OpenWorldChat(*game);
    anna.WaitFor("No messages yet. Say hello!");
    const int coins = CoinsOnBoth(anna, second);

    anna.Tap("AskLives");
    bert.WaitFor("I need a life!");
    second.WaitFor("I need a life!");
    HelpAndStore(bert, anna.Get("UserUniqueIDForDataSave").get<std::string>());
    anna.WaitFor("10/50");
    second.WaitFor("10/50");
    ExpectPaidOnceOnBoth(anna, second, bert, coins, 10);

    for (Player* game : {&anna, &second}) {
        game->Restart();
        OpenWorldChat(*game);
        game->WaitFor("10/50");
        game->Run(3);
    }
    EXPECT_EQ(CoinsOnBoth(anna, second), coins + 10) << "after a restart of each";
}

// Bert has said ten lines in a few seconds, and the server takes no more lines of his for a while: his help's answer,
// a line of its own, is refused. His row offers the help again and says that it went nowhere; a little later it goes.
TEST(GlobalChatServerJourney, AHelpThatTheServerRefusesAsOneLineTooManyIsOfferedAgainAndPaysOnceGivenLater) {
    CloudServer server;
    Player anna(server.GameOptions()), bert(server.GameOptions());
    StartSignedIn(anna, 14, "anna\tsecret");
    StartSignedIn(bert, 14, "bert\tsecret");
    for (Player* game : {&anna, &bert}) OpenWorldChat(*game);
    anna.WaitFor("No messages yet. Say hello!");
    const int coins = anna.Coins();
    const std::string annaId = anna.Get("UserUniqueIDForDataSave"), bertId = bert.Get("UserUniqueIDForDataSave");
    anna.Tap("AskLives");
    bert.WaitFor("I need a life!");

    for (int line = 1; line <= 10; ++line) TypeInChat(bert, "Line " + std::to_string(line));
    bert.WaitUntil("his ten lines", [&] { return MessageTimes(bert, bertId, ChatKind).size() == 10; });
    // Her request stands above them.
    for (int drag = 0; drag < 4 && !bert.CanTap("Help"); ++drag) {
        bert.Do("drag", {{"from", {270, 300}}, {"to", {270, 800}}});
        bert.Run(0.3);
    }
    bert.Tap("Help");
    bert.WaitFor("The help could not be sent. Please try again!");
    bert.ExpectError(TooManyMessages);
    bert.WaitUntil("the help offered again", [&] { return bert.CanTap("Help"); });
    EXPECT_TRUE(MessageTimes(bert, bertId, HelpKind, annaId).empty());
    anna.Run(2);
    EXPECT_EQ(anna.Coins(), coins);

    std::this_thread::sleep_for(std::chrono::seconds(10));
    bert.Run(0.5);
    HelpAndStore(bert, annaId);
    anna.WaitUntil("his help's coins", [&] { return anna.Coins() == coins + 10; });
    anna.Run(3);
    EXPECT_EQ(anna.Coins(), coins + 10);
    EXPECT_EQ(MessageTimes(bert, bertId, HelpKind, annaId).size(), 1u);
}

/// The game's options, through `relay`.
std::vector<std::string> Through(const CloudServer& server, const DropRelay& relay) {
    std::vector<std::string> options = server.GameOptions();
    options[1] = relay.Address();
    return options;
}

/// Runs the game until the clock that stamps its messages has passed `second`: the device's may stand elsewhere.
void RunPast(Player& player, int64_t second) {
    player.WaitUntil("its clock", [&] { return player.Do("run", {{"seconds", 0.5}}).value("clock", 0.0) > second; });
}

/// Bert plays on two games. He helps Anna's request on one, and the other, which has not heard that yet, still offers
/// the help: his tap there sends none, as the stored request counts him already, and Anna is paid once.
TEST(GlobalChatServerJourney, AHelpersSecondGameThatHasNotHeardHisHelpSendsNoSecondOne) {
    CloudServer server;
    DropRelay relay(static_cast<uint16_t>(server.Port()));
    Player anna(server.GameOptions()), bert(server.GameOptions()), second(Through(server, relay));
    StartSignedIn(anna, 14, "anna\tsecret");
    StartSignedIn(bert, 14, "bert\tsecret");
    StartSignedIn(second, 14, "bert\tsecret");
    for (Player* game : {&anna, &bert, &second}) OpenWorldChat(*game);
    anna.WaitFor("No messages yet. Say hello!");
    const int coins = anna.Coins();
    const std::string annaId = anna.Get("UserUniqueIDForDataSave"), bertId = bert.Get("UserUniqueIDForDataSave");

    anna.Tap("AskLives");
    bert.WaitFor("I need a life!");
    second.WaitFor("0/50");
    second.Run(1);
    // Stalled no longer than its connection bears.
    relay.Stall(true);
    HelpAndStore(bert, annaId);
    ASSERT_TRUE(second.Sees("0/50")) << second.Describe();
    second.Tap("Help");
    relay.Stall(false);
    anna.WaitFor("10/50");
    for (int round = 0; round < 4; ++round)
        for (Player* game : {&anna, &bert, &second}) game->Run(1);
    EXPECT_EQ(MessageTimes(anna, bertId, HelpKind, annaId).size(), 1u) << "Bert's helps to Anna in the room";
    EXPECT_FALSE(anna.Sees("20/50")) << anna.Describe();
    EXPECT_TRUE(second.Sees("10/50")) << second.Describe();
    EXPECT_EQ(anna.Coins(), coins + 10);
}

/// Anna plays on two games. Bert's help pays her on the first, while the second hears nothing; then a second help of
/// his to the same request, stamped before the first as his other game's clock may stamp it, comes into the room. The
/// second game, whose connection drops and comes back, hears the room anew with that help first: a request pays once
/// for each helper, on all of her games together.
TEST(GlobalChatServerJourney, ASecondHelpOfOneHelperToOneRequestPaysOnNoneOfTheAskersGames) {
    CloudServer server;
    DropRelay relay(static_cast<uint16_t>(server.Port()));
    Player anna(server.GameOptions()), second(Through(server, relay)), bert(server.GameOptions());
    StartSignedIn(anna, 14, "anna\tsecret");
    StartSignedIn(second, 14, "anna\tsecret");
    StartSignedIn(bert, 14, "bert\tsecret");
    for (Player* game : {&anna, &second, &bert}) OpenWorldChat(*game);
    anna.WaitFor("No messages yet. Say hello!");
    const int coins = CoinsOnBoth(anna, second);
    const std::string annaId = anna.Get("UserUniqueIDForDataSave"), bertId = bert.Get("UserUniqueIDForDataSave");

    anna.Tap("AskLives");
    bert.WaitFor("I need a life!");
    second.WaitFor("I need a life!");
    const std::vector<int64_t> requests = MessageTimes(anna, annaId, RequestKind);
    ASSERT_EQ(requests.size(), 1u);
    // Room between the request and his help for another one.
    RunPast(bert, requests.front() + 3);
    relay.Stall(true);
    HelpAndStore(bert, annaId);
    anna.WaitFor("10/50");
    anna.WaitUntil("his help's coins", [&] { return CoinsOnBoth(anna, second) == coins + 10; });
    const std::vector<int64_t> helps = MessageTimes(anna, bertId, HelpKind, annaId);
    ASSERT_EQ(helps.size(), 1u);
    ASSERT_GT(helps.front(), requests.front() + 1);

    const int64_t earlier = requests.front() + 1;
    CloudMap fields;
    const Player::Json stored = anna.Do("document", {{"path", WorldChatDocuments + bertId}})["fields"];
    for (const auto& [name, value] : stored.items()) fields[name] = value.get<std::string>();
    fields[std::to_string(earlier)] = Player::Json{{"chatUserID", bertId}, {"chatTime", earlier},
        {"chatMessageType", HelpKind},
        {"chatMessage", annaId}}.dump();
    server.Put({{CloudWrite::Kind::Set,
        CloudDocument({"GlobalChatDataBase", "GlobalChatDocumentData", "GlobalChatMessagesData", bertId}), fields}});
    anna.Run(2);
    relay.Drop();
    relay.Stall(false);
    for (int round = 0; round < 8; ++round)
        for (Player* game : {&anna, &second, &bert}) game->Run(1);
    second.ForgiveErrors("connection");
    EXPECT_EQ(CoinsOnBoth(anna, second), coins + 10) << anna.Coins() << " and " << second.Coins();

    for (Player* game : {&anna, &second}) {
        game->Restart();
        OpenWorldChat(*game);
        game->WaitFor("I need a life!");
        game->Run(3);
    }
    EXPECT_EQ(CoinsOnBoth(anna, second), coins + 10) << "after a restart of each";
}

TEST(GlobalChatDesktopJourney, OnADesktopTheTypingBarRefusesAnEmptyTextAndAnEmptyRoomSaysSoToASignedOutPlayer) {
    Player carla({"--platform", "editor"});
    carla.StartAtHome(12);
    OpenWorldChat(carla);
    // Nobody has played on this cloud, so the room cannot start: it is waited for, and then shown empty.
    carla.WaitFor("No messages yet. Say hello!");
    carla.Tap("Home");
    // A desktop signs in with the developers' account, asking nothing.
    carla.Tap("TopBar/Menu");
    carla.Tap("Save Progress");
    carla.Tap("Sign in with Google");
    carla.WaitFor("Signed In!");
    carla.Tap("OK");
    carla.WaitForScene("LevelScene");
    OpenWorldChat(carla);
    carla.Tap("ChatButton");
    carla.Tap("Send");
    carla.WaitFor("Please Enter Message!");
}

}  // namespace
}  // namespace dm
