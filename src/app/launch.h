// Starts the client and runs its frames.
#pragma once

#include "app/options.h"

namespace brannock::app {

// Makes SIGINT and SIGTERM ask for a quit, which the frames carry out, in order, once they run; before anything else,
// so that a signal at any moment quits in order.
void HandleSignals();

// Sets the device up and loads the launch scene; the types must have been described. Unusable resources or an
// unusable data folder are an error that names the file.
void Launch(const Options& options);

// Until the game quits, the frames are used up or a signal comes. Returns the exit status.
int RunUntilQuit(const Options& options);

}  // namespace brannock::app
