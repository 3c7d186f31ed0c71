// What a person sees, hears and touches. The game runs the same without any of it.
#pragma once

#include "base/file.h"

namespace brannock::engine {

// From now until the shutdown, the window feeds the input and shows each frame, and sounds are heard if they can be.
// It has the screen's proportions, and the screen follows its size. False when the environment names no display;
// a display that it names but that cannot be reached is an error.
bool OpenWindow(const std::string& title);

// Paints the screen as it stands into a PNG file. Needs no display.
void SaveScreenshot(const Path& file);

}  // namespace brannock::engine
