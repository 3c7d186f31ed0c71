// The procedure machine: the game is always in one procedure, which decides on the next.
#pragma once

#include <unordered_map>

#include "base/reflection/convert.h"
#include "framework/framework_component.h"

namespace brannock::framework {

class ProcedureComponent;

// A described class. The machine makes one object of each, when it first changes to it.
class Procedure : public Object {
protected:
    ProcedureComponent& Owner() const { return *m_owner; }

    virtual void OnEnter() {}
    virtual void OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
    virtual void OnLeave(bool /*isShutdown*/) {}
    virtual void OnDestroy() {}

private:
    friend class ProcedureComponent;

    Ref<ProcedureComponent> m_owner;
};

class ProcedureComponent : public FrameworkComponent {
public:
    // Null until the end of the first frame.
    const Ref<Procedure>& CurrentProcedure() const { return m_current; }

    // Leaves the current procedure and enters the new one, inside the call.
    void ChangeState(const Type& procedure);
    template <std::derived_from<Procedure> T>
    void ChangeState() {
        ChangeState(TypeOf<T>());
    }

    // Named values that procedures hand on to one another.
    void SetData(const std::string& name, const auto& value) { m_data[name] = ToValue(value); }
    template <class T>
    std::optional<T> GetData(const std::string& name) const {
        const auto found = m_data.find(name);
        return found == m_data.end() ? std::nullopt : std::optional<T>(FromValue<T>(found->second));
    }
    void RemoveData(const std::string& name) { m_data.erase(name); }

    int UpdateOrder() const override { return kFrameworkOrder; }

private:
    friend void DescribeProcedureComponent(TypeRegistry& types);

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    engine::Routine EnterAtEndOfFrame();

    const Type* m_entrance = nullptr;
    OrderedMap<const Type*, Ref<Procedure>> m_procedures;
    Ref<Procedure> m_current;
    std::unordered_map<std::string, Value> m_data;
};

void DescribeProcedureComponent(TypeRegistry& types);

}  // namespace brannock::framework
