#pragma once

#include <vector>

#include "base/event.hpp"
#include "engine/scene/component.hpp"

namespace dm {

class Qor_PopOnOffHelper;

class IBackButtonClosable {
public:
    virtual void OnClosePopUp() = 0;

protected:
    ~IBackButtonClosable() = default;
};

/// Watches the back key, for the whole run, and asks the popup that was opened last to close.
class Qor_BackButtonEventEmitter : public Component {
public:
    static inline Ref<Qor_BackButtonEventEmitter> instance;

    static void PanelOpen(Qor_PopOnOffHelper& popup);
    static void PanelClose(Qor_PopOnOffHelper& popup);
    static void PanelOpen(IBackButtonClosable& popup);
    static void PanelClose(IBackButtonClosable& popup);
    /// Whether a popup that opened in that frame may be closed by the key now.
    static bool MayClose(int openedAtFrame);
    /// Whether any popup is open that the key would close.
    static bool AnyOpen();

    void Awake() override;
    void Update() override;

private:
    static void CheckIfCanClosePanels();

    static inline std::vector<Ref<Qor_PopOnOffHelper>> inOutPanelActive;
    static inline std::vector<Ref<IBackButtonClosable>> inOutPanelClosable;
    int nextInvokeAvalible = 0;
};

/// Gives the back key to a panel while its node is active.
class Qor_BackButtonClosablePopUp : public Component, public IBackButtonClosable {
public:
    explicit Qor_BackButtonClosablePopUp(Action close = {}) : callOnClose(std::move(close)) {}

    Action callOnClose;

    void OnClosePopUp() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int lastOrderTime = 0;
};

}  // namespace dm
