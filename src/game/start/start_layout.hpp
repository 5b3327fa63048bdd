#pragma once

#include "engine/view.hpp"

namespace dm {

/// The logos and the hints that cover a change of scene. It holds the `Qor_SceneController`.
View SceneControllerLayer();
/// The first thing a player sees. It holds the `Qor_InitialSceneController`.
View SplashLayer();
/// The logo, a tip and the bar while the game loads. It holds the `Qor_StartSceneController` and its tips.
View LoadingScreenLayer();

}  // namespace dm
