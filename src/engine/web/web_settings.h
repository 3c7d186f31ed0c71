// What HTTP requests and websockets have in common. A change applies to the connections made after it.
#pragma once

#include <chrono>
#include <string>

#include <fmt/format.h>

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

    // That of kept-alive connections, then that of HTTP/2 ones, which here is the same: "hh:mm:ss      hh:mm:ss".
    std::string IdleTimes() const {
        const std::chrono::hh_mm_ss time(idleTime);
        return fmt::format("{0:02}:{1:02}:{2:02}      {0:02}:{1:02}:{2:02}", time.hours().count(),
                           time.minutes().count(), time.seconds().count());
    }
};

}  // namespace brannock::engine
