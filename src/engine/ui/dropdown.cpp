#include "engine/ui/dropdown.hpp"

#include "engine/text/text.hpp"

namespace dm {

Dropdown::Dropdown() {
    onClick.Add(*this, [this] { list->IsActiveSelf() ? Close() : Open(); });
}

void Dropdown::SetValue(int index) {
    if (index < 0 || index >= std::ssize(options)) return;
    caption->SetTerm(options[index]);
    if (std::exchange(value_, index) != index) onValueChanged(index);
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
