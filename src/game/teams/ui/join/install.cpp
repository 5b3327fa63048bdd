#include "game/teams/ui/join/install.hpp"

#include "game/teams/ui/join/chat_actions.hpp"

namespace dm {

void InstallJoin(Node& /*scene*/) {
    ChatActions::Install();
}

}  // namespace dm
