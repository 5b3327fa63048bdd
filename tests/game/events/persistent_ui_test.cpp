/*
 * Checks that the lasting event canvas takes the sorting layer of each scene installed after it.
 */
#include "game/events/framework/persistent_ui.hpp"
#include "engine/ui/canvas.hpp"
#include "game/events/framework/install.hpp"
#include "support/services_test.hpp"

namespace dm {
namespace {

using EventCanvasTest = UiTest;

TEST_F(EventCanvasTest, TakesTheLayerOfEachSceneThatArrives) {
    InstallEventCanvas(Spawn(View("Lasting")));
    // Default comes second, so a canvas that kept the first layer fails.
    for (const SortingLayer layer : {SortingLayer::Overlay, SortingLayer::Default}) {
        InstallEventLayer(Spawn(View("Scene")), layer);
        EXPECT_EQ(Qor_EventPersistantUI::Instance->uiCanvas->sorting.layer, layer);
    }
}

}  // namespace
}  // namespace dm
