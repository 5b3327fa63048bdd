/*
 * Opens the free coins panel for two screens, the second of which also has the coins marked as
 * collected.
 */
#include "driver/screens.hpp"
#include "game/home/free_coins/free_coins_panel.hpp"

namespace dm::driver {
namespace {

void Open() {
    Find<Qor_FreeCoinsPanel>().OpenPenel();
}

const Screen ready("free_coins", Scene::Home, Open);
const Screen waiting("free_coins_waiting", Scene::Home, Open, FreeCoinsData::MarkCollected);

}  // namespace
}  // namespace dm::driver
