#pragma once

#include <string>

#include "engine/scene/component.hpp"

namespace dm {

class Qor_PopOnOffHelper;
class Text;

/// The yes-or-no popup of the home scene. Closing it, or the back key, is a no.
class Qor_ConfimationPopupController : public Component {
public:
    static inline Ref<Qor_ConfimationPopupController> instance;

    Ref<Qor_PopOnOffHelper> PopupDetetor;
    Ref<Text> HeaderTxt, InfoText;

    void ShowConfimationPopUp(std::string headerTerm, std::string infoTerm, Action onYes, Action onNo = {});
    void YesButtonClicked() { Answer(yesClickAction); }
    void NoButtonClicked() { Answer(noClickAction); }

    void Awake() override { instance = this; }

private:
    void Answer(Action action);

    Action yesClickAction, noClickAction;
};

}  // namespace dm
