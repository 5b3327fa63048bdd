#pragma once

#include <optional>
#include <string>

#include "base/date_time.hpp"
#include "base/task.hpp"

/// The cloud document of the last jackpot winner. Neither task fails.
namespace dm::Qor_SpinWheelJackpot {

struct Winner {
    DateTime time;
    std::string UserId, DisplayName;
    int AvtarPic = 0, AvtarFrame = 0;
};

/// Records the player, under that id. Does nothing offline or without a user.
Task<> AddSpinJackPotUser(std::string userId);
/// None when there is no record or it cannot be read.
Task<std::optional<Winner>> GetSpinJackPotUser();

}  // namespace dm::Qor_SpinWheelJackpot
