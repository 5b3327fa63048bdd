#pragma once

#include <gmock/gmock.h>

#include "game/backend/firebase_init.hpp"
#include "game/backend/install.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/my_db.hpp"
#include "services/cloud/cloud_database.hpp"
#include "support/services_test.hpp"

namespace dm {

class BackendTest : public ServicesTest {
protected:
    BackendTest() { Qor_MyDB::Initialize(); }

    /// Ends the backend's run, if there was one, and starts another, which runs for that long.
    void Start(float seconds = 1) {
        if (backend) backend->DestroyNow();
        backend = Spawn(View("Lasting"));
        InstallBackend(*backend);
        Run(seconds);
    }

    static CloudDocument Doc(CloudPath path) { return CloudDocument(std::move(path)); }

    Ref<Node> backend;
};

}  // namespace dm
