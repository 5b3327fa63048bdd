#pragma once

namespace dm {

/// Tells the engine of the four scenes, and has it begin with the first.
void RegisterScenes();

}  // namespace dm
