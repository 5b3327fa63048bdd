#include "game/gameplay/results/out_of_time_screen.hpp"

#include "engine/scene/scenes.hpp"
#include "game/gameplay/hud/top_panel.hpp"
#include "game/ui/kit/kit.hpp"

namespace dm {
namespace {

constexpr int ExtraSeconds = 60;

const char* MessageOf(OutOfTimeType type) {
    switch (type) {
        case OutOfTimeType::OutOfAttempt:
            return "You ran out of attempts. Restart the level or continue with extra time.";
        case OutOfTimeType::OutOfAttemptPlusHint:
            return "You missed too many taps. Restart the level or continue with extra time.";
        case OutOfTimeType::TimeOver: return "The timer finished. Restart the level or continue with extra time.";
    }
}

}  // namespace

void Qor_OutOfTimeScreen::ShowPopup(OutOfTimeType type) {
    SetActive(true);
    ++Qor_GameSession::NumberOfTried;
    StartRoutine(ShowSoon(type));
}

Routine Qor_OutOfTimeScreen::ShowSoon(OutOfTimeType type) {
    co_await RealSeconds(0.2f);
    GetNode().DestroyChildren();
    GetNode().Add(kit::Shield(kit::color::Shade.WithAlpha(0.75f))
            .Children(kit::Dialog(type == OutOfTimeType::TimeOver ? "Time Over" : "Try Again",
                {.picture = "noto/alarm-clock"}, kit::Label(MessageOf(type)),
                kit::Button("Retry Level",
                    {.tone = kit::Tone::Orange, .onClick = Call(*this, &Qor_OutOfTimeScreen::RestartScene)}),
                kit::Button("Continue",
                    {.tone = kit::Tone::Blue, .onClick = Call(*this, &Qor_OutOfTimeScreen::ContinueGame)}))));
}

void Qor_OutOfTimeScreen::HidePopup() {
    GetNode().DestroyChildren();
    SetActive(false);
}

void Qor_OutOfTimeScreen::RestartScene() {
    Scenes::Get().Load(Scenes::Get().ActiveName());
}

void Qor_OutOfTimeScreen::ContinueGame() {
    Qor_TopPanel::ActiveInstance->AddBonusTime(ExtraSeconds);
    HidePopup();
}

}  // namespace dm
