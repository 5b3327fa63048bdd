/*
 * Holds the registries that Screen and Seed objects join as they are constructed.
 */
#include "driver/screens.hpp"

#include "driver/driver.hpp"

namespace dm::driver {

Screen::Screen(const std::string& name, Scene scene, Action open, Action prepare)
    : scene(scene), open(std::move(open)), prepare(std::move(prepare)) {
    if (!All().emplace(name, this).second) throw std::logic_error("Two screens are named " + name);
}

std::map<std::string, const Screen*>& Screen::All() {
    // Built on first use, so that static Screens in other files may register in whatever order
    // they are initialised.
    static std::map<std::string, const Screen*> all;
    return all;
}

std::vector<Action>& Seed::All() {
    static std::vector<Action> all;
    return all;
}

void Run(float seconds) {
    Driver::Get().RunSeconds(seconds);
}

}  // namespace dm::driver
