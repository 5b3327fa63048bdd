#pragma once

#include <string>

#include "engine/scene/component.hpp"

namespace dm {

enum class OutOfTimeType { OutOfAttempt = 8988, OutOfAttemptPlusHint, TimeOver };

/// A plain stand-in for the continue popup that builds its own card: retry, or go on with extra time.
class Qor_OutOfTimeScreen : public Component {
public:
    void ShowPopup(OutOfTimeType type);
    void HidePopup();
    void RestartScene();
    void ContinueGame();

private:
    Routine ShowSoon(OutOfTimeType type);
};

}  // namespace dm
