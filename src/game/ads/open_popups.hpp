#pragma once

#include <vector>

#include "engine/scene/component.hpp"

namespace dm {

/// Keeps the list of open popups, and raises the hub's popup events after each change of it.
class Qor_OpenPopupDetailHandler : public Component {
public:
    static inline Ref<Qor_OpenPopupDetailHandler> Instance;

    /// Instance ids, oldest first.
    std::vector<int> openPopups;

    void OnPopupOpen(int popupId);
    void OnPopupClose(int popupId);
    /// 0 when none is open.
    int GetCurrentPopup() const { return openPopups.empty() ? 0 : openPopups.back(); }

    void Awake() override;
};

/// Makes its node count as an open popup while it is enabled.
class Qor_BannerAdBlocker : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace dm
