#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/routine/routine.hpp"
#include "services/cloud/cloud_value.hpp"

/// For work that reports through callbacks, and for tracing it.
namespace dm::Qor_HelperFunctions {

using Report = std::function<void(bool)>;
using Step = std::function<void(Report)>;

/// Starts all steps at once. `finalCallback` hears of each failure, or once that all have succeeded. An empty step
/// counts for nothing, so with no other it hears nothing.
void AppendActions(Report finalCallback, const std::vector<Step>& steps);
/// Calls `action` with true after the wait. The caller starts it.
Routine ExecutionWait(Report action, Wait wait = NextFrame());

/// On one line, for the debug log.
std::string ShowDictionary(const CloudMap& dict);

}  // namespace dm::Qor_HelperFunctions
