/*
 * Makes local services answer asynchronously: one coroutine waits for a callback posted to the
 * main thread, and the other adds failure checks after that wait.
 */
#include "services/later.hpp"

#include "base/main_thread.hpp"
#include "services/device/device.hpp"
#include "services/faults.hpp"

namespace dm {

Task<> Later() {
    const Promise<> promise;
    MainThread::Post([promise] { promise.Resolve(); });
    return promise.GetTask();
}

Task<> Reach(std::string fault, std::string service) {
    co_await Later();
    // Checked after the wait, so a connection lost meanwhile counts.
    if (!Device::Get().IsOnline()) throw std::runtime_error(service + " cannot be reached: the device is offline");
    if (Faults::Get().Take(fault)) throw std::runtime_error(service + " failed");
}

}  // namespace dm
