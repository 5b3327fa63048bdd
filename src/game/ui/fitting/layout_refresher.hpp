#pragma once

#include <vector>

#include "base/event.hpp"
#include "engine/scene/component.hpp"

namespace dm {

/// Something that sizes itself from what the layout groups have worked out.
class ILayoutRefreshable {
public:
    virtual void OnRerfeshLayout() = 0;

protected:
    ~ILayoutRefreshable() = default;
};

/// Settles the layout at once, for code that reads a size right after it has changed a text or a list. Layout groups
/// know when they are out of date, so they need not be listed, and `RaiseOnLayoutRefresh` needs no refresher.
class Qor_LayoutRefresher : public Component {
public:
    std::vector<Ref<ILayoutRefreshable>> refreshableMonoBehaviours;
    /// Refreshed first, and only through this one.
    std::vector<Ref<Qor_LayoutRefresher>> layoutRefreshersToCallPriorityWise;
    bool isCallOnEnable = false;

    static inline Event<> onLayoutRefresh;
    static void RaiseOnLayoutRefresh();
    void OnRefreshLayout();

    void OnEnable() override;
    void OnDisable() override { onLayoutRefresh.RemoveAll(*this); }

private:
    bool CanCallFromEventRaise = true;
};

/// Makes its node as wide as its text or group wants, up to `maxWidth`, and as tall as that needs.
class Qor_MaxWidthUIConstraint : public Component, public ILayoutRefreshable {
public:
    explicit Qor_MaxWidthUIConstraint(float maxWidth, bool isUpdate = false) : maxWidth(maxWidth), isUpdate(isUpdate) {}

    float maxWidth;
    /// Checks every frame, and not only on a refresh.
    bool isUpdate;

    void OnRerfeshLayout() override;

    void OnEnable() override;
    void OnDisable() override { Qor_LayoutRefresher::onLayoutRefresh.RemoveAll(*this); }
    void LateUpdate() override;
};

/// Narrows its target when asked, if that is too wide.
class Qor_MaxWidthConstraint : public Component {
public:
    Ref<Node> target;
    float maxWidth = 0;

    void SetWidthConstraint();
};

}  // namespace dm
