#pragma once

#include <string>
#include <vector>

#include "engine/ui/button.hpp"
#include "engine/view.hpp"

namespace dm {

class Text;

/// A button that opens a list of options and shows the chosen one.
class Dropdown : public Button {
public:
    Dropdown();

    std::vector<std::string> options;
    Ref<Text> caption;
    /// Shown while the list is open.
    Ref<Node> list;
    /// Gets a row for each option; a row holds a `Button`.
    Ref<Node> rows;
    std::function<View(const std::string& option)> makeRow;
    Event<int> onValueChanged;

    int Value() const { return value_; }
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    void Close();

    void OnEnable() override;
    /// Closes the list on a press anywhere else.
    void Update() override;

private:
    void Open();

    int value_ = 0;
};

}  // namespace dm
