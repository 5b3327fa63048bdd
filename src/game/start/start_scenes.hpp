#pragma once

#include <vector>

#include "base/event.hpp"
#include "engine/scene/component.hpp"

namespace dm {

class CanvasGroup;
class Qor_LoadingDescPanel;
class Qor_LoadingTipFillComponent;

/// Lets the lasting objects start, then loads the second scene.
class Qor_InitialSceneController : public Component {
public:
    /// Lights the start's picture up.
    void Start() override;

private:
    Routine WaitAndStart();
};

/// Runs the loading bar, and takes a new player to level 1 and any other to the home scene. Its node is the loading
/// screen, which stays across that load.
class Qor_StartSceneController : public Component {
public:
    /// None once the loading is over.
    static inline Ref<Qor_StartSceneController> instance;
    /// Behind the loading screen from the first frame on; it goes with the screen.
    static inline Ref<Qor_LoadingDescPanel> picture;

    Ref<Qor_LoadingTipFillComponent> loadingTipFill;
    Ref<CanvasGroup> loadingScreen;
    /// Shown where the start's picture is not, as on a return to the start from the game: it hides the scene beneath
    /// and keeps taps off it.
    Ref<Node> backdrop;
    float loadingTime = 60;
    /// In real seconds.
    float MaxTimeout = 20;

    /// Waits, while online, for the cloud and its configuration. It gives up only on a cloud that has not started.
    Routine WaitAndStart() const;

    void Awake() override;
    void Start() override { LoadNext(); }

private:
    void LoadNext();
    Routine GameStarterRoutine();
    Routine StartFirstLevel();
    Routine StartHome();
    Routine FillBar();
    void OnLoadingOver();
};

/// Fits the start's picture to the main camera as it is drawn: after the frame's updates, since the first level's
/// camera frames its boards at the end of the frame in which the level comes in, under the fading loading screen.
class StartPictureFit : public Component {
public:
    void Present(Presentation& presentation) override;
};

}  // namespace dm
