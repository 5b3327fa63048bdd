#include <gmock/gmock.h>

#include "driver/sight.hpp"
#include "engine/text/text.hpp"
#include "game/ui/kit/kit.hpp"
#include "support/ui_test.hpp"

namespace dm {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class CrowdingTest : public UiTest {
protected:
    static View Shortcut(std::string caption) { return kit::SideButton(std::move(caption), "noto/envelope", {}); }

    std::vector<std::string> Crowding() {
        std::vector<std::string> faults = driver::Audit();
        std::erase_if(faults, [](const std::string& fault) {
            return !fault.starts_with("overlaps") && !fault.starts_with("overflows its box");
        });
        return faults;
    }
};

TEST_F(CrowdingTest, ASideButtonsCaptionShrinksToItsOwnWidthAndLeavesItsNeighbourAlone) {
    Node& row = Show(kit::Row({.gap = kit::Gap::Tiny}, Shortcut("Calendario de eventos"), Shortcut("Diario")));
    Node& first = row.Child(0);
    const Ref<Text> caption = first.GetInChildren<Text>();
    const Rect ink = caption->GetNode().LocalToWorld().Bounds(caption->LetterBounds());

    EXPECT_FALSE(caption->Overflows());
    EXPECT_LE(ink.Width(), first.WorldRect().Width());
    EXPECT_THAT(Crowding(), IsEmpty());
}

TEST_F(CrowdingTest, ASideButtonsPillIsAsTallAsTheLinesItsCaptionDraws) {
    // One word too wide for the button shrinks onto one line; words that fit on two lines take them at full size.
    for (const auto& [caption, lines] : {std::pair{"Clasificaciones", 1}, std::pair{"Mis equipos", 2}}) {
        SCOPED_TRACE(caption);
        Node& button = Show(Shortcut(caption));
        const Ref<Text> text = button.GetInChildren<Text>();
        const Ref<Node> pill = button.Find("Caption");
        const float oneLine = text->PreferredHeight(0);
        RunFrames();

        EXPECT_FALSE(text->Overflows());
        EXPECT_EQ(text->SmallestDrawnSize() < kit::SideCaptionSize, lines == 1);
        EXPECT_EQ(text->InkBounds().Height() > 1.5f * oneLine, lines == 2);
        // The pill's padding above and below the lines, and no more.
        EXPECT_NEAR(pill->Size().y, text->InkBounds().Height() + 8, 1);
        button.Destroy();
    }
}

TEST_F(CrowdingTest, TheAuditFindsACaptionRunningIntoItsNeighboursAndTextsOverEachOther) {
    Node& row = Show(kit::Row({.gap = kit::Gap::Tiny}, Shortcut("Calendario"), Shortcut("Diario")));
    // Captions wider than their buttons, as they were once in the kit.
    for (int index = 0; index < 2; ++index) kit::WidenCaption(row.Child(index), 240);
    RunFrames();
    EXPECT_THAT(Crowding(), Contains(HasSubstr("\"Calendario\" runs into the box of \"Diario\"")));

    // Two labels that a row set side by side, each longer than its room and with no width to shrink to.
    const auto loose = [](const char* words) {
        return View("Room").Size(120, 60).Children(
            kit::Label(words).Set<Text>([](Text& text) { text.SetWrapping(false); }));
    };
    canvas.Add(kit::Row({.gap = 0}, loose("Tiempo de juego"), loose("Misiones")).At(0, -300));
    RunFrames();
    EXPECT_THAT(Crowding(),
        Contains(AllOf(StartsWith("overlaps: "), HasSubstr("\"Tiempo de juego\""), HasSubstr("\"Misiones\""))));
}

TEST_F(CrowdingTest, TheAuditFindsASideButtonsCaptionOnTwoLinesOverItsPicture) {
    // As in a column of the home page: a badge on a corner, and captions of one line and of two.
    Node& column = Show(kit::Column({}, Shortcut("Tiempo"), Shortcut("Tiempo de juego")));
    column.Child(0).Add(kit::Badge());
    for (int index = 0; index < 2; ++index) kit::WidenCaption(column.Child(index), 192);
    RunFrames();

    std::vector<std::string> faults = driver::Audit();
    std::erase_if(faults, [](const std::string& fault) { return !fault.starts_with("covers a picture"); });
    EXPECT_THAT(faults, ElementsAre(HasSubstr("the box of \"Tiempo de juego\" hides")));
}

TEST_F(CrowdingTest, TheAuditLeavesTextsThatFitTheirRoomsAndOnesAnchoredOverOthers) {
    Show(kit::Row({.gap = kit::Gap::Small}, kit::Button("Play", {.size = {300, 120}}),
        kit::Button("Continuar", {.size = {300, 120}})));
    // A badge anchored over a caption is meant to stand there.
    canvas.Add(View("Pile").Size(300, 120).At(0, -300).Children(
        kit::Label("Underneath"), kit::Plate(kit::look::DarkPill()).Size(200, 60).Children(kit::Label("On top"))));
    RunFrames();
    EXPECT_THAT(Crowding(), IsEmpty());
}

}  // namespace
}  // namespace dm
