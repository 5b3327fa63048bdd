#pragma once

#include "engine/scene/component.hpp"
#include "engine/scene/node.hpp"

namespace dm {

/// What a tab shows, brought up and put away with its tab.
class Qor_TabContentHandler : public Component {
public:
    Ref<Node> content;
    bool isActive = false;

    virtual void ShowContent() {
        isActive = true;
        if (content) content->SetActive(true);
    }
    virtual void CloseContent() {
        isActive = false;
        if (content) content->SetActive(false);
    }
};

}  // namespace dm
