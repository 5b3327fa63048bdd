/*
 * Plays the founding, editing and leaving of a team through the game's own screen, by taps, typed
 * text and waits for the words shown. The parameterised tests start their players from Options()
 * and run once per kind of meeting, while the caret test runs once with a default player. Steps
 * build on one another: a wait after a tap confirms that the screen has caught up before the next
 * step. Restarts check that the team, or the lack of one, outlives the running game.
 */
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/render/bitmap.hpp"
#include "journeys/meeting.hpp"
#include "journeys/sign_in.hpp"
#include "journeys/team.hpp"

namespace dm {
namespace {

// Adds nothing to its base; the separate type gives these tests a suite name of their own, to
// which the instantiation at the end binds the parameters.
class FoundJourney : public MeetingJourney {};

/// The share of the form's badge, as it is on screen, drawn in colours other than those of the well behind it.
double BadgeCover(Player& player, const std::string& file) {
    // The rectangle reads as left, top, width, height in pixels of the shot.
    const Player::Json rect = player.RestingRect("Badge");
    const auto path = player.DataDir() / file;
    player.Shot(path.string());
    std::stringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    const std::optional<Bitmap> shot = Bitmap::Decode(bytes.str());
    // A shot that can't be decoded, or a badge partly outside it, gives -1. No real share is
    // negative, so callers can tell failure from an empty well.
    if (!shot) return -1;
    const int left = rect[0].get<int>(), top = rect[1].get<int>(), size = rect[2].get<int>();
    if (left < 0 || top < 0 || left + size > shot->width || top + size > shot->height) return -1;
    // The reference colour comes from 4 pixels inside the left edge at mid-height, where the well
    // must show beside the badge.
    const Bitmap::Pixel well = shot->At(left + 4, top + rect[3].get<int>() / 2);
    int covered = 0, all = 0;
    // Only the middle two thirds count, which keeps the well's border out. With a size of 60, x
    // and y run from 10 to 49 past the corner, so 1600 pixels are compared.
    for (int y = top + size / 6; y < top + size * 5 / 6; ++y) {
        for (int x = left + size / 6; x < left + size * 5 / 6; ++x, ++all) {
            const Bitmap::Pixel& pixel = shot->At(x, y);
            int off = 0;
            for (int channel = 0; channel < 3; ++channel) off += std::abs(pixel[channel] - well[channel]);
            // The differences of the three channels are summed, so 20 in each makes 60 and still
            // counts as well, while 61 counts as badge.
            covered += off > 60;
        }
    }
    return static_cast<double>(covered) / all;
}

TEST_P(FoundJourney, APlayerFoundsATeamForAHundredCoinsChangesItAndLeavesItLastWhichEndsIt) {
    Player anna(Options());
    StartSignedIn(anna, 18, Account("anna"));
    anna.Tap("Community");
    anna.WaitFor("Reach level 19 to found or join a team!");
    EXPECT_FALSE(anna.CanTap("CreateTeamButton")) << "locked below level 19";
    anna.Set("CurrentLevelActiveNo", 19);
    anna.Tap("JoinTab");
    // Going to the other tab and back opens the form again after the level has changed.
    anna.Tap("CreateTab");

    // One coin short of the price, so that the refusal is tested right at its limit.
    anna.Set("CoinsStorage", 99);
    anna.WaitFor("Create Team");
    anna.WaitUntil("the create tab to open", [&] { return anna.CanTap("CreateTeamButton"); });
    // Tab moves on to the description, and what follows it is typed there.
    anna.TypeInto("TeamNameField", "Owls\tWe bake at night");
    anna.Tap("CreateTeamButton");
    anna.WaitFor("You don't have Enough Coins to CreateTeam!");

    // Exactly the price. The refusal for the missing badge must not take any of it, or the
    // founding below would fail.
    anna.Set("CoinsStorage", 100);
    anna.Tap("CreateTeamButton");
    anna.WaitFor("Please Select TeamBadge!");
    // No badge is chosen yet, and none looks chosen: the well holds an empty frame, not a badge.
    anna.Run(2);
    const double unchosen = BadgeCover(anna, "unchosen.png");
    // Rules out the -1 of a failed shot, which would otherwise pass the upper bound below.
    EXPECT_GE(unchosen, 0);
    EXPECT_LT(unchosen, 0.25) << "the form shows a badge while none is chosen";

    anna.Tap("ChooseBadge");
    anna.WaitFor("Team Badge");
    anna.Tap("TeamBadge");
    anna.Tap("SelectBadge");
    anna.Run(1);
    EXPECT_GT(BadgeCover(anna, "chosen.png"), 0.35) << "the chosen badge fills the well";
    anna.Tap("CreateTeamButton");
    anna.WaitFor("Congratulations, You have created a New team");
    anna.WaitFor("has started a new Team");
    EXPECT_EQ(anna.Coins(), 0);
    const std::string team = anna.Get("CurrentUser_TeamID");
    EXPECT_FALSE(team.empty());
    // A missing icon falls back to "0", so it fails just as an unset one does.
    EXPECT_NE(anna.Do("team", {{"team", team}})["fields"].value("TeamIcon", "0"), "0")
        << "founded under the badge picked";
    // Her own profile, from the top bar, names the team that she has just founded.
    anna.Tap("TopBar/Profile");
    anna.WaitFor("User ID:");
    anna.Run(1);
    EXPECT_TRUE(anna.Sees("We bake at night")) << anna.Describe();
    EXPECT_FALSE(anna.Sees("No Team"));
    anna.Tap("ProfilePopup/Popup/Dialog/Close");
    anna.Run(1);

    anna.Restart();
    anna.WaitForScene("LevelScene");
    anna.Tap("Community");
    anna.Tap("MyTeamTab");
    anna.WaitFor("We bake at night");
    anna.Tap("EditTeam");
    anna.WaitFor("Edit Team");
    // Saving with nothing changed must be refused.
    anna.Tap("SaveTeam");
    anna.WaitFor("Please Modify TeamDetails!");
    // The old toast has to be gone before the next save, so that what shows afterwards belongs to
    // that save.
    anna.WaitUntil("the toast to go", [&] { return !anna.Sees("Please Modify TeamDetails!"); });
    // The text is added to the description already in the field, hence "We bake at night!" below.
    anna.TypeInto("TeamDescriptionField", "!");
    anna.Tap("SaveTeam");
    anna.WaitFor("Team has been Modified Sucessfully");
    anna.WaitFor("We bake at night!");

    anna.Tap("LeaveTeam");
    anna.WaitFor("Do you really want to leave your team?");
    anna.Tap("LeaveYes");
    anna.WaitFor("A team costs 100 coins.");
    EXPECT_TRUE(anna.Get("CurrentUser_TeamID").is_null());
    anna.Restart();
    anna.WaitForScene("LevelScene");
    anna.Tap("Community");
    anna.WaitFor("A team costs 100 coins.");
}

/// Founds "name" by taps, with the first badge.
std::string Found(Player& player, const std::string& name) {
    // The player must be signed in and allowed to found. The ID is read only after the
    // congratulations, because a null ID can't be converted to a string.
    player.Tap("Community");
    FoundTeam(player, name, "We bake at night");
    player.WaitFor("Congratulations, You have created a New team");
    return player.Get("CurrentUser_TeamID");
}

TEST_P(FoundJourney, TwoGamesOfOneSeedFoundTwoTeamsAndNeitherReplacesTheOther) {
    Player anna(Options()), bert(Options());
    StartSignedIn(anna, 19, Account("anna"));
    StartSignedIn(bert, 19, Account("bert"));
    // The declarators run in order, so the owls exist before the larks are founded. Were both IDs
    // equal, the second team could overwrite the first, which the lookups by name afterwards would
    // show.
    const std::string owls = Found(anna, "Owls"), larks = Found(bert, "Larks");
    EXPECT_NE(owls, larks);
    EXPECT_EQ(anna.Do("team", {{"team", owls}})["fields"].value("TeamName", ""), "Owls");
    EXPECT_EQ(bert.Do("team", {{"team", larks}})["fields"].value("TeamName", ""), "Larks");
}

TEST_P(FoundJourney, ATeammateWhoLeavesIsSeenToGoAndIsLeftWithoutATeamAcrossARestart) {
    Player anna(Options()), amara(Options());
    MeetInTheTeam(anna, amara);
    anna.Tap("MyTeamTab");
    anna.WaitFor("2/30");
    // Anna stays on the chat while her teammate leaves, so the notice must reach her without a
    // restart.
    anna.Tap("TeamChatTab");
    // From this level a player without a team may found one.
    amara.Set("CurrentLevelActiveNo", 19);

    amara.Tap("MyTeamTab");
    amara.WaitFor("Midnight Bakers");
    EXPECT_FALSE(amara.CanTap("EditTeam")) << "only the leader edits";
    amara.Tap("LeaveTeam");
    amara.WaitFor("Do you really want to leave your team?");
    amara.Tap("LeaveYes");
    amara.WaitFor("A team costs 100 coins.");
    anna.WaitFor("Aarav left the Team");
    anna.Tap("MyTeamTab");
    anna.WaitFor("1/30");
    // The leaver appears to Anna under this name, which must be gone from the member list as well
    // as from the count.
    EXPECT_FALSE(anna.Sees("Aarav"));

    amara.Restart();
    amara.WaitForScene("LevelScene");
    amara.Tap("Community");
    amara.WaitFor("A team costs 100 coins.");
}

// A description that wraps has its caret after its last letter, on the second line, not at the end of the first.
TEST(FoundFormJourney, TheCaretOfADescriptionThatWrapsStandsAfterItsLastLetter) {
    Player anna;
    StartSignedIn(anna, 19, "anna");
    anna.Tap("Community");
    anna.WaitFor("Create Team");
    anna.TypeInto("TeamDescriptionField", "We bake pies late at night");
    // Gives the form a moment to lay out the typed text before its positions are read.
    anna.Run(0.1);
    const Player::Json look = anna.Do("look");
    // Searches by the "text" member of the entries. The iterator and the references below point
    // into look, which must therefore stay alive and unchanged.
    const auto text = std::ranges::find(look["texts"], Player::Json("We bake pies late at night"),
        [](const Player::Json& shown) { return shown["text"]; });
    ASSERT_NE(text, look["texts"].end()) << anna.Describe();
    ASSERT_TRUE(look.contains("caret")) << look.dump();
    const Player::Json &lines = (*text)["rect"], &caret = look["caret"];
    // The second line's middle lies a quarter of the lines' height below their middle.
    const double secondLine = lines[1].get<double>() + lines[3].get<double>() * 0.75;
    // With lines at top 100 and 40 high, the second line's middle is 130 and the tolerance 5. A
    // caret on the first line, with its middle near 110, fails.
    EXPECT_NEAR(caret[1].get<double>() + caret[3].get<double>() / 2, secondLine, lines[3].get<double>() / 8);
    // The last line is shorter than the block, so a caret in the right fifth would be standing at
    // the wrapping edge instead of after the last word.
    EXPECT_LT(caret[0].get<double>(), lines[0].get<double>() + lines[2].get<double>() * 0.8) << "after \"night\"";
}

// The empty first argument leaves the suite without a prefix. NameOfMeeting supplies the name of
// each parameter's run.
INSTANTIATE_TEST_SUITE_P(, FoundJourney, BothMeetings, NameOfMeeting);

}  // namespace
}  // namespace dm
