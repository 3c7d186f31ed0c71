/*
 * Checks in which frame and in which order ResourceComponent answers its loads. LoadAsset only
 * queues a request, and the callbacks run when a later frame serves the queue. Noting builds
 * callbacks that append the asset's name to m_arrived, which the tests compare after each
 * Frames(1).
 */
#include "framework/resource_component.h"

#include "base/reflection/type_registry.h"
#include "engine/frame.h"
#include "engine/scene/scene_object.h"
#include "framework/types.h"
#include "support/engine_test.h"

namespace brannock::framework {
namespace {

class ResourceLoads : public EngineTest {
protected:
    ResourceLoads() {
        DescribeFramework(TypeRegistry::Instance());
        for (const char* name : {"a", "b", "c", "d"}) m_resources.Write(fmt::format("Assets/{}.txt", name), name);
        m_component = engine::SceneObject::Create("Resources")->AddComponent<ResourceComponent>();
    }

    // Each arrival is noted by its name; "Assets/missing.txt" arrives as a failure.
    LoadAssetCallbacks Noting() {
        // Only the name matters here, so the trailing pack takes whatever else the callbacks are
        // passed.
        return {.onSuccess = [this](const std::string& name, auto&&...) { m_arrived.push_back(name); },
                .onFailure = [this](const std::string& name, auto&&...) { m_arrived.push_back("failed " + name); }};
    }

    Ref<ResourceComponent> m_component;
    std::vector<std::string> m_arrived;
};

TEST_F(ResourceLoads, TheNextFrameServesTheHighestPriorityFirstAndEqualsInTheirOrder) {
    m_component->LoadAsset("Assets/a.txt", -1, nullptr, Noting());
    m_component->LoadAsset("Assets/b.txt", nullptr, Noting());  // The default priority, 0.
    m_component->LoadAsset("Assets/missing.txt", 0, nullptr, Noting());
    m_component->LoadAsset("Assets/d.txt", -1, nullptr, Noting());
    EXPECT_THAT(m_arrived, testing::IsEmpty());

    Frames(1);
    // The requests came as a (-1), b (0), missing (0), d (-1). Both of priority 0 go first, then
    // both of -1, each pair in the order asked. A load that fails keeps its place like the others.
    EXPECT_THAT(m_arrived,
                testing::ElementsAre("Assets/b.txt", "failed Assets/missing.txt", "Assets/a.txt", "Assets/d.txt"));

    // One asked while they are served, even above them, waits for the frame after.
    m_arrived.clear();
    m_component->LoadAsset("Assets/a.txt", 0, nullptr, {.onSuccess = [this](auto&&...) {
                               m_arrived.push_back("first");
                               // Priority 5 is above the 0 of b, which is still waiting, so c
                               // would arrive before b if it joined the batch being served.
                               m_component->LoadAsset("Assets/c.txt", 5, nullptr, Noting());
                           }});
    m_component->LoadAsset("Assets/b.txt", 0, nullptr, Noting());
    Frames(1);
    EXPECT_THAT(m_arrived, testing::ElementsAre("first", "Assets/b.txt"));
    Frames(1);
    EXPECT_THAT(m_arrived, testing::ElementsAre("first", "Assets/b.txt", "Assets/c.txt"));

    // So does one that work posted ahead of them asks in that frame.
    m_arrived.clear();
    // At priority 0, d would come before a, at -1, if the frame took it in.
    engine::Post([this] { m_component->LoadAsset("Assets/d.txt", 0, nullptr, Noting()); });
    m_component->LoadAsset("Assets/a.txt", -1, nullptr, Noting());
    Frames(1);
    EXPECT_THAT(m_arrived, testing::ElementsAre("Assets/a.txt"));
    Frames(1);
    EXPECT_THAT(m_arrived, testing::ElementsAre("Assets/a.txt", "Assets/d.txt"));
}

TEST_F(ResourceLoads, ACallbackThatFailsIsLoggedAndTheLoadsAfterItArrive) {
    // Priority 1 puts the throwing callback ahead of b, so b's arrival shows that the exception
    // did not stop the queue.
    m_component->LoadAsset("Assets/a.txt", 1, nullptr, {.onSuccess = [](auto&&...) { throw Error("no room"); }});
    m_component->LoadAsset("Assets/b.txt", nullptr, Noting());
    Frames(1);
    EXPECT_EQ(m_log.Count("no room"), 1);
    EXPECT_THAT(m_arrived, testing::ElementsAre("Assets/b.txt"));
}

}  // namespace
}  // namespace brannock::framework
