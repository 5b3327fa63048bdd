/*
 * Builds the small pieces of a screen that show a value: pills, badges, bars, rewards, avatars,
 * ranking rows and tooltips. The builders for bars, rewards and ranking rows add a component to
 * the root node and use `Into` to point its references at the child views. Its `Show` then writes
 * through those references, so it needs a node that its builder has finished. `RewardIcon` calls
 * `Show` itself, while bars and ranking rows are left blank for the caller to fill.
 */
#include "game/ui/kit/displays.hpp"

#include <optional>

#include "engine/render/sprite_renderer.hpp"
#include "game/core/game_utilities.hpp"
#include "game/ui/controls/looks.hpp"

namespace dm::kit {

View Pill(Sprite icon, float width) {
    // The picture is 96 high on a plate of 80, so it stands out of the plate. The label's left
    // inset of 76 keeps the value clear of it.
    return Plate(look::Pill())
        .Named("Pill")
        .Size(width, 80)
        .Children(Icon(std::move(icon), 96).Anchor(Place::Left, {22, 0}),
            Label("", type::Heading(46)).Stretch({76, 0, 22, 0}).Set<Text>([](Text& text) {
                text.SetWrapping(false);
            }));
}

// It ignores layout, so a parent that is a row or column gives it no slot and its other children
// stay where they were.
View Badge(std::string text, Tone tone) {
    return Plate(look::Disc(tone))
        .Named("Badge")
        .Size(62)
        .Anchor(Place::TopRight, {-12, -12})
        .IgnoreLayout()
        .Children(Label(std::move(text), type::Small(tone)).Stretch(Insets::Symmetric(8, 0)));
}

// 3 of 5 fills 0.6 of the bar. The label prints both numbers as they are, so 7 of 5 reads "7/5".
void Progress::Show(int value, int total) {
    fill->fillAmount = InverseLerp(0, static_cast<float>(total), static_cast<float>(value));
    label->SetText(Format("{0}/{1}", value, total));
}

View ProgressBar(Tone tone, float height) {
    View bar = Plate(look::BarTrack()).Named("Progress").Height(height);
    Progress& progress = bar.Add<Progress>();
    return bar.Children(Plate(look::BarFill(tone)).Stretch(5).Into(progress.fill),
        Label("", type::Outlined(height * 0.66f)).Stretch().Into(progress.label));
}

Sprite RewardSprite(RewardTypes kind) {
    switch (kind) {
        case RewardTypes::Hint: return "noto/light-bulb";
        case RewardTypes::TimeFreeze: return "noto/snowflake";
        case RewardTypes::MagicWand: return "noto/magic-wand";
        case RewardTypes::Coin: return "noto/coin";
        case RewardTypes::Jackpot: return "noto/money-bag";
        case RewardTypes::Coal: return "noto/bomb";
        default: return {};
    }
}

// Writes both parts each time, so a slot can be shown again with another reward. A kind that
// `RewardSprite` doesn't list gets an empty picture but still its amount.
void RewardSlot::Show(const RewardDataType& reward) {
    icon->sprite = RewardSprite(reward.SelectRewardType);
    amount->SetText(reward.AmountString() + Qor_GameUtilities::GetRewardPostFix(reward.SelectRewardType));
}

// At the default 130 the view is 130 by 156, with a picture of about 112 at the top and a label of
// 65 at the bottom, so the two overlap by about 21.
View RewardIcon(const RewardDataType& reward, float size) {
    View view = View("Reward").Size(size, size * 1.2f);
    RewardSlot& slot = view.Add<RewardSlot>();
    view.Append(Icon({}, size * 0.86f).Pin(Place::Top).Into(slot.icon));
    view.Append(Label("", type::Outlined(size * 0.4f)).DockBottom(size * 0.5f).Into(slot.amount));
    // Must follow both `Into` calls, since `Show` writes through the references that they set.
    slot.Show(reward);
    return view;
}

// `RankedRow` finds the two images by the names "Picture" and "Frame", so a new name here must be
// changed there too.
View Avatar(Sprite picture, Sprite frame, float size) {
    return View("Avatar").Size(size).Children(Plate(ShadesOf(Tone::Blue).pale)
                                                  .Stretch(size * 0.04f)
                                                  .With<ClipMask>(size)
                                                  .Children(Icon(std::move(picture), size * 0.8f).Named("Picture")),
        Plate(std::move(frame)).Named("Frame").Stretch());
}

// Place 2 takes `Medals[1]` and no number; place 4, or 0, takes its number and no medal. Both are
// written either way, so a row that is used again keeps nothing of its last place.
void RankRow::Show(int place, const std::string& playerName, int points, bool isPlayer) {
    constexpr const char* Medals[] = {"noto/1st-place-medal", "noto/2nd-place-medal", "noto/3rd-place-medal"};
    const bool placed = place >= 1 && place <= 3;
    theme->SetTheme(isPlayer ? 1 : 0);
    medal->sprite = placed ? Medals[place - 1] : "";
    rank->SetText(placed ? "" : ToText(place));
    name->SetPlain(playerName);
    score->SetNumber(points);
}

namespace {

View RankedRow(Sprite scoreIcon, std::optional<View> underName) {
    View view = Card().Height(underName ? 200 : 160);
    RankRow& row = view.Add<RankRow>();
    View avatar = Avatar({}, look::Ring(Tone::Gold), 112);
    row.picture = avatar.GetNode().Find("Picture")->Get<Image>();
    row.frame = avatar.GetNode().Find("Frame")->Get<Image>();
    auto& theme = view.Add<Qor_ThemeChanger>();
    // The order matters: `RankRow::Show` picks entry 0 for other players and entry 1 for the
    // player's own row.
    theme.theameDataList = {{.sprite = look::Card(), .fontColor = type::Body().color},
        {.sprite = look::Card(Tone::Green), .fontColor = ShadesOf(Tone::Green).ink}};
    row.theme = theme;
    View name = Label("", type::Body(), Place::Left).Into(row.name).Into(theme.TextComponent);
    // With something under it the name gets a fixed size and the column takes the free width;
    // alone, the name takes that width itself.
    View about =
        underName
            ? Column({.gap = 0, .across = Align::Start}, std::move(name).Size(460, 58), std::move(*underName)).Flex()
            : std::move(name).Flex();
    // The rank number is a child of the medal's image and fills it, so both share one 92 wide
    // place and the row doesn't shift between medal and number.
    return view.Into(row.plate)
        .Into(theme.ImageComponent)
        .Children(Icon({}, 92).Into(row.medal).Children(Label("", type::Heading()).Stretch().Into(row.rank)), avatar,
            std::move(about), Pill(std::move(scoreIcon), 200).Into(row.score));
}

}  // namespace

View LeaderboardRow(Sprite scoreIcon) {
    return RankedRow(std::move(scoreIcon), std::nullopt);
}

View LeaderboardRow(Sprite scoreIcon, View underName) {
    return RankedRow(std::move(scoreIcon), std::move(underName));
}

// The extra 28 of bottom padding keeps the content inside the bubble, which ends 28 above the
// view's bottom. The tail is 36 high, so it reaches 8 into the bubble and leaves no seam. Bubble
// and tail ignore layout, so the content alone sets the size.
View Tooltip(View&& content) {
    constexpr float TailHeight = 28;
    return Column({.padding = {Gap::Medium, Gap::Medium, Gap::Medium, Gap::Medium + TailHeight}},
        Plate(look::Bubble()).Stretch({.bottom = TailHeight}).IgnoreLayout(),
        Plate("kit/tail").Named("Tail").Size(64, TailHeight + 8).Pin(Place::Bottom).IgnoreLayout(), std::move(content))
        .Named("Tooltip")
        .Pivot(Place::Bottom);
}

}  // namespace dm::kit
