// A fixture with the whole client in the test's own process, on the sample with an overlay and an empty bundle.
#pragma once

#include "app/options.h"
#include "support/engine_test.h"

namespace brannock {

namespace script {
class Environment;
}

class ClientTest : public EngineTest {
protected:
    ClientTest();
    ~ClientTest() override;

    // Launches, and runs until event 60020 has come and the loading screen has closed.
    // Write to `m_resources`, the overlay, and change `m_options` before.
    void Boot();
    // Runs a script with `native` and `client` in scope, and gives its last value as text.
    std::string Eval(const std::string& text);
    // The texts of the script events with that id, from now on.
    const std::vector<std::string>& Listen(int scriptEventId);

    app::Options m_options;

private:
    std::unique_ptr<script::Environment> m_environment;
};

}  // namespace brannock
