#pragma once

#include "engine/view.hpp"

namespace dm {

class Qor_FreeLivesPanelController;
class Qor_FreeLivesPanelUI;
class Qor_LifeSendGetManager;

/// The lives inbox popup: the count of mails, and a row for each with its accept button.
View LivesInboxLayout(Qor_LifeSendGetManager& inbox);
/// The free-lives inbox popup: the answers to the player's requests for lives, and the lives to collect.
View FreeLivesLayout(Qor_FreeLivesPanelUI& inbox, Qor_FreeLivesPanelController& panel);

}  // namespace dm
