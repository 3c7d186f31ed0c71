/*
 * Rewrites one event's parameters into three sets, one for each outside service. `Log` looks up
 * each name in the shared `SpecialEventConfig` and uses the mapped names. The lookups scan the
 * config's lists from the start, and what they return points into those lists, so nothing is
 * copied or owned by the caller.
 */
#include "platform/analytics/special_event.h"

#include <fmt/format.h>

#include "base/reflection/type_registry.h"
#include "core/utils/debug_util.h"

namespace brannock::platform {
namespace {

// The pointer is into `mappings` and holds only while that vector is neither changed nor
// destroyed.
template <class T>
const T* FindByKey(const std::vector<T>& mappings, const std::string& key) {
    const auto found = std::ranges::find(mappings, key, &T::key);
    return found == mappings.end() ? nullptr : &*found;
}

}  // namespace

// The event's own `key` serves for the log line alone; the result holds parameters, not the
// services' event names.
SpecialEvent::ServiceParams SpecialEvent::Log(const EventParams& values) const {
    core::DebugUtil::Log("log special event:" + key);
    ServiceParams params;
    for (const auto& [name, value] : values) {
        const SpecialEventParam* mapping = SpecialEventConfig::Instance().getParams(name);
        // `Set` lets the later value win when two names end up the same: "Level" and "level", both
        // without a mapping, share one "level" entry.
        params.appsflyer.Set(mapping ? mapping->appsflyerParam : ToLower(name), value);
        params.facebook.Set(mapping ? mapping->facebookParam : ToLower(name), value);
        params.firebase.Set(mapping ? mapping->firebaseParam : ToLower(name), value);
    }
    return params;
}

std::string SpecialEvent::dicLog(const EventParams& params) {
    std::vector<std::string> pairs;
    // A null value prints as empty text, so `{"a":"1","b":""}` does not tell whether "b" was null
    // or empty.
    for (const auto& [name, value] : params) pairs.push_back(fmt::format(R"("{}":"{}")", name, value.value_or("")));
    return "{" + Join(pairs, ",") + "}";
}

const SpecialEvent* SpecialEventConfig::getEvent(const std::string& key) const { return FindByKey(specialEvents, key); }

const SpecialEventParam* SpecialEventConfig::getParams(const std::string& key) const {
    return FindByKey(specialParams, key);
}

// Fields are bound one by one, so a member added to these structs is not described until it gets a
// line here too.
void DescribeSpecialEvents(TypeRegistry& types) {
    types.NativeClass<SpecialEvent>("SpecialEvent")
        .Field("key", &SpecialEvent::key)
        .Field("description", &SpecialEvent::description)
        .Field("appsflyerEvent", &SpecialEvent::appsflyerEvent)
        .Field("facebookEvent", &SpecialEvent::facebookEvent)
        .Field("firebaseEvent", &SpecialEvent::firebaseEvent);
    types.NativeClass<SpecialEventParam>("SpecialEventParam")
        .Field("key", &SpecialEventParam::key)
        .Field("description", &SpecialEventParam::description)
        .Field("appsflyerParam", &SpecialEventParam::appsflyerParam)
        .Field("facebookParam", &SpecialEventParam::facebookParam)
        .Field("firebaseParam", &SpecialEventParam::firebaseParam);
    types.NativeClass<SpecialEventConfig>("SpecialEventConfig")
        .Field("specialEvents", &SpecialEventConfig::specialEvents)
        .Field("specialParams", &SpecialEventConfig::specialParams);
}

}  // namespace brannock::platform
