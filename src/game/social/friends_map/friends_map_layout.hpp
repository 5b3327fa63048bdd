#pragma once

#include "engine/view.hpp"

namespace dm {

/// The friends of one area, for its card.
View FriendsOnArea(int truckIndex);
/// Groups the friends for the areas of the map.
View FriendsByArea(int areaCount);

}  // namespace dm
