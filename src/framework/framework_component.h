// The components that live for the whole process, and the registry in which they find one another.
#pragma once

#include "engine/scene/component.h"

namespace brannock::framework {

// Update orders, so that a login result is handled before the next upload.
inline constexpr int kEventBusOrder = -400;
inline constexpr int kFrameworkOrder = -300;
inline constexpr int kSaveOrder = -200;
inline constexpr int kNetworkOrder = -100;

// An override of `Awake` calls this one. An override of `Start` calls this one, or `SetReady` when it is ready.
class FrameworkComponent : public engine::Behaviour {
public:
    bool IsReady() const { return m_isReady; }

protected:
    void Awake() override;
    void Start() override { SetReady(true); }
    void SetReady(bool isReady) { m_isReady = isReady; }

private:
    bool m_isReady = false;
};

// In order of waking.
const std::vector<Ref<FrameworkComponent>>& RegisteredComponents();

// The first live one of its class that woke, or null.
template <class T>
Ref<T> GetFrameworkComponent() {
    for (const Ref<FrameworkComponent>& component : RegisteredComponents()) {
        if (const Ref<T> match = component.As<T>()) return match;
    }
    return nullptr;
}

// The frame rate, the game's speed, and whether resources come straight from a developer's folders.
class BaseComponent : public FrameworkComponent {
public:
    bool EditorResourceMode() const { return m_editorResourceMode; }

    int FrameRate() const;
    void SetFrameRate(int framesPerSecond);
    float GameSpeed() const;
    void SetGameSpeed(float speed);

    bool IsGamePaused() const { return GameSpeed() <= 0; }
    void PauseGame();
    void ResumeGame();

private:
    friend void DescribeFrameworkComponents(TypeRegistry& types);

    bool m_editorResourceMode = false;
    float m_speedBeforePause = 1;
};

void DescribeFrameworkComponents(TypeRegistry& types);

}  // namespace brannock::framework
