#pragma once

#include "game/events/framework/page/events_page.hpp"
#include "game/ui/kit/kit.hpp"

namespace dm {

/// Puts a daily feature on the Events page, with the badge `id`.
inline void AddEventsShortcut(const Node& scene, EventsTab id, std::string caption, Sprite icon, Action open) {
    Qor_EventsMainTabUI& page = Qor_EventsMainTabUI::In(scene);
    page.shortcuts->Add(kit::SideButton(std::move(caption), std::move(icon), std::move(open))
            .Children(kit::Badge().Hidden().Into(page.allIcons[id])));
}

inline void ShowWaitingOnEventsTab(EventsTab id, bool waiting) {
    const auto page = Qor_EventsMainTabUI::instance;
    waiting ? page->ShowNotification(id) : page->HideNotification(id);
}

}  // namespace dm
