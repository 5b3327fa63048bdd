/*
 * Opens a list of option rows on the button's click and reports the row chosen. Rows are rebuilt
 * at each opening, so changed options show from the next one. `list` and `caption` must be set
 * before it is enabled.
 */
#include "engine/ui/dropdown.hpp"

#include "engine/input/input.hpp"
#include "engine/render/draw_order.hpp"
#include "engine/text/text.hpp"

namespace dm {

Dropdown::Dropdown() {
    onClick.Add(*this, [this] { list->IsActiveSelf() ? Close() : Open(); });
}

void Dropdown::OnEnable() {
    Close();
    SetValueWithoutNotify(value_);
}

void Dropdown::Update() {
    const auto touches = Input::Get().Touches();
    if (!list->IsActiveSelf() || touches.empty() || touches.front().phase != TouchPhase::Began) return;
    const auto hits = RaycastAll(touches.front().position);
    const Node* hit = hits.empty() ? nullptr : &hits.front().drawable->GetNode();
    // A press on the dropdown itself is left to its click handler: closing here would make that
    // click open the list again.
    if (!hit || !(hit->IsChildOf(GetNode()) || hit->IsChildOf(*list))) Close();
}

void Dropdown::SetValue(int index) {
    const int before = value_;
    SetValueWithoutNotify(index);
    // An index out of range leaves `value_` alone, and so raises nothing.
    if (value_ != before) onValueChanged(value_);
}

void Dropdown::SetValueWithoutNotify(int index) {
    if (index < 0 || index >= std::ssize(options)) return;
    caption->SetTerm(options[index]);
    value_ = index;
}

void Dropdown::Open() {
    rows->DestroyChildren();
    for (int index = 0; index < std::ssize(options); ++index) {
        rows->Add(makeRow(options[index])).GetInChildren<Button>()->onClick.Add(*this, [this, index] {
            Close();
            SetValue(index);
        });
    }
    list->SetActive(true);
}

void Dropdown::Close() {
    list->SetActive(false);
}

}  // namespace dm
