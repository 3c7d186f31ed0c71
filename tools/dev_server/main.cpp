#include <csignal>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "dev_server/dev_server.h"

using brannock::dev_server::Backend;
using brannock::dev_server::DevServer;

int main(int argc, char** argv) try {
    brannock::dev_server::Options options{.keepsRecord = false};
    brannock::Path overlay, update;
    int updateVersion = 1;
    bool usesTls = false, isDebugDevice = false;
    CLI::App app("Serves the Brannock client on 127.0.0.1 until it is interrupted. It keeps nothing on disk.");
    app.add_option("--overlay", overlay, "Where to write the settings that point a client here")->required();
    app.add_option("--port", options.port, "By default the system chooses one")->check(CLI::Range(0, 65535));
    app.add_option("--files", options.files, "Files to serve as they are")->check(CLI::ExistingDirectory);
    app.add_option("--update", update, "A resource folder to serve as an update; by default there is none")
        ->check(CLI::ExistingDirectory);
    app.add_option("--update-version", updateVersion, "Its version; a client takes only a higher one than it has")
        ->capture_default_str();
    app.add_flag("--tls", usesTls, "Use TLS, under a certificate made now");
    app.add_flag("--debug-device", isDebugDevice, "Tell every client that it runs on a debug device");
    CLI11_PARSE(app, argc, argv);
    if (usesTls) options.certifiedAddress = "127.0.0.1";

    // Blocked before the server's thread starts, so that only the wait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&stopSignals, signal);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    DevServer server(options);
    server.WithBackend([&](Backend& backend) { backend.isDebugDevice = isDebugDevice; });
    // Without an update it answers as a server with none does: a version record of the built-in resources' version 0
    // and its empty list, so that a client finds its resources current.
    update.empty() ? server.Publish(brannock::dev_server::PackUpdate(brannock::dev_server::Files(), 0))
                   : server.PublishUpdate(update, updateVersion);
    server.WriteOverlay(overlay);
    // Whoever started the server waits for this line.
    fmt::print("Listening at {}\n", server.HttpUrl());
    std::fflush(stdout);

    int signal = 0;
    return sigwait(&stopSignals, &signal);
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 2;
}
