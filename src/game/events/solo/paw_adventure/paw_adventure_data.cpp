/*
 * Works out how many players are left at a step, from a curve and a random addend that both come
 * from the match's seed.
 */
#include "game/events/solo/paw_adventure/paw_adventure_data.hpp"

#include "base/random.hpp"
#include "engine/tween/ease.hpp"

namespace dm {

int Qor_PawAdventureData::GetTotalPlayersLeft(int randomSeed, int streak) const {
    Generator match(randomSeed);
    std::vector<Curve::Key> keys;
    for (const Vec2& key : match.Pick(levelPlayersLeftCurves)) keys.push_back({key.x, key.y, Ease::Linear});
    int addend = 0;
    // Draws again from the start and keeps the last value, so a step's addend depends on the seed
    // alone. Streak 3 takes four draws, the first three being those of steps 0 to 2.
    for (int step = 0; step <= streak; ++step) addend = static_cast<int>(match.Range(playersToAdd.x, playersToAdd.y));

    const float progress =
        InverseLerp(0, static_cast<float>(totalLevelStreakToCompleteForWin), static_cast<float>(streak));
    const int count = addend + static_cast<int>(Curve(std::move(keys)).Evaluate(progress) *
                                                static_cast<float>(totalNumberOfPlayersThatCanJoin));
    // The player always counts, so the result can serve as a divisor.
    return std::clamp(count, 1, totalNumberOfPlayersThatCanJoin);
}

}  // namespace dm
