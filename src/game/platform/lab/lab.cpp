/*
 * Runs the actions behind a testers' popup: tweens on a target, a rich-text sample, a JSON record
 * in the prefs, and sign-in ids. The test components share no state with one another. The three
 * animations of the tween test go through Reset and keep their tween in `playing_`, so a new one
 * replaces the last. The record test saves and reads under one key, and the sign-in test passes
 * its work to the unique-id manager.
 */
#include "game/platform/lab/lab.hpp"

#include <algorithm>
#include <cmath>

#include "base/log.hpp"
#include "base/parse.hpp"
#include "base/random.hpp"
#include "engine/scene/node.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/text_field.hpp"
#include "game/backend/account/platform_entries.hpp"
#include "game/backend/account/unique_id.hpp"
#include "game/core/check_staff.hpp"
#include "game/core/prefs.hpp"
#include "game/ui/popups/in_out_pop.hpp"
#include "services/settings.hpp"

namespace dm {

void Qor_TestLab::OpenPanel() {
    if (CheckStaff_STORE::IsUserFromPelloriSoft() && instance) instance->detector->SetActive(true);
}

void Qor_TestLab::ClosePanel() {
    detector->SetActive(false);
}

// A tween killed halfway leaves the target stretched or turned, so scale and rotation go back to
// rest. The kill comes first, or the old tween could overwrite them.
void Qor_AnimationTest::Reset() {
    playing_.Kill();
    targetTransform->SetScale(1);
    targetTransform->SetRotation(0);
}

void Qor_AnimationTest::PlayAnimation() {
    switch (animationName) {
        case AnimName::num1: return PlayPunchAnimation();
        case AnimName::num2: return PlayShakeAnimation();
        case AnimName::num3: return PlayCustom();
    }
}

void Qor_AnimationTest::PlayNext() {
    PlayAnimation();
    // Advances after playing, so a tap first repeats what a button last chose: after num2 from its
    // button, one tap plays num2 and the next num3. From num3 it wraps, (2 + 1) % 3 = 0.
    animationName = static_cast<AnimName>((static_cast<int>(animationName) + 1) % 3);
}

void Qor_AnimationTest::PlayPunchAnimation() {
    Reset();
    playing_ = Sequence(*this)
                   .Join(tween::PunchScale(targetTransform, scaleVector.x, duration, viberation))
                   .Join(tween::PunchRotation(targetTransform, rotationVector, duration, viberation));
}

void Qor_AnimationTest::PlayShakeAnimation() {
    Reset();
    // Each swing goes a random way, within `randomness` degrees of the last, and dies away when `fadeout` says so.
    const float swings = std::max(viberation, 1) * duration;
    // Held by pointer, since the lambda can't change a value captured by copy and the heading must
    // carry over between frames.
    auto heading = std::make_shared<float>(Random().Range(0.f, 360.f));
    playing_ = tween::Progress(*this, duration, [this, swings, heading](float progress) {
        const float left = fadeout ? 1 - progress : 1;
        // With the defaults, swings is 10 * 0.5 = 5 full waves. At progress 0.05 the sine first
        // peaks at 1, and the fade leaves 0.95.
        const float swing = std::sin(progress * swings * 6.2831853f) * left;
        // Turns near rest, where the jump hardly shows: at strength 0.2 the scale is then off by
        // less than 0.2 * 0.05 = 0.01.
        if (std::abs(swing) < 0.05f) *heading += Random().Range(-randomness, randomness);
        const float angle = *heading * 0.01745329f;
        targetTransform->SetScale(Vec2(1 + strength * swing * std::cos(angle), 1 + strength * swing * std::sin(angle)));
        targetTransform->SetRotation(rotationVector * swing);
    });
}

void Qor_AnimationTest::PlayCustom() {
    Reset();
    // With the defaults a step is 1 / (2 * 3 + 2) = 0.125 s; six stretches and the return to 1
    // take 0.875 s.
    const float step = CustomDuration / static_cast<float>(2 * totalSteps + 2);
    Tween sequence = Sequence(*this);
    for (int i = 0; i < totalSteps; ++i) {
        sequence = sequence.Append(tween::Scale(targetTransform, Vec2(maxScale, minScale), step).Eased(Ease::Linear))
                       .Append(tween::Scale(targetTransform, Vec2(minScale, maxScale), step).Eased(Ease::Linear));
    }
    playing_ = sequence.Append(tween::Scale(targetTransform, Vec2(1), step).Eased(Ease::Linear));
}

void Qor_DemoScript::PlayPath() {
    Node& self = GetNode();
    tween::Kill(self);
    self.SetPosition(startPosObj->Position());
    const Vec2 start = startPosObj->LocalPosition(), end = endPosObj->LocalPosition();
    // The middle marker is read and, as in the scene it comes from, not used.
    (void)middlePosObj->LocalPosition();
    // The midpoint, moved by (150, -100) canvas units. Marker positions are local, so the start
    // and end markers must share this node's parent for ToWorld to place them rightly.
    const Vec2 bend = (start + end) / 2.f + Vec2(1.5f, -1) * CanvasUnitsAWorldUnit;
    const Node& parent = *self.Parent();
    tween::Path(self, {parent.ToWorld(bend), parent.ToWorld(end)}, 1).Eased(Ease::Linear);
}

void Qor_TextTest::OnEnable() {
    myText->SetText(
        " add <material=Test POETSENONE-REGULAR SDF Material Golden><gradient=GoldenGradient>5</gradient></material> "
        "moves");
}

void Qor_ParseClassTest::SaveDataInLocal() {
    const std::string json = ToJson(dataToSave);
    SPrefs::SetString(Key, json);
    LogInfo("Saved String : {}", json);
    if (shown) shown->SetText(json);
}

void Qor_ParseClassTest::ReadDataOnLocal() {
    // Cleared first, so old values can't pass for read ones. Text that doesn't parse leaves an
    // empty record and a blank caption.
    dataToSave = {};
    const std::string text = SPrefs::GetString(Key);
    LogInfo("Readed String : {}", text);
    LogInfo("Start Parse");
    const auto parsed = FromJson<ClassSavedInPlayerPrefs>(text);
    if (!parsed) LogInfo("Null Data Parse");
    dataToSave = parsed.value_or(ClassSavedInPlayerPrefs{});
    LogInfo("Parse Complete");
    if (shown) shown->SetText(parsed ? ToJson(dataToSave) : "");
}

void Qor_TempTestFirebase::OnGmailClick() {
    Qor_FirebaseUniqueIDManager::ConfigureLoginWithUniqueID("Goolge", Setting("TestSignInAddress1"), true);
}

void Qor_TempTestFirebase::OnGmail2Click() {
    Qor_FirebaseUniqueIDManager::ConfigureLoginWithUniqueID("Goolge", Setting("TestSignInAddress2"), true);
}

void Qor_TempTestFirebase::OnFacebookClick() {
    Qor_FirebaseUniqueIDManager::ConfigureLoginWithUniqueID("Facebook", Setting("TestSignInAddressFacebook"), true);
}

void Qor_TempTestFirebase::PrintAllLoggedInIds() {
    // Repeats are dropped from this local object for the log, and nothing is written back here: A,
    // B, A prints as A, B.
    Qor_PlatformEntriesInLocal entries = Qor_PlatformEntriesInLocal::LoadPlatformEntries();
    for (auto& entry : entries.AllPlatforms) {
        LogWarning("PlatformKey : {}", entry.PlatformKey);
        std::vector<std::string> distinct;
        for (const std::string& value : entry.PlatformValues) {
            if (std::ranges::find(distinct, value) == distinct.end()) distinct.push_back(value);
        }
        entry.PlatformValues = std::move(distinct);
        for (const std::string& value : entry.PlatformValues) LogWarning("Platform Val : {}", value);
    }
}

// Text that is no number, zero or a negative number starts nothing.
void Qor_TempTestFirebase::DeleteID() {
    // The id is a whole number, as the ids that the counter hands out are.
    if (const auto id = ParseInt(IDToDelete->GetText()); id && *id > 0) StartRoutine(Delete(std::to_string(*id)));
}

// Takes `id` by value, because the coroutine still needs it after the await. A deletion that
// settles without success logs nothing here.
Routine Qor_TempTestFirebase::Delete(std::string id) {
    const Task<> deleted = Qor_FirebaseUniqueIDManager::DeleteId(id);
    co_await deleted.Settled();
    if (deleted.Succeeded()) LogInfo("Id Deleted {}", id);
}

}  // namespace dm
