#include "level_author/author.hpp"

#include <algorithm>
#include <numeric>
#include <span>

#include <fmt/core.h>

#include "level_author/changes.hpp"
#include "level_author/proof.hpp"

namespace dm::authoring {
namespace {

constexpr int WantedDifferences = 15, Attempts = 30;
/// A game plays ten of the differences, and shows neither side of the others.
constexpr int VanishingDifferences = WantedDifferences - 10;

/// The levels go through the settings round by round. The first round is in the order of the files; a later one is
/// shuffled within its halves, so that a setting never follows itself.
int SettingOf(int round, int step, int settings) {
    std::vector<int> order(settings);
    std::iota(order.begin(), order.end(), 0);
    if (round == 0) return order[step];
    Generator random(round);
    const int half = settings / 2;
    for (std::span<int> part : {std::span(order).first(half), std::span(order).subspan(half)}) random.Shuffle(part);
    return order[step];
}

struct Draft {
    const Studio& studio;
    Generator& random;
    Level level;
    /// Those that are still scenery.
    std::vector<Object> objects;

    void SetScenery(const Object* except = nullptr) {
        level.scenery.clear();
        for (const Object& object : objects) {
            if (&object != except) std::ranges::copy(object.AllPieces(studio), std::back_inserter(level.scenery));
        }
    }

    bool Add(Change change) {
        random.Shuffle(objects);
        for (auto object = objects.begin(); object != objects.end(); ++object) {
            const auto difference = MakeDifference(studio, *object, change, level.Subtlety(), random);
            const auto crowds = [&](const Difference& other) { return other.hitArea.Overlaps(difference->hitArea); };
            if (!difference || std::ranges::any_of(level.differences, crowds)) continue;
            SetScenery(&*object);
            if (!FaultOf(level, level.differences.emplace_back(*difference))) {
                objects.erase(object);
                return true;
            }
            level.differences.pop_back();
        }
        return false;
    }

    /// Gives the reason when the draft is no good.
    std::optional<std::string> Complete() {
        if (std::ssize(objects) - VanishingDifferences < FewestObjects) return "it holds too few things";
        for (const Change change : PlanChanges(WantedDifferences, level.Subtlety(), random)) {
            if (!Add(change) && !Add(Change::Swapped)) Add(Change::Missing);
        }
        SetScenery();
        random.Shuffle(level.differences);
        if (std::ssize(level.differences) < FewestDifferences) return "it has room for too few differences";
        return FaultOf(level);
    }
};

}  // namespace

Level MakeLevel(const Studio& studio, int number) {
    const auto [round, step] = std::div(number - 1, studio.SettingCount());
    const Stage stage = studio.StageOf(SettingOf(round, step, studio.SettingCount()), round);
    Generator random(number);
    std::optional<std::string> fault;
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        Draft draft{studio, random, {number, stage.backdrop}, Furnish(studio, stage, random)};
        fault = draft.Complete();
        if (!fault) return std::move(draft.level);
    }
    throw std::runtime_error(fmt::format("Level {} in {} is not fair: {}", number, stage.backdrop->name, *fault));
}

}  // namespace dm::authoring
