// A pooled event record that carries one of an SDK's answers, under an id that its creator chooses.
#pragma once

#include "framework/event_component.h"

namespace brannock::platform {

template <class T>
struct DataEventArgs : framework::GameEventArgs {
    static Ref<DataEventArgs> Create(T data, int eventId) {
        const auto record = framework::ReferencePool::Acquire<DataEventArgs>();
        record->Data = std::move(data);
        record->EventID = eventId;
        return record;
    }

    int Id() const override { return EventID; }
    void Clear() override { Data = {}; }

    T Data;
    int EventID = 0;
};

}  // namespace brannock::platform
