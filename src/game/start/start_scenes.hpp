#pragma once

#include <vector>

#include "base/event.hpp"
#include "engine/scene/component.hpp"

namespace dm {

class CanvasGroup;
class Qor_LoadingTipFillComponent;

/// Lets the lasting objects start, then loads the second scene.
class Qor_InitialSceneController : public Component {
public:
    void Start() override { StartRoutine(WaitAndStart()); }

private:
    Routine WaitAndStart();
};

/// Runs the loading bar, and takes a new player to level 1 and any other to the home scene. Its node is the loading
/// screen, which stays across that load.
class Qor_StartSceneController : public Component {
public:
    /// None once the loading is over.
    static inline Ref<Qor_StartSceneController> instance;

    Ref<Qor_LoadingTipFillComponent> loadingTipFill;
    Ref<CanvasGroup> loadingScreen;
    float loadingTime = 60;
    /// In real seconds.
    float MaxTimeout = 20;

    /// Waits, while online, for the cloud and its configuration. It gives up only on a cloud that has not started.
    Routine WaitAndStart() const;

    void Awake() override { instance = this; }
    void Start() override { LoadNext(); }

private:
    void LoadNext();
    Routine GameStarterRoutine();
    Routine StartFirstLevel();
    Routine StartHome();
    Routine FillBar();
    void OnLoadingOver();
};

}  // namespace dm
