// The entries to live events that stand on a map.
#pragma once

#include "base/ordered_map.h"
#include "engine/scene/scene_object.h"

namespace brannock::map {

// The kinds are numbered by the scripts and the tables.
enum class ActivityId { Null };

class BaseDynamicMap : public engine::Behaviour {
public:
    // Whether the entry is now set up.
    virtual bool Init() = 0;
    virtual void Destroy() = 0;
    virtual void Refresh() = 0;

    ActivityId activityTypeId = ActivityId::Null;
};

// Knows the active entries below it by their kind. A kind without one is logged.
class DynamicMapManager : public engine::Behaviour {
public:
    void InitActivityType(ActivityId kind);
    void DestroyActivityType(ActivityId kind);
    void RefreshActivityType(ActivityId kind);
    void InitAllActivityType();
    // The entries are then collected anew.
    void DestroyAllActivityType();
    void RefreshAllActivityType();
    // What the entry's last `Init` answered, even if it has been destroyed since.
    bool DynamicMapisInit(ActivityId kind) {
        CollectedEntries();
        return m_initResults.ValueOr(kind);
    }

private:
    using Entries = OrderedMap<ActivityId, Ref<BaseDynamicMap>>;

    void Start() override {
        m_entries.reset();
        CollectedEntries();
    }
    const Entries& CollectedEntries();
    Ref<BaseDynamicMap> EntryFor(std::string_view operation, ActivityId kind);

    // `dic`, collected once `isInit`.
    std::optional<Entries> m_entries;
    // `initDic`.
    OrderedMap<ActivityId, bool> m_initResults;
};

void DescribeActivityEntries(TypeRegistry& types);

}  // namespace brannock::map
