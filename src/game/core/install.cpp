/*
 * Initializes the database before adding the audio and routine components, each in its own view
 * under the given parent.
 */
#include "game/core/install.hpp"

#include "engine/view.hpp"
#include "game/core/audio_controller.hpp"
#include "game/core/my_db.hpp"
#include "game/core/waits.hpp"

namespace dm {

void InstallCore(Node& parent) {
    Qor_MyDB::Initialize();
    parent.Add(View("Audio").With<Qor_AudioController>());
    parent.Add(View("Routines").With<Qor_CoroutineHandler>());
}

}  // namespace dm
