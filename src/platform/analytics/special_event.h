// Translates the game's event and parameter names into those that the outside analytics services expect.
#pragma once

#include "core/config/config_base.h"
#include "platform/datasdk/event_params.h"

namespace brannock::platform {

struct SpecialEvent {
    struct ServiceParams {
        EventParams appsflyer, facebook, firebase;
    };

    // A parameter without a mapping keeps its name, in lower case.
    ServiceParams Log(const EventParams& values) const;
    // For log lines: like JSON, but with nothing escaped.
    static std::string dicLog(const EventParams& params);

    std::string key, description, appsflyerEvent, facebookEvent, firebaseEvent;
};

struct SpecialEventParam {
    std::string key, description, appsflyerParam, facebookParam, firebaseParam;
};

struct SpecialEventConfig : core::ConfigBase<SpecialEventConfig> {
    // The first with that key, or null.
    const SpecialEvent* getEvent(const std::string& key) const;
    const SpecialEventParam* getParams(const std::string& key) const;

    std::vector<SpecialEvent> specialEvents;
    std::vector<SpecialEventParam> specialParams;
};

void DescribeSpecialEvents(TypeRegistry& types);

}  // namespace brannock::platform
