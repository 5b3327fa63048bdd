#pragma once

#include <functional>
#include <string>

#include "services/cloud/cloud_value.hpp"

/// How a cloud save and the local store become one.
namespace dm::SaveMerge {

/// The side with the higher level wins, and the device a tie; but no purchase of either side is lost. A save without
/// a level is not merged at all.
void MergeIntoLocal(const CloudMap& cloud);

/// Of the two VIP records the one that runs longer, and the cloud's on a tie. Empty when neither is running.
std::string MergedVipRecord(const CloudMap& cloud);

}  // namespace dm::SaveMerge
