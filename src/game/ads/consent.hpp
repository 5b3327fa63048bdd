#pragma once

#include <string>
#include <vector>

#include "base/task.hpp"
#include "engine/scene/component.hpp"

namespace dm {

class Button;
class Text;

/// Asks for consent once an installation on Android, then starts the ads, and passes the answer on to analytics.
class Qor_GoogleMobileAdsConsentController : public Component {
public:
    /// The first that woke.
    static inline Ref<Qor_GoogleMobileAdsConsentController> instance;

    /// Tappable only while the privacy options are required.
    Ref<Button> _privacyButton;
    /// Shows what went wrong in a step.
    Ref<Node> _errorPopup;
    Ref<Text> _errorText;
    /// For the network and the consent form alike.
    std::vector<std::string> TestDeviceIds;

    /// Whether the settings should offer `ShowPrivacyOptionsForm`.
    static bool ArePrivacyOptionsRequired();
    /// Lets the player change the answer. The task never fails.
    Task<> ShowPrivacyOptionsForm();
    void ResetConsentInformation();
    void UpdatePrivacyButton();
    /// Nothing for an empty message.
    void UpdateErrorPopup(std::string_view message);
    static bool CanRequestAds();
    /// Whether the device runs Android 14 or later.
    static bool CheckIsAndoird14();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override { StartRoutine(StartFlow()); }

private:
    Routine StartFlow();
    /// The error, if any.
    Task<std::string> GatherConsent();
    void Init();
    void FirebaseConsentGather();

    bool ConsentIsGiven = false, FirebaseInitialize = false, ConsentEventSent = false;
};

}  // namespace dm
