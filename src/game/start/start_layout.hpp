#pragma once

#include "engine/view.hpp"

namespace dm {

/// The logos and the hints that cover a change of scene. It holds the `Qor_SceneController`.
View SceneControllerLayer();
/// The café wall and counter behind the splash and the loading screen, under a camera of its own. It lasts until the
/// loading screen hands over.
View StartPicture();
/// The first thing a player sees, over the `StartPicture`. It holds the `Qor_InitialSceneController`.
View SplashLayer();
/// The logo, a tip and the bar while the game loads. It holds the `Qor_StartSceneController` and its tips.
View LoadingScreenLayer();

}  // namespace dm
