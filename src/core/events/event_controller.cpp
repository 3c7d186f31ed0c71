/*
 * Holds the parts of the event router that do not depend on argument types: checking a call
 * against an event's signature, dropping events, and naming listeners for diagnostics. The
 * header's templates store and call the listeners, and go through `Expect` before they open an
 * entry's typed list. The one controller behind the static operations is made on first use, so an
 * early caller still finds it.
 */
#include "core/events/event_controller.h"

#include <boost/core/demangle.hpp>

#include "base/collections.h"
#include "base/function_name.h"
#include "base/text.h"

namespace brannock::core {
namespace {

// "a::B::C(int) const" is "a::B::C"; the parentheses of "(anonymous namespace)" stay.
std::string WithoutParameters(std::string name) {
    if (name.ends_with(" const")) name.resize(name.size() - 6);
    if (!name.ends_with(')')) return name;
    int depth = 0;
    // Scanning from the end finds the bracket that opens the parameter list itself: in "F(void
    // (*)(int))" the depth runs 1, 2, 1, 2, 1, 0, which leaves "F".
    for (size_t i = name.size(); i-- > 0;) {
        if (name[i] == ')') ++depth;
        if (name[i] == '(' && --depth == 0) return name.substr(0, i);
    }
    return name;
}

}  // namespace

std::string ListenerMethod::Name() const {
    std::string name = FunctionName(code);
    return name.empty() ? boost::core::demangle(type->name()) : WithoutParameters(std::move(name));
}

void EventController::Entry::Expect(const std::type_info& offered, const std::string& eventType,
                                    std::string_view mismatchText) const {
    if (offered == *shape) return;
    // The order is that of the placeholders: {0} the event, {1} the listeners' signature, {2} the
    // caller's.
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
    for (const auto& [eventType, entry] : m_theRouter) {
        std::vector<std::string>& names = info[eventType];
        for (const ListenerMethod& method : entry.methods) names.push_back(method.Name());
    }
    return info;
}

EventController& EventDispatcher::Controller() {
    static EventController m_eventController;
    return m_eventController;
}

}  // namespace brannock::core
