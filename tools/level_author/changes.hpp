#pragma once

#include "level_author/furnish.hpp"

namespace dm::authoring {

/// The kinds of change that a level of that subtlety should have, in the order in which to look for them.
std::vector<Change> PlanChanges(int count, float subtlety, Generator& random);

/// That change made to `object`; none when it does not suit the thing. Whether it is fair is for the proof to say.
std::optional<Difference> MakeDifference(
    const Studio& studio, const Object& object, Change change, float subtlety, Generator& random);

}  // namespace dm::authoring
