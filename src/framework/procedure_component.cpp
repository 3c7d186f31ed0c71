/*
 * Runs the game's procedures one at a time. The entrance is entered at the end of the frame in
 * which the component starts, and from then on Update drives whichever procedure is current. Entry
 * and updates go through Attempt, which sends errors to Fail, while leaving and destruction are
 * merely guarded.
 */
#include "framework/procedure_component.h"

#include "base/log.h"
#include "base/reflection/type_registry.h"
#include "engine/application.h"
#include "engine/frame.h"

namespace brannock::framework {

void ProcedureComponent::Start() {
    FrameworkComponent::Start();
    if (m_entrance) StartRoutine(EnterAtEndOfFrame());
}

// By then every component of the scene has started.
engine::Routine ProcedureComponent::EnterAtEndOfFrame() {
    co_await engine::WaitForEndOfFrame();
    ChangeState(*m_entrance);
}

void ProcedureComponent::ChangeState(const Type& procedure) {
    // Checked before anything is left, so a wrong type keeps the current procedure running.
    if (!procedure.IsA(TypeOf<Procedure>()))
        throw Error(ErrorKind::Argument, "'" + procedure.name + "' is not a procedure.");
    if (!m_procedures.Contains(&procedure))
        m_procedures.Add(&procedure, procedure.Create().As<Procedure>())->m_owner = this;

    if (m_current) Guarded([&] { m_current->OnLeave(false); });
    m_current = m_procedures.At(&procedure);
    // OnEnter may itself change the state and replace m_current. This reference keeps the entered
    // procedure as the one that Attempt works on.
    const Ref<Procedure> entered = m_current;
    entered->Attempt([&] { entered->OnEnter(); });
}

void ProcedureComponent::Update() {
    if (const Ref<Procedure> current = m_current)
        current->Attempt([&] { current->OnUpdate(engine::Time::Delta(), engine::Time::UnscaledDelta()); });
}

void ProcedureComponent::Fail(Procedure& procedure, const std::exception& error) {
    Log::Exception(error);
    // A late callback of a procedure that has been left changes nothing.
    if (m_current != &procedure) return;
    try {
        // Called directly, since going through Attempt would lead back into Fail if the fallback
        // throws.
        procedure.OnFailure(error);
    } catch (const std::exception& fallbackError) {
        Log::Exception(fallbackError);
        Log::Error("The start cannot go on after '{}' failed.", procedure.GetType().name);
        engine::Application::Quit(2);
    }
}

void ProcedureComponent::OnDestroy() {
    if (const Ref<Procedure> current = std::move(m_current)) Guarded([&] { current->OnLeave(true); });
    // Procedures hold a reference to their owner, so the map is emptied here as well.
    for (const auto& [type, procedure] : std::exchange(m_procedures, {})) Guarded([&] { procedure->OnDestroy(); });
}

void DescribeProcedureComponent(TypeRegistry& types) {
    types.NativeClass<Procedure>("Procedure");
    types.Class<ProcedureComponent, FrameworkComponent>("ProcedureComponent")
        .Field("entrance", &ProcedureComponent::m_entrance);
}

}  // namespace brannock::framework
