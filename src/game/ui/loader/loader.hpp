#pragma once

#include <string>

#include "engine/scene/component.hpp"

namespace dm {

class Text;
class View;

/// The overlay that covers the game while online work runs. It lasts for the whole run.
class Qor_LoaderController : public Component {
public:
    static constexpr float AutoOffTimeInSeconds = 10;
    static inline Ref<Qor_LoaderController> THIS;

    Ref<Node> loadingObj;
    Ref<Text> loadingString;

    void On() { OnForSomeTime(AutoOffTimeInSeconds); }
    /// Hides itself after that many real seconds. If it is shown already, it stays until `Off` instead.
    void OnForSomeTime(float seconds);
    /// Also puts the label back to "Loading...".
    void Off();
    /// Takes a translated text.
    void SetDynamicText(std::string text);
    bool IsActive() const;

    void Awake() override;

private:
    Routine TurnOffAfter(float seconds);

    RoutineHandle autoOff_;
};

}  // namespace dm
