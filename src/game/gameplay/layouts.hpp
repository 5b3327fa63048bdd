#pragma once

#include <memory>

#include "engine/view.hpp"

namespace dm {

class Playarea;
class Qor_TopPanel;
class Qor_OutOfTimeScreen;
class Qor_PopupWin;
class Qor_UITutorial_PlayAreaFirstMove;
struct Qor_SpotDifferenceLevelAsset;
enum class OutOfTimeType;

/// Holds the `Playarea`, which needs a HUD before it wakes.
View PlayAreaLayout(std::shared_ptr<const Qor_SpotDifferenceLevelAsset> level);
/// The header, the booster bar and the frost, wired to `play`.
View HudLayout(Playarea& play);
/// Holds the `Qor_HeaderTargetList`.
View TargetRowsLayout();
/// Flashes the number of each chance.
View ChanceNumberLayout(Playarea& play);
View BoosterBarLayout(Playarea& play);
/// The wall and the shelf, in the skins that the player has chosen.
View BackdropLayout();

// The screens that open over a level

View WinPopupLayout();
/// The sprite that the backdrop and the boards are frozen into behind the win popup, and the photographer that does it.
View LevelPhotographLayout(Qor_PopupWin& popup);
View ContinuePopupLayout();
View LevelFailedLayout();
View ExtraTimeOfferLayout();
/// The card of `screen` for `type`, built as it opens: retry, or go on with extra time.
View OutOfTimeDialogLayout(Qor_OutOfTimeScreen& screen, OutOfTimeType type);
/// Shows the lives and the clock of `hud`, which it covers, and holds the testers' tools.
View SettingsLayout(const Qor_TopPanel& hud, View&& testerTools);
/// Win and fail at once, and auto-play, on a tester's device or in the editor.
View TesterToolsLayout(Playarea& play);
View LeaveLevelLayout();
View SkinsLayout();
View AppreciationLayout();
/// Where the first level's tutorial points, and the cover that keeps other taps out meanwhile.
View FirstMoveLayout(Qor_UITutorial_PlayAreaFirstMove& tutorial);

// The home page

View LevelEntryLayout();
View WinStreakLayout();

}  // namespace dm
