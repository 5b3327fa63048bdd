#pragma once

namespace dm {

class Node;

/// Consent, pacing, app-open ads and the banner's room. `parent` lasts for the whole run.
void InstallAds(Node& parent);
/// The free chest.
void InstallHomeAds(Node& scene);
/// The bubbles and the countdown.
void InstallLevelAds(Node& scene);

}  // namespace dm
