#pragma once

#include "engine/render/sprite_renderer.hpp"
#include "engine/text/text.hpp"

namespace dm {

/// One booster's place in a dialog made of sprites: a padlock, or the booster with its count.
class Qor_PrelevelDialogBooster : public Component {
public:
    Ref<SpriteRenderer> ButtonBack, Icon, Lock;
    Ref<Drawable> Collider;
    Ref<Text> CountText;

    void Init(int type, bool locked) {
        _type = type;
        _locked = locked;
        Lock->SetEnabled(locked);
        for (const auto& part : std::initializer_list<Ref<Drawable>>{Collider, ButtonBack, Icon, CountText})
            part->SetEnabled(!locked);
        CountText->SetNumber(_count);
    }

    int Type() const { return _type; }
    /// A tick has taken the place of the count.
    bool IsSelected() const { return !_locked && !CountText->IsEnabled(); }

private:
    static constexpr int _count = 20;
    int _type = 0;
    bool _locked = false;
};

}  // namespace dm
