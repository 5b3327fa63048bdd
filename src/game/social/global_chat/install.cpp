#include "game/social/global_chat/install.hpp"

#include "engine/assets/data.hpp"
#include "engine/view.hpp"
#include "game/social/global_chat/global_chat_manager.hpp"

namespace dm {

void InstallGlobalChat(Node& lasting) {
    lasting.Add(View("GlobalChat").Set<Qor_GlobalChatManager>([](Qor_GlobalChatManager& service) {
        service.settings = LoadData<Qor_GlobalChatManager::Settings>("social/global_chat");
    }));
}

}  // namespace dm
