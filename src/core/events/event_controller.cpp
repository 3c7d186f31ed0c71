#include "core/events/event_controller.h"

#include <boost/core/demangle.hpp>

#include "base/collections.h"
#include "base/text.h"

namespace brannock::core {

void EventController::Entry::Expect(const std::type_info& offered, const std::string& eventType,
                                    std::string_view mismatchText) const {
    if (offered == *shape) return;
    const std::string names[] = {eventType, boost::core::demangle(shape->name()),
                                 boost::core::demangle(offered.name())};
    throw EventException(FormatComposite(mismatchText, names));
}

void EventController::Cleanup() {
    for (const std::string& eventType : m_theRouter.Keys()) {
        if (!Contains(m_permanentEvents, eventType)) m_theRouter.Remove(eventType);
    }
}

OrderedMap<std::string, std::vector<std::string>> EventController::GetListenerInfo() const {
    OrderedMap<std::string, std::vector<std::string>> info;
    for (const auto& [eventType, entry] : m_theRouter)
        info[eventType].assign(entry.count, boost::core::demangle(entry.shape->name()));
    return info;
}

EventController& EventDispatcher() {
    static EventController controller;
    return controller;
}

}  // namespace brannock::core
