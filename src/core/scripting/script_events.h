// Script events, by which native code starts work in the scripts, and the asset loads that answer with events.
#pragma once

#include "base/text.h"
#include "core/scripting/script_event_ids.h"
#include "framework/event_component.h"

namespace brannock::core {

class TSEventArgs : public framework::GameEventArgs {
public:
    static constexpr int TS_MESSAGE_START_ID = 60000;

    // Null, with an error line, for an id below the first.
    static Ref<TSEventArgs> Create(int eventID, OptionalText eventContent);

    int Id() const override { return m_eventID; }
    const OptionalText& MessageContent() const { return m_notifyContent; }
    void Clear() override { *this = {}; }

private:
    OptionalText m_notifyContent = "";
    int m_eventID = -1;
};

// From any thread: queues a script event on the bus. An id below the first fires nothing.
void FireScriptEvent(int eventID, OptionalText content = "", const Ref<Object>& sender = nullptr);

void DescribeScriptEvents(TypeRegistry& types);

}  // namespace brannock::core
