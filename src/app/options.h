// The command line, as README.md lists it.
#pragma once

#include <optional>
#include <vector>

#include "engine/application.h"

namespace brannock::app {

struct Options {
    Path resources;
    std::vector<Path> overlays;
    Path data;
    engine::NetworkReachability network = engine::NetworkReachability::ViaLocalNetwork;
    bool headless = false;
    int screenWidth = 1080, screenHeight = 1920;
    std::optional<int> frames;
    std::optional<double> fixedStep;
    std::optional<int64_t> clock;
    Path screenshot, journal;
    bool printApi = false;
};

// The default resources, which the build puts beside the executable.
Path BuiltSample();

// Nothing when the help or the version was asked for and has been printed; an error for an unusable option.
std::optional<Options> ParseOptions(int argc, char** argv);

}  // namespace brannock::app
