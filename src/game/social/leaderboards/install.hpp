#pragma once

namespace dm {

class Node;

/// The counters of the levels won today and this week, which last for the whole run so that every win counts.
void InstallLeaderboardCounters(Node& lasting);
/// The Leaderboard tab's boards.
void InstallLeaderboards(Node& scene);

}  // namespace dm
