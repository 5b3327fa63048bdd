#pragma once

#include "game/core/rewards.hpp"
#include "game/ui/kit/basics.hpp"

namespace dm {
class Qor_ThemeChanger;
}  // namespace dm

namespace dm::kit {

/// A picture at the head of a value. Its `Text` is the value, and its first child the picture.
View Pill(Sprite icon, float width = 300);
inline View TimerPill() {
    return Pill("noto/stopwatch");
}

/// A red dot with a count, for a parent's top right corner. Its `Text` is the count.
View Badge(std::string text = "!", Tone tone = Tone::Red);

class Progress : public Component {
public:
    Ref<Image> fill;
    Ref<Text> label;

    /// Fills the bar and writes "3/5".
    void Show(int value, int total);
};

/// Holds a `Progress`; give it a width, or put it in a column.
View ProgressBar(Tone tone = Tone::Green, float height = 56);

Sprite RewardSprite(RewardTypes kind);

/// A reward's picture over its amount.
class RewardSlot : public Component {
public:
    Ref<Image> icon;
    Ref<Text> amount;

    void Show(const RewardDataType& reward);
};

/// Holds a `RewardSlot`.
View RewardIcon(const RewardDataType& reward = {}, float size = 130);

/// A round picture in a frame. Both are `Image`s, on the nodes "Picture" and "Frame".
View Avatar(Sprite picture, Sprite frame = look::Ring(Tone::Gold), float size = 130);

/// A line of a ranking.
class RankRow : public Component {
public:
    Ref<Image> plate, medal, picture, frame;
    Ref<Text> rank, name, score;
    /// Look 1 is the player's own.
    Ref<Qor_ThemeChanger> theme;

    /// The first three places get medals, and the player's own row is lit.
    void Show(int place, const std::string& playerName, int points, bool isPlayer);
};

/// Holds a `RankRow`.
View LeaderboardRow(Sprite scoreIcon);
/// Likewise, taller, with `underName` under the name.
View LeaderboardRow(Sprite scoreIcon, View underName);

/// A speech bubble that hugs `content`, with its tail on its pivot, below it.
View Tooltip(View&& content);

}  // namespace dm::kit
