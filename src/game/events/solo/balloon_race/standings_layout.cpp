/*
 * Builds the views of the side panel and of the standing card. Each of the two adds a component to
 * its root view, and Into ties the parts to that component's fields, through which it later fills
 * in names, scores and medals. Those parts therefore start out empty here.
 */
#include "game/events/solo/balloon_race/standings_layout.hpp"

#include "game/events/solo/balloon_race/balloon_race.hpp"
#include "game/events/solo/balloon_race/balloon_race_panel.hpp"
#include "game/events/solo/balloon_race/standings.hpp"
#include "game/social/profile/profile_picture.hpp"
#include "game/ui/kit/kit.hpp"

namespace dm {
namespace {

using namespace kit;
using SidePanel = Qor_BalloonRace_LevelPanelController;

constexpr Tone Palette = Tone::Blue;
constexpr auto Balloon = "noto/balloon";

View Portrait(RacerLine& line, float size, bool isPlayer) {
    return ProfilePicture({.size = size, .isMine = isPlayer, .opensProfile = false}).Into(line.picture);
}

View SideLine(RacerLine& line, bool isPlayer) {
    return Plate(isPlayer ? look::Card(Tone::Green) : look::Card())
        .Height(128)
        .Children(Portrait(line, 76, isPlayer).Pin(Place::TopLeft, {10, -8}),
            Icon({}, 48).Pin(Place::TopLeft, {-12, 4}).Into(line.medal),
            Label("", type::Heading(36)).Size(100, 56).Pin(Place::TopRight, {-8, -20}).Into(line.score),
            Label("", type::Body(30)).DockBottom(38, 10).StretchX(10, 10).Into(line.name));
}

}  // namespace

View BalloonRaceSidePanel(Qor_BalloonRace_PlayAreaPopup& board) {
    View view = View("Balloon Race Side Panel").Stretch();
    auto& panel = view.Add<SidePanel>();
    panel.board = board;
    // One line for each bot and one for the player. The size has to be fixed before the views are
    // built, since each is tied to its element and a later resize could move them.
    panel.lines.resize(CarRaceUsersClass::BotCount + 1);
    View lines = Column({.gap = 4},
        Repeat(CarRaceUsersClass::BotCount + 1, [&](int index) { return SideLine(panel.lines[index], index == 0); }));
    View start = Column({}, Label("Balloon Race", type::Small(Palette)).Height(90),
        kit::Button("Play", {.size = {192, 104}, .onClick = Call(panel, &SidePanel::StartButtonClick)})
            .Named("Start Race")
            .Into(panel.StartButton));
    // The lines and the start box share one column, and the controller shows one of them at a
    // time. The balloon ignores the layout, so it takes no room from them.
    return view.Children(Column({.gap = Gap::Tiny, .padding = {14, 60, 14, 20}},
        Icon(Balloon, 104).Anchor(Place::Top).IgnoreLayout(), lines.Into(panel.Content), start.Into(panel.StartPop))
            .With<Image>(look::Card(Palette))
            .Width(224)
            .Pin(Place::Right, {-12, -20})
            .Into(panel.Panel));
}

View BalloonRaceHintCard() {
    View view = View("Standing").Stretch();
    auto& hint = view.Add<Qor_BalloonRace_Hint>();
    RacerLine& line = hint.line;
    return view.Children(Card(Icon({}, 92).Into(line.medal), Portrait(line, 112, true),
        Label("", type::Body(), Place::Left).Flex().Into(line.name), Pill(Balloon, 200).Into(line.score))
            .Size(820, 160)
            .Pin(Place::Bottom, {0, 110})
            .Into(hint.card));
}

}  // namespace dm
