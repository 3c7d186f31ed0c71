// The event bus: records delivered by id, to native code and to the scripts alike.
#pragma once

#include <mutex>
#include <unordered_map>

#include "framework/framework_component.h"
#include "framework/reference_pool.h"

namespace brannock::framework {

// Cleared after its delivery, so a handler copies what it keeps.
class GameEventArgs : public PooledRecord {
public:
    virtual int Id() const = 0;
};

// Negative, and the same in every run, so that it meets no id of the scripts.
int EventIdOf(const std::type_info& record);

// A record whose class is its id. `Clear` puts every member back to its initial value.
template <class T>
class TypedEventArgs : public GameEventArgs {
public:
    static int EventId() {
        static const int id = EventIdOf(typeid(T));
        return id;
    }
    int Id() const final { return EventId(); }
    void Clear() override { static_cast<T&>(*this) = T(); }
};

// Takes the sender, which may be null, and the record.
using EventHandler = Delegate<void(const Ref<Object>&, GameEventArgs&)>;

class EventComponent : public FrameworkComponent {
public:
    // A handler that is subscribed to the id already stays subscribed once.
    void Subscribe(int id, const EventHandler& handler);
    void Unsubscribe(int id, const EventHandler& handler);
    bool Check(int id, const EventHandler& handler) const;

    // From any thread. The handlers run in the bus's next update.
    void Fire(const Ref<Object>& sender, const Ref<GameEventArgs>& record);
    // The handlers run inside the call. The error of one is logged, and the others still run.
    void FireNow(const Ref<Object>& sender, const Ref<GameEventArgs>& record);

    int UpdateOrder() const override { return kEventBusOrder; }

private:
    using Queue = std::vector<std::pair<Ref<Object>, Ref<GameEventArgs>>>;

    void Update() override;
    void DropReferences() override;

    std::unordered_map<int, Event<void(const Ref<Object>&, GameEventArgs&)>> m_handlers;
    std::mutex m_queueMutex;
    Queue m_queued, m_delivering;
};

void DescribeEventComponent(TypeRegistry& types);

}  // namespace brannock::framework
