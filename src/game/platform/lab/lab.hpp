#pragma once

#include <string>
#include <vector>

#include "base/json.hpp"
#include "engine/tween/tween.hpp"
#include "engine/view.hpp"

namespace dm {

class Qor_PopOnOffHelper;
class Text;
class TextField;

/// The testers' popup of the test components below.
class Qor_TestLab : public Component {
public:
    static inline Ref<Qor_TestLab> instance;

    Ref<Qor_PopOnOffHelper> detector;

    /// On a tester's device, or in the editor.
    static void OpenPanel();
    void ClosePanel();

    void Awake() override { instance = this; }
};

/// Plays the tweens that screens are made of, on a target, to look at them side by side.
class Qor_AnimationTest : public Component {
public:
    enum class AnimName { num1, num2, num3 };

    Ref<Node> targetTransform;
    AnimName animationName = AnimName::num1;
    float duration = 0.5f;
    Vec2 scaleVector{0.3f, 0.3f};
    /// Degrees: the world is flat, so a rotation has one axis.
    float rotationVector = 20;
    int viberation = 10;
    /// Of the punches; the engine's punch dies away by itself.
    float elastic = 1;
    float strength = 0.2f, randomness = 90;
    bool fadeout = true;
    float CustomDuration = 1, maxScale = 1.25f, minScale = 0.85f;
    int totalSteps = 3;

    void PlayAnimation();
    void PlayPunchAnimation();
    void PlayShakeAnimation();
    void PlayCustom();
    /// Plays each of the three in turn.
    void PlayNext();

private:
    void Reset();

    Tween playing_;
};

/// Moves its node from the start marker along a curve to the end marker.
class Qor_DemoScript : public Component {
public:
    /// A world unit of the level is this many of the canvas's.
    static constexpr float CanvasUnitsAWorldUnit = 100;

    Ref<Node> startPosObj, middlePosObj, endPosObj;

    void PlayPath();
};

/// Shows rich text with a material and a gradient.
class Qor_TextTest : public Component {
public:
    Ref<Text> myText;

    void OnEnable() override;
};

/// A record kept as JSON in the device's store, written and read back.
class Qor_ParseClassTest : public Component {
public:
    static constexpr auto Key = "textClassKey";

    struct ClassSavedInPlayerPrefs {
        std::string offerType, VIPOfferPurchaseDay;
        std::vector<std::string> OfferPurchasedIDs;
        std::string lastDailyRewardCollectedDayTime;
        DM_RECORD(offerType, VIPOfferPurchaseDay, OfferPurchasedIDs, lastDailyRewardCollectedDayTime);
    };

    ClassSavedInPlayerPrefs dataToSave{"VIP", "Monday", {"starter_offer"}, "2026-03-02"};
    /// What the last read found.
    Ref<Text> shown;

    void SaveDataInLocal();
    void ReadDataOnLocal();
};

/// Registers test sign-ins with the unique-id service, lists the device's sign-ins and deletes an id's record.
class Qor_TempTestFirebase : public Component {
public:
    Ref<TextField> IDToDelete;

    void OnGmailClick();
    void OnGmail2Click();
    void OnFacebookClick();
    void PrintAllLoggedInIds();
    void DeleteID();

private:
    Routine Delete(std::string id);
};

}  // namespace dm
