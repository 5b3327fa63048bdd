// Profiles between two games on the cloud server: the own profile, a visit, the editor and signing out.

#include <cmath>
#include <set>

#include "base/strings.hpp"
#include "journeys/play.hpp"
#include "journeys/sign_in.hpp"
#include "journeys/team.hpp"
#include "journeys/team_events.hpp"
#include "support/cloud_server.hpp"

namespace dm {
namespace {

using Json = Player::Json;

constexpr auto Anna = "1";

/// The last reachable button whose path holds `part` and ends in `name`.
Json LastButton(Player& player, const std::string& part, const std::string& name) {
    Json found;
    const Json look = player.Do("look");
    for (const Json& button : look["buttons"]) {
        const std::string path = button["path"];
        if (button["reachable"] && path.find(part) != std::string::npos && path.ends_with("/" + name))
            found = button["rect"];
    }
    return found;
}

std::string StoredField(Player& reader, const std::string& user, const std::string& field) {
    return reader.Do("record", {{"user", user}})["fields"].value(field, "");
}

/// Empties the editor's name, as a player would, types `name` and saves.
void SaveName(Player& player, const std::string& name) {
    player.Tap("ProfileName");
    player.Do("erase", {{"times", 12}});
    player.Do("type", {{"text", name}});
    player.Tap("SaveProfile");
}

/// Bert finds Anna among the players of the world and opens her profile.
void BertVisitsAnna(Player& bert) {
    bert.Tap("Community");
    bert.Tap("Rankings");
    // Her row of the ranking is a button labelled with her name.
    bert.WaitUntil("Anna's row", [&] { return bert.CanTap("anna"); });
    bert.Tap("anna");
    bert.WaitFor("Add Friend");
    bert.Tap("ProfilePopup/Popup/Dialog/Close");
    bert.Run(1);
    bert.Back();
    bert.Run(1);
}

/// The count on the own profile's button of visits.
std::string VisitsShown(Player& player) {
    const Json look = player.Do("look");
    for (const Json& button : look["buttons"]) {
        if (button["name"] != "ProfileViews") continue;
        const Json& at = button["rect"];
        for (const Json& text : look["texts"]) {
            const double x = text["rect"][0].get<double>() + text["rect"][2].get<double>() / 2;
            const double y = text["rect"][1].get<double>() + text["rect"][3].get<double>() / 2;
            if (x >= at[0].get<double>() && x <= at[0].get<double>() + at[2].get<double>() &&
                y >= at[1].get<double>() && y <= at[1].get<double>() + at[3].get<double>())
                return text["text"];
        }
    }
    return {};
}

TEST(ProfileJourney, AVisitCountsOnceTheEditorRefusesAndSavesAndTheOtherGameSeesTheNewName) {
    CloudServer server;
    Player anna(server.GameOptions()), bert(server.GameOptions());
    StartSignedIn(anna, 12, "anna\tsecret");
    StartSignedIn(bert, 20, "bert\tsecret");

    anna.Tap("TopBar/Profile");
    anna.WaitFor("User ID:" + std::string(Anna));
    EXPECT_EQ(VisitsShown(anna), "-");
    anna.Tap("ProfileViews");
    anna.WaitFor("No profile visits yet.");
    anna.Tap("CopyUserID");
    anna.WaitFor("User ID copied");

    BertVisitsAnna(bert);
    BertVisitsAnna(bert);
    anna.WaitUntil("one visitor", [&] { return StoredField(anna, Anna, "ViewedUsers") == "2"; });
    EXPECT_EQ(StoredField(anna, Anna, "ReachLevel"), "12") << "the visit wrote only the visitors";
    // The open profile counts the visit as it comes, and so does the next opening.
    anna.WaitUntil("the count", [&] { return VisitsShown(anna) == "1"; });

    anna.Tap("ProfilePopup/Popup/Dialog/Close");
    anna.Run(1);
    anna.Tap("TopBar/Profile");
    anna.WaitFor("User ID:" + std::string(Anna));
    anna.WaitUntil("the count again", [&] { return VisitsShown(anna) == "1"; });

    anna.Tap("EditPhoto");
    anna.WaitFor("Edit Profile");
    SaveName(anna, "A");
    anna.WaitFor("Please EnterName in upto 2-12 Characters!");

    anna.Tap("Frames");
    anna.Run(0.5);
    const Json passFrame = LastButton(anna, "FramePage", "Choice");
    ASSERT_FALSE(passFrame.is_null()) << anna.Describe();
    anna.TapRect(passFrame);
    anna.WaitFor("Only For Didov Pass User!");

    SaveName(anna, "Annabel");
    anna.WaitFor("Your Profile has been Updated!");
    anna.WaitUntil("the new name in the cloud", [&] { return StoredField(anna, Anna, "DisplayName") == "Annabel"; });
    EXPECT_EQ(StoredField(anna, Anna, "ViewedUsers"), "2") << "Anna's own upload kept her visitor";

    bert.Tap("Community");
    bert.Tap("Rankings");
    bert.WaitFor("Annabel");

    anna.Restart();
    anna.WaitForScene("LevelScene");
    EXPECT_EQ(anna.Get("UserName"), "Annabel");
    anna.Tap("TopBar/Profile");
    anna.WaitFor("Annabel");
    anna.Tap("ProfileLogout");
    anna.Tap("LogoutYes");
    anna.WaitFor("Logout Successfully");
    EXPECT_EQ(anna.Get("IsLoggedIn"), 0);
}

TEST(ProfileJourney, TwoPlayersOpeningAProfileAtOnceAreBothListedAsItsVisitors) {
    CloudServer server;
    Player anna(server.GameOptions()), bert(server.GameOptions()), cleo(server.GameOptions());
    StartSignedIn(anna, 12, "anna\tsecret");
    anna.Tap("TopBar/Profile");
    anna.WaitFor("User ID:" + std::string(Anna));
    std::set<std::string> visitors;
    for (auto [visitor, account] : {std::pair{&bert, "bert\tsecret"}, std::pair{&cleo, "cleo\tsecret"}}) {
        visitor->StartAtHome(20);
        SignIn(*visitor, account);
        visitors.insert(visitor->Get("UserUniqueIDForDataSave").get<std::string>());
        visitor->Tap("Community");
        visitor->Tap("Rankings");
        visitor->WaitUntil("Anna's row", [&] { return visitor->CanTap("anna"); });
    }
    // Each opens her profile knowing of no visitor.
    bert.Tap("anna");
    cleo.Tap("anna");
    bert.WaitFor("Add Friend");
    cleo.WaitFor("Add Friend");
    // The later of the two finds the record changed under her, and writes again as her game runs on.
    anna.WaitUntil("both visitors", [&] {
        bert.Run(0.1);
        cleo.Run(0.1);
        const std::vector<std::string> listed = Split(StoredField(anna, Anna, "ViewedUsers"), ",");
        return std::set<std::string>(listed.begin(), listed.end()) == visitors;
    });
}

TEST(ProfileJourney, SignedOutTheAvatarOpensTheEditorWhoseChoicesOutlastARestart) {
    Player cook;
    cook.StartAtHome(12);
    cook.Tap("TopBar/Profile");
    cook.WaitFor("Edit Profile");
    // The account's picture comes first, then the built-in avatars from the first on.
    const Json avatars = cook.Do("look")["buttons"];
    std::vector<Json> choices;
    for (const Json& button : avatars)
        if (button["reachable"] && button["path"].get<std::string>().find("AvatarPage") != std::string::npos)
            choices.push_back(button["rect"]);
    ASSERT_GT(choices.size(), 3U);
    cook.TapRect(choices[3]);
    SaveName(cook, "Chef Ana");
    cook.WaitFor("Your Profile has been Updated!");
    EXPECT_EQ(cook.Get("UserName"), "Chef Ana");
    EXPECT_EQ(cook.Get("AvtarKey"), 3);

    cook.Restart();
    cook.WaitForScene("LevelScene");
    EXPECT_EQ(cook.Get("AvtarKey"), 3);
    cook.Tap("TopBar/Profile");
    cook.WaitFor("Edit Profile");
    EXPECT_TRUE(cook.Sees("Chef Ana"));
}

// A teammate's row in the Squad League opens the teammate's short card over the board, which closes with the card.
TEST(ProfileJourney, ATeammatesRowInTheSquadLeagueOpensTheirCardOverTheBoardWhichClosesWithIt) {
    Player anna;
    anna.Open("squad_league_members");
    anna.WaitFor("Members below 5 points get no share");
    anna.Tap("Aarav");
    anna.WaitFor("Hearts Received");
    EXPECT_TRUE(anna.Sees("Player"));
    EXPECT_FALSE(anna.Sees("Win Streak")) << "the full profile opened";
    EXPECT_TRUE(anna.Sees("p1"));
    EXPECT_FALSE(anna.Sees("User ID"));
    anna.Tap("AboutUserCard/Popup/Dialog/Close");
    anna.Run(1);
    EXPECT_FALSE(anna.Sees("Hearts Received"));
    EXPECT_FALSE(anna.Sees("Your team's place")) << "the board closed with the card";
    EXPECT_EQ(anna.Get("TeamTournamentDataKey").is_null(), false) << "the running league goes on";
}

/// The number over the card's "Level", and the texts that read `name`.
struct CardShown {
    std::string level;
    int named = 0;
};
CardShown OnTheCard(Player& player, const std::string& name) {
    CardShown shown;
    const Json texts = player.Do("look")["texts"];
    const auto centre = [](const Json& text, int axis) {
        return text["rect"][axis].get<double>() + text["rect"][axis + 2].get<double>() / 2;
    };
    for (const Json& caption : texts) {
        if (caption["text"] != "Level") continue;
        for (const Json& text : texts) {
            const double above = centre(caption, 1) - centre(text, 1);
            if (std::abs(centre(text, 0) - centre(caption, 0)) < 10 && above > 0 && above < 150)
                shown.level = text["text"];
        }
    }
    for (const Json& text : texts) shown.named += text["text"] == name;
    return shown;
}

// Anna keeps Bert's card open, from their team's row in the Squad League, while he wins a level and takes a new name on
// his own game: the card shows both without her reopening it.
TEST(ProfileJourney, AnOpenCardShowsTheLevelAndTheNameThatItsPlayerTakesOnAnotherGame) {
    CloudServer server(LeagueEnd - TimeSpan::FromHours(3));
    Player anna(server.GameOptions()), bert(server.GameOptions());
    TeamUp(anna, bert, 40);
    for (Player* player : {&anna, &bert}) player->Tap("Home");
    JoinSquadLeague(anna);
    OpenSquadLeague(anna);
    anna.WaitFor("Your team's place");
    anna.Tap("My Team");
    anna.WaitUntil("Bert's row", [&] { return anna.CanTap("bert"); });
    anna.Tap("bert");
    anna.WaitFor("Hearts Received");
    anna.WaitUntil("his level", [&] { return !OnTheCard(anna, "bert").level.empty(); });
    const int before = std::stoi(OnTheCard(anna, "bert").level);

    Settle(bert);
    WinLevel(bert);
    anna.WaitUntil(
        "his new level on the open card", [&] { return OnTheCard(anna, "bert").level == std::to_string(before + 1); },
        20);

    bert.Tap("TopBar/Profile");
    bert.Tap("EditPhoto");
    bert.WaitFor("Edit Profile");
    SaveName(bert, "Bertie");
    bert.WaitFor("Your Profile has been Updated!");
    anna.WaitUntil("his new name on the open card",
        [&] { return OnTheCard(anna, "Bertie").named > 0 && OnTheCard(anna, "bert").named == 0; });
    EXPECT_TRUE(anna.Sees("Hearts Received")) << "the card stayed open";
}

}  // namespace
}  // namespace dm
