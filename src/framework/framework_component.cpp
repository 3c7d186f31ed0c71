/*
 * Keeps the process-wide list of framework components, which each joins in its Awake, and passes
 * frame rate and game speed on to the engine. A pause is nothing but a speed of zero or less, with
 * the former speed kept for resuming.
 */
#include "framework/framework_component.h"

#include "base/reflection/type_registry.h"
#include "engine/application.h"
#include "engine/frame.h"

namespace brannock::framework {
namespace {

std::vector<Ref<FrameworkComponent>> g_components;

}  // namespace

void FrameworkComponent::Awake() {
    // Entries that have become null leave here, and the rest keep their waking order, on which the
    // lookup by class relies.
    std::erase_if(g_components, std::logical_not());
    g_components.push_back(this);
}

// This is the live list, so a component that wakes while a caller loops over it can invalidate the
// loop.
const std::vector<Ref<FrameworkComponent>>& RegisteredComponents() { return g_components; }

int BaseComponent::FrameRate() const { return engine::Application::TargetFrameRate(); }

void BaseComponent::SetFrameRate(int framesPerSecond) { engine::Application::SetTargetFrameRate(framesPerSecond); }

float BaseComponent::GameSpeed() const { return engine::Time::Scale(); }

void BaseComponent::SetGameSpeed(float speed) { engine::Time::SetScale(speed); }

void BaseComponent::PauseGame() {
    // A second pause would otherwise save 0 as the speed to return to, and resuming would leave
    // the game paused.
    if (IsGamePaused()) return;
    m_speedBeforePause = GameSpeed();
    SetGameSpeed(0);
}

void BaseComponent::ResumeGame() {
    // A speed set during the pause wins: pause at 2, set 1, and resuming leaves 1.
    if (IsGamePaused()) SetGameSpeed(m_speedBeforePause);
}

void DescribeFrameworkComponents(TypeRegistry& types) {
    types.Class<FrameworkComponent, engine::Behaviour>("FrameworkComponent")
        .Property("IsReady", &FrameworkComponent::IsReady);
    types.Class<BaseComponent, FrameworkComponent>("BaseComponent")
        .Field("editorResourceMode", &BaseComponent::m_editorResourceMode)
        .Property("EditorResourceMode", &BaseComponent::EditorResourceMode)
        .Property("FrameRate", &BaseComponent::FrameRate, &BaseComponent::SetFrameRate)
        .Property("GameSpeed", &BaseComponent::GameSpeed, &BaseComponent::SetGameSpeed)
        .Property("IsGamePaused", &BaseComponent::IsGamePaused)
        .Method("PauseGame", &BaseComponent::PauseGame)
        .Method("ResumeGame", &BaseComponent::ResumeGame);
}

}  // namespace brannock::framework
