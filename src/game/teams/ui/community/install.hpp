#pragma once

namespace dm {

class Node;
enum class CommunityTab;
enum class LeaderboardBoard;
enum class LeaderboardView;

/// The community page on the Community tab of the home scene, and its popups.
void InstallCommunity(Node& scene);

/// The room of side tab `tab` on the community page of `scene`, for a feature's panel; it shows while its tab does:
///
///     CommunityTabHost(scene, CommunityTab::Create).Add(CreateTeamLayout(panel));
Node& CommunityTabHost(const Node& scene, CommunityTab tab);
/// The room of one view of a board of the leaderboard popup, for its list; it shows while its view does.
Node& LeaderboardHost(const Node& scene, LeaderboardBoard board, LeaderboardView view);

}  // namespace dm
