/*
 * Parses the command line, then prints the scripts' API or launches the client and runs its
 * frames. Signals are handled first, and the engine shuts down after a normal end and a caught
 * exception alike.
 */
#include <iostream>

#include "app/launch.h"
#include "app/types.h"
#include "base/reflection/type_registry.h"
#include "script/api_listing.h"

namespace brannock::app {
namespace {

constexpr int kUnusable = 2;

int Run(const Options& options) {
    DescribeEverything(TypeRegistry::Instance());
    if (options.printApi) {
        std::cout << script::DeclareApi(TypeRegistry::Instance());
        return 0;
    }
    Launch(options);
    return RunUntilQuit(options);
}

}  // namespace
}  // namespace brannock::app

int main(int argc, char** argv) {
    using namespace brannock;
    app::HandleSignals();
    // Stays the exit status when parsing, the launch or a frame throws, since the assignment below
    // is then not reached.
    int status = app::kUnusable;
    std::optional<std::string> failure;
    try {
        const std::optional<app::Options> options = app::ParseOptions(argc, argv);
        status = options ? app::Run(*options) : 0;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    engine::Application::Shutdown();
    // After whatever the shutdown wrote, so that the reason is the last line.
    if (failure) std::cerr << "brannock: " << *failure << '\n';
    return status;
}
