// What HTTP requests and websockets have in common. A change applies to the connections made after it.
#pragma once

#include <chrono>

#include "base/file.h"

namespace brannock::engine {

struct WebSettings {
    static WebSettings& Instance() {
        static WebSettings settings;
        return settings;
    }

    // For the name lookup and every handshake together.
    std::chrono::seconds connectTimeout{20};
    // An HTTP connection that has stood idle for longer is not used again.
    std::chrono::seconds idleTime{120};
    // The authorities to trust, as PEM. Without a file, the system's.
    Path caFile;
};

}  // namespace brannock::engine
