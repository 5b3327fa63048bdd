/*
 * Declares the builder of the Leaderboard page, which also fills the page's references.
 */
#pragma once

#include "engine/view.hpp"

namespace dm {

class Qor_LeaderboardsPage;

View LeaderboardsPageLayout(Qor_LeaderboardsPage& page);

}  // namespace dm
