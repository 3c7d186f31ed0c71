/*
 * Delivers event records to the handlers subscribed to their id, inside the call or from a queue
 * that the next update empties. Fire touches the queue alone, under its mutex. The handler map has
 * no lock, so the other calls belong on the thread that updates the bus. Both ways of delivery end
 * in FireNow, which gives the record to the reference pool.
 */
#include "framework/event_component.h"

#include "base/codec.h"
#include "base/log.h"
#include "base/reflection/type_registry.h"

namespace brannock::framework {

// Setting the top bit makes the int negative: a checksum of 0x12345678 becomes 0x92345678.
int EventIdOf(const std::type_info& record) { return static_cast<int>(Crc32(record.name()) | 0x8000'0000); }

void EventComponent::Subscribe(int id, const EventHandler& handler) {
    if (!handler) throw Error(ErrorKind::Argument, "The event handler is absent.");
    // Subscribing again, as a relogin or a script's second set-up does, would make every event run it twice.
    if (!Check(id, handler)) m_handlers[id].Add(handler);
}

void EventComponent::Unsubscribe(int id, const EventHandler& handler) {
    if (Check(id, handler)) m_handlers[id].Remove(handler);
}

bool EventComponent::Check(int id, const EventHandler& handler) const {
    const auto found = m_handlers.find(id);
    return found != m_handlers.end() && found->second.Contains(handler);
}

void EventComponent::Fire(const Ref<Object>& sender, const Ref<GameEventArgs>& record) {
    const std::scoped_lock lock(m_queueMutex);
    m_queued.emplace_back(sender, *record);
}

void EventComponent::FireNow(const Ref<Object>& sender, const Ref<GameEventArgs>& record) {
    if (const auto found = m_handlers.find(record->Id()); found != m_handlers.end()) {
        RaiseGuarded(found->second, sender, *record);
    }
    // Reached with no handler subscribed as well. The release clears the record, so a caller must
    // not read it after FireNow.
    ReferencePool::Release(*record);
}

void EventComponent::Update() {
    {
        const std::scoped_lock lock(m_queueMutex);
        // Handlers then run without the mutex, so one of them may call Fire. Its record lands in
        // m_queued and waits for the next update.
        m_delivering.swap(m_queued);
    }
    for (const auto& [sender, record] : m_delivering) FireNow(sender, record);
    m_delivering.clear();
}

void EventComponent::DropReferences() {
    // The mutex guards the queue, not this map. Records still queued are dropped undelivered.
    m_handlers.clear();
    const std::scoped_lock lock(m_queueMutex);
    m_queued.clear();
}

void DescribeEventComponent(TypeRegistry& types) {
    types.CallbackParameters<EventHandler>({"sender", "e"});
    types.Class<GameEventArgs>("GameEventArgs")
        .Property("Id", &GameEventArgs::Id)
        .Method("Clear", [](GameEventArgs& record) { record.Clear(); });
    types.Class<EventComponent, FrameworkComponent>("EventComponent")
        .Method("Subscribe", &EventComponent::Subscribe, {"id", "handler"})
        .Method("Unsubscribe", &EventComponent::Unsubscribe, {"id", "handler"})
        .Method("Check", &EventComponent::Check, {"id", "handler"})
        .Method("Fire", &EventComponent::Fire, {"sender", "record"})
        .Method("FireNow", &EventComponent::FireNow, {"sender", "record"});
}

}  // namespace brannock::framework
