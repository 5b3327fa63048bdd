/*
 * Builds the views of the balloon race: its badge, the popup that invites to join, and the board
 * with one lane for each racer. The builders store texts, balloons and buttons in the fields of
 * the `Popup` they are given, and their buttons call its methods, so the popup must outlive the
 * views. Lanes are made in the order of the race's stored racers, with the player at index 0.
 */
#include "game/events/solo/balloon_race/balloon_race_layout.hpp"

#include "engine/animation/animator.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/events/framework/event_look.hpp"
#include "game/events/framework/group/side_panel.hpp"
#include "game/events/framework/schedule/event_timer.hpp"
#include "game/events/framework/views/how_to_play.hpp"
#include "game/events/solo/balloon_race/balloon_race.hpp"
#include "game/events/solo/balloon_race/balloon_race_panel.hpp"
#include "game/events/solo/balloon_race/standings_layout.hpp"
#include "game/social/profile/profile_picture.hpp"
#include "game/teams/data/team_module.hpp"
#include "game/ui/rewards/prize_button.hpp"

namespace dm {
namespace {

using kit::Tone;
using Popup = Qor_BalloonRace_PlayAreaPopup;

constexpr auto Title = "Balloon Race", Balloon = "noto/balloon";
constexpr Tone Palette = Tone::Blue;
constexpr float SkyHeight = 940, GroundHeight = 190, PrizeHeight = 150, BalloonHeight = 196;

/// A gift box that wears the skin of its place, and tells what it holds when it is tapped.
View PrizeView(int place) {
    // `place` counts from 1 and must be a paid place, because `place - 1` indexes both the rewards
    // and the rank pictures.
    constexpr int Boxes = 3;
    View box =
        View("Gift Box")
            .Children(PrizeButton(ChestOfPlace(place), CarRaceUsersClass::PlaceRewards()[place - 1], 116)
                    .Children(
                        kit::Icon(TeamModule().RankSpriteList[place - 1], 64).Anchor(Place::BottomRight, {-6, 14})));
    Skeleton& skeleton = box.Add<Skeleton>();
    // The skins go to the first image that this search finds, so an image placed ahead of the
    // chest's picture would be changed in its stead.
    const Ref<Image> lid = box.GetNode().GetInChildren<Image>();
    skeleton.slots = {{"box", lid}};
    // Skins are numbered against the places: "Box1" has the chest of place 3, "Box2" that of place
    // 2 and "Box3" that of place 1.
    for (int skin = 1; skin <= Boxes; ++skin)
        skeleton.skins["Box" + std::to_string(skin)] = {
            {"box", Qor_SpriteCollection::GetChestSpirte(ChestOfPlace(Boxes + 1 - skin))}};
    // It rises by 6 in 1.2 seconds and is back at 0 after 2.4, so the clip can repeat without a
    // jump.
    skeleton.clips.push_back(
        {.name = "Idle", .tracks = {{lid->GetNode(), Property::Y, {{0, 0}, {1.2f, 6}, {2.4f, 0}}}}});
    // Comes last, so that the skeleton already has its skins and its clip when it is handed over.
    Qor_CommonEventSidePanel::SetGiftBox(skeleton, place);
    return box;
}

View LaneView(Popup& popup, int index) {
    // One tone for each lane, the player's first. More bots than four would need more tones here.
    constexpr Tone Tones[] = {Tone::Green, Tone::Red, Tone::Gold, Tone::Purple, Tone::Orange};
    const bool isPlayer = index == 0;
    // Use this reference only while this lane is being built: adding the next one may move those
    // before it.
    Popup::Lane& lane = popup.userBlocksAr.emplace_back();
    View balloon = View("Balloon")
                       .Size(140, BalloonHeight)
                       .Pin(Place::Bottom)
                       .With<Image>("events/balloon", Image::Fit::Contain, kit::ShadesOf(Tones[index]).light)
                       .Into(lane.balloon)
                       .Children(kit::Label("", kit::type::Outlined(60, Tones[index])).At(0, 32).Into(lane.scoreText));
    // The air is what a balloon can climb through: 940 less 346 above and 190 below leaves 404.
    // The upper inset includes the balloon's own height, so one whose foot is at the top of the
    // air ends 150 below the top of the sky, which is `PrizeHeight`. Rays and prize holder share
    // the offset -83, which centres the rays on the prize.
    return View("Lane")
        .Size(164, SkyHeight)
        .Children(
            kit::Plate(kit::look::Pill()).Stretch(Insets::Symmetric(4, 8)).With<CanvasGroup>(isPlayer ? 0.45f : 0.12f),
            kit::Rays(190).Anchor(Place::Top, {0, -PrizeHeight / 2 - 8}).Hidden().Into(lane.RankHighlight),
            View("Prize Holder").Anchor(Place::Top, {0, -PrizeHeight / 2 - 8}).Into(lane.prizeHolder),
            View("Air").Stretch({.top = PrizeHeight + BalloonHeight, .bottom = GroundHeight}).Children(balloon),
            kit::Tappable(ProfilePicture({.size = 112, .isMine = isPlayer, .opensProfile = false}),
                Call(popup, &Popup::AboutUserClick))
                .Anchor(Place::Bottom, {0, 126})
                .Into(lane.profilePictureController),
            kit::Label("", kit::type::Small()).Size(156, 48).Anchor(Place::Bottom, {0, 44}).Into(lane.DisplayName));
}

View Sky(Popup& popup) {
    // The lanes are added last, so that they lie over clouds, ground and prize strip. Five lanes
    // of 164 with four gaps of 6 take 844 of the board's width of 1000.
    return kit::Plate(kit::look::Wash(Palette))
        .Named("Sky")
        .Height(SkyHeight)
        .With<ClipMask>(36.f)
        .Children(kit::Bobbing(kit::Icon("noto/cloud", 260).At(-240, 170), {50, 0}, 9),
            kit::Bobbing(kit::Icon("noto/cloud", 200).At(260, -40), {-40, 0}, 7),
            kit::Plate(kit::look::Wash(Tone::Green)).DockBottom(GroundHeight),
            kit::Plate(kit::color::Cream).DockTop(8, PrizeHeight),
            kit::Row({.gap = 6}, Repeat(CarRaceUsersClass::BotCount + 1, [&](int index) {
                return LaneView(popup, index);
            })).Stretch());
}

}  // namespace

EventLook BalloonRaceLook() {
    // The 15 is plain text, and has to be changed along with `CarRaceUser::EventTarget`.
    return {Title, "Be the first to win 15 levels.", Balloon, Palette};
}

View BalloonRaceRankBadge(Popup& popup) {
    return View("Badges").Stretch().Children(kit::Badge("", Palette).Into(popup.carRaceRankText),
        kit::Badge().Anchor(Place::TopLeft, {12, -12}).Hidden().Into(popup._notificationGO));
}

View BalloonRaceInfoPopup(Popup& popup) {
    // Needs `popup.timeScript` to be set, since the countdown's text is put straight into its
    // list. The board can do without one.
    return kit::Popup(Title, {.onClose = Call(popup, &Popup::CloseInfoPopup), .tone = Palette, .picture = Balloon},
        kit::TimerPill().Width(340).Into(popup.timeScript->TimerTextAr), kit::Label("").Into(popup.infoText),
        kit::Button("Play", {.onClick = Call(popup, &Popup::PlayButtonCLick)})
            .Named("Join Race")
            .Into(popup.ButtonText))
        .Into(popup.infoDetector);
}

View BalloonRaceBoard(Popup& popup, Node& feature) {
    // This must run before the lookup below, as it is what adds the hint to `feature`. The line
    // about the first three has to agree with the number of entries in `PlaceRewards`.
    View help = HowToPlayButton(feature, Palette,
        {{"noto/trophy", "Every level you win lifts your balloon."},
            {"noto/chequered-flag", "Reach the top before the others."},
            {"chest/gold", "The first three win a chest."}});
    // The card goes on the hint's own node and not into its column, so the clip that pops the
    // steps in has no track for it.
    feature.GetInChildren<Qor_BaseHintUIView>()->GetNode().Add(BalloonRaceHintCard());
    View countdown = kit::TimerPill().Width(340).Hidden(!popup.timeScript);
    if (popup.timeScript) popup.timeScript->AddTimerText(countdown.GetNode().GetInChildren<Text>());
    // Passed on as a function, because no prize is built here; the lanes only have empty holders
    // for them.
    popup.prizeTemplate = PrizeView;
    // The claim button's rank picture starts without a sprite, and the quote and the caption start
    // empty, for the popup to fill through the fields set here.
    return kit::Popup(Title, {.onClose = Call(popup, &Popup::ClosePlayAreaPopup), .tone = Palette, .width = 1000}, help,
        countdown, kit::Label("", kit::type::Body(38)).Into(popup.quote), Sky(popup),
        kit::Button("Claim", {.icon = "noto/trophy", .onClick = Call(popup, &Popup::ClaimClick)})
            .Into(popup.claimButton)
            .Into(popup.ClaimText)
            .Children(kit::Pulsing(kit::Icon({}, 84).Anchor(Place::TopRight, {-10, -6}), 1.15f, 1.2f)
                    .Into(popup.claimRankImg)
                    .Into(popup.ClaimAnimator)),
        kit::Label("", kit::type::Caption()).Into(popup.PlayTimeAtStartTimeText),
        TesterButtons({{"+50", Call(popup, &Popup::TestAddScore, 50)}, {"-2", Call(popup, &Popup::TestAddScore, -2)},
            {"Finish", Call(popup, &Popup::TestFinishedEvent)}}))
        .Into(popup.detector);
}

}  // namespace dm
