#pragma once

#include "engine/view.hpp"

namespace dm {

class Qor_LifeSendGetManager;

/// The lives inbox popup: the count of mails, and a row for each with its accept button.
View LivesInboxLayout(Qor_LifeSendGetManager& inbox);

}  // namespace dm
