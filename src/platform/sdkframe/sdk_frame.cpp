#include "platform/sdkframe/sdk_frame.h"

#include "base/log.h"
#include "base/number.h"
#include "engine/frame.h"
#include "engine/scene/scene.h"

namespace brannock::platform {

void ActionList::Add(Queued action) {
    const std::scoped_lock lock(m_mutex);
    m_actions.push_back(std::move(action));
}

void ActionList::Add(Action action) {
    Add(Queued([action = std::move(action)](const std::string&) { action(); }));
}

void ActionList::Drain(FailureLog logFailure) {
    const std::scoped_lock lock(m_mutex);
    for (size_t i = 0; i < m_actions.size(); ++i) {
        try {
            std::exchange(m_actions[i], {})(ToText(engine::Time::Now()));
        } catch (const std::exception& error) {
            logFailure(error);
        }
    }
    m_actions.clear();
}

class SdkFrame::Facade final : public engine::Behaviour {
public:
    explicit Facade(SdkFrame& frame) : m_frame(frame) {}

private:
    void Update() override { m_frame.actionlist.Drain(m_frame.m_traits.logFailure); }
    void OnApplicationQuit() override {
        if (m_frame.m_traits.onQuit) m_frame.m_traits.onQuit();
    }

    SdkFrame& m_frame;
};

engine::Behaviour& SdkFrame::getInstance() {
    if (m_facade) return *m_facade;
    Ref<engine::SceneObject> object = engine::Scenes::Find(m_traits.name);
    if (!object) {
        object = engine::SceneObject::Create(m_traits.name);
        if (m_traits.keepsBeforeAttaching) engine::DontDestroyOnLoad(*object);
        object->Attach(MakeRef<Facade>(*this));
        if (!m_traits.keepsBeforeAttaching) engine::DontDestroyOnLoad(*object);
    } else if (!object->GetComponent<Facade>()) {
        object->Attach(MakeRef<Facade>(*this));
    }
    m_facade = object->GetComponent<Facade>();
    return *m_facade;
}

bool SdkFrame::checkInitParams(std::initializer_list<OptionalText> parameters) const {
    const auto isValid = [](const OptionalText& text) { return text && !Contains(Trim(*text), " "); };
    if (std::ranges::all_of(parameters, isValid)) return true;
    m_traits.logRefusal("Invalid parameters");
    return false;
}

bool SdkFrame::checkAvailable() const {
    if (!isInit) m_traits.logRefusal(fmt::format("{}: SDK not init .", m_traits.name));
    return isInit;
}

void SdkFrame::EnginePrint(const std::string& message) { Log::Info(message); }

}  // namespace brannock::platform
