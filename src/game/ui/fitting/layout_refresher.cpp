/*
 * Settles layouts in a fixed order: groups first, then whatever sizes itself from them, then the
 * groups again, as those new sizes can move their neighbours. A static event starts this
 * everywhere, and a refresher can also be called directly.
 */
#include "game/ui/fitting/layout_refresher.hpp"

#include "engine/scene/node.hpp"
#include "engine/ui/layout.hpp"

namespace dm {

void Qor_LayoutRefresher::RaiseOnLayoutRefresh() {
    LayoutGroup::Flush();
    onLayoutRefresh();
    LayoutGroup::Flush();
}

void Qor_LayoutRefresher::OnRefreshLayout() {
    // Inner refreshers run to their end first, so they must not lead back to this one, or the
    // calls would never end.
    for (const auto& inner : layoutRefreshersToCallPriorityWise) inner->OnRefreshLayout();
    LayoutGroup::Flush();
    for (const auto& refreshable : refreshableMonoBehaviours) {
        if (refreshable) refreshable->OnRerfeshLayout();
    }
    LayoutGroup::Flush();
}

void Qor_LayoutRefresher::OnEnable() {
    // The inner ones still hear the event but ignore it, which keeps them from running outside
    // their turn.
    for (const auto& inner : layoutRefreshersToCallPriorityWise) inner->CanCallFromEventRaise = false;
    onLayoutRefresh.Add(*this, [this] {
        if (CanCallFromEventRaise) OnRefreshLayout();
    });
    if (isCallOnEnable) OnRefreshLayout();
}

void Qor_MaxWidthUIConstraint::OnRerfeshLayout() {
    LayoutSource& content = *GetNode().Get<LayoutSource>();
    const float width = std::min(content.PreferredWidth(), maxWidth);
    // The height is asked for at the capped width: text that wants 500 under a limit of 300 is
    // measured as wrapped at 300.
    const Vec2 size(width, content.PreferredHeight(width));
    if (size != GetNode().Size()) GetNode().SetSize(size);
}

void Qor_MaxWidthUIConstraint::OnEnable() {
    Qor_LayoutRefresher::onLayoutRefresh.Add(*this, &Qor_MaxWidthUIConstraint::OnRerfeshLayout);
}

void Qor_MaxWidthUIConstraint::LateUpdate() {
    if (isUpdate) OnRerfeshLayout();
}

void Qor_MaxWidthConstraint::SetWidthConstraint() {
    if (target->Size().x > maxWidth) target->SetSize({maxWidth, target->Size().y});
}

}  // namespace dm
