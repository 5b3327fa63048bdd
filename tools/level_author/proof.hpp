#pragma once

#include <optional>
#include <string>

#include "level_author/level.hpp"

/// Whether a level is fair, judged from its pixels as a small phone shows them.
namespace dm::authoring {

constexpr int FewestObjects = 35, FewestDifferences = 14;
constexpr float FingerWidth = 98;

/// Why that difference of `level` is unfair; none when it is fair.
std::optional<std::string> FaultOf(const Level& level, const Difference& difference);
/// Why the level as a whole is unfair; none when it is fair.
std::optional<std::string> FaultOf(const Level& level);

}  // namespace dm::authoring
