// The procedure machine: the game is always in one procedure, which decides on the next.
#pragma once

#include <unordered_map>

#include "base/reflection/convert.h"
#include "framework/framework_component.h"

namespace brannock::framework {

class ProcedureComponent;

// A described class. The machine makes one object of each, when it first changes to it.
//
// A step that fails never holds the game where it is: the machine logs the error with its stack and lets the
// procedure take its fallback, which is to go on the way it would go without the answer it was after.
class Procedure : public Object {
protected:
    ProcedureComponent& Owner() const { return *m_owner; }

    virtual void OnEnter() {}
    virtual void OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
    virtual void OnLeave(bool /*isShutdown*/) {}
    virtual void OnDestroy() {}
    // After the entry, an update or a guarded callback of this procedure has failed, and the error has been logged.
    virtual void OnFailure(const std::exception& /*error*/) {}

    // Runs a callback that the procedure waits on (a load, a reply) the way the machine runs its steps. False when
    // it failed, by then handed to `OnFailure`.
    bool Attempt(auto&& callback);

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

    // Logs the error of a procedure's step, and has the procedure take its fallback. A fallback that fails as well
    // ends the game with status 2 rather than leave it where nothing moves on.
    void Fail(Procedure& procedure, const std::exception& error);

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

bool Procedure::Attempt(auto&& callback) {
    try {
        callback();
        return true;
    } catch (const std::exception& error) {
        Owner().Fail(*this, error);
        return false;
    }
}

void DescribeProcedureComponent(TypeRegistry& types);

}  // namespace brannock::framework
