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

    // That of kept-alive connections, then that of HTTP/2 ones, which here is the same: "[d.]hh:mm:ss [d.]hh:mm:ss".
    std::string IdleTimes() const {
        const auto days = std::chrono::floor<std::chrono::days>(idleTime);
        const std::chrono::hh_mm_ss time(idleTime - days);
        const std::string span =
            fmt::format("{}{:02}:{:02}:{:02}", days.count() ? fmt::format("{}.", days.count()) : "",
                        time.hours().count(), time.minutes().count(), time.seconds().count());
        return span + "      " + span;
    }
};

}  // namespace brannock::engine
