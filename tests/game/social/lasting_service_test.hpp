#pragma once

#include "game/teams/online_test.hpp"

namespace dm {

/// A device on which the service `S`, which lasts for the whole run, has been put by `install` and has started.
template <class S, void (*install)(Node&), void (S::*initialize)()>
class LastingServiceTest : public OnlineTest {
protected:
    using OnlineTest::OnlineTest;

    static S& Service() { return *S::Instance; }

    void StartService() {
        install(Spawn(View("Lasting")));
        Run();
        if (!Service().isInitializing && !Service().isInitialized) (Service().*initialize)();
        RunUntil([] { return Service().isInitialized; });
        Run(0.2f);
    }

    /// The service goes, and a new one starts with what the device stored.
    void Restart() {
        Service().GetNode().Destroy();
        Run();
        StartService();
    }
};

}  // namespace dm
