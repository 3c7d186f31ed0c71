// A fixture with the engine running over the sandbox.
#pragma once

#include "app/sandbox/sandbox.h"
#include "base/reflection/type_registry.h"
#include "engine/device/sandbox.h"
#include "engine/scene/scene.h"
#include "platform/types.h"
#include "support/engine_test.h"
#include "support/journal.h"

namespace brannock::platform {

using testing::ElementsAre;
using testing::IsEmpty;

class SandboxTest : public EngineTest {
protected:
    void Install(std::string_view settings = "{}") {
        DescribePlatform(TypeRegistry::Instance());
        m_resources.Write("Settings/Sandbox.json", settings);
        app::InstallSandbox(m_journal.File());
    }

    // Makes a static Java method keep its arguments, and do nothing else.
    void Intercept(const std::string& className, const std::string& method) {
        engine::SandboxObject::Class(className).On(method, [this](const auto& given) { m_intercepted = given; });
    }

    Journal m_journal{m_data / "journal"};
    engine::JavaArguments m_intercepted;
};

}  // namespace brannock::platform
