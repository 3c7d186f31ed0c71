/*
 * Passes set-up, refresh and tear-down calls to the event entries below the manager, each found by
 * its kind. The entries are collected on first need and kept until `Start` or
 * `DestroyAllActivityType` drops them. What each `Init` answered is kept in a separate map that
 * outlives the collection, and it decides which entries the collective tear-down reaches.
 */
#include "map/view/activity_entries.h"

#include "base/reflection/type_registry.h"

namespace brannock::map {

const DynamicMapManager::Entries& DynamicMapManager::CollectedEntries() {
    if (m_entries) return *m_entries;
    // Made before the search, so a map without entries also counts as collected and is not
    // searched at each call.
    m_entries.emplace();
    for (const Ref<BaseDynamicMap>& entry : GetSceneObject().GetComponentsInChildren<BaseDynamicMap>()) {
        if (entry->activityTypeId == ActivityId::Null)
            Log::Info("ActivityTypeID == Null,请设置ActivityTypeID :" + entry->Name());
        if (const Ref<BaseDynamicMap> earlier = m_entries->ValueOr(entry->activityTypeId))
            Log::Info(" ActivityTypeID 重复  请检查: {} , {}", earlier->Name(), entry->Name());
        // Of two entries with one kind the later one wins; the earlier is logged and can no longer
        // be reached through this manager. An entry of kind `Null` is logged but stored as well.
        m_entries->Set(entry->activityTypeId, entry);
    }
    return *m_entries;
}

Ref<BaseDynamicMap> DynamicMapManager::EntryFor(std::string_view operation, ActivityId kind) {
    const Ref<BaseDynamicMap> entry = CollectedEntries().ValueOr(kind);
    if (!entry) Log::Info(" {} : ActivityID :{} don't Match ", operation, ToText(kind));
    return entry;
}

void DynamicMapManager::InitActivityType(ActivityId kind) {
    if (const auto entry = EntryFor("Init", kind)) m_initResults.Set(kind, entry->Init());
}

void DynamicMapManager::DestroyActivityType(ActivityId kind) {
    if (const auto entry = EntryFor("Destroy", kind)) entry->Destroy();
}

void DynamicMapManager::RefreshActivityType(ActivityId kind) {
    if (const auto entry = EntryFor("Refresh", kind)) entry->Refresh();
}

void DynamicMapManager::InitAllActivityType() {
    for (const ActivityId kind : CollectedEntries().Keys()) InitActivityType(kind);
}

void DynamicMapManager::DestroyAllActivityType() {
    for (const ActivityId kind : CollectedEntries().Keys()) {
        // Passes over entries whose `Init` was not called or answered false; `DestroyActivityType`
        // alone makes no such check.
        if (DynamicMapisInit(kind)) DestroyActivityType(kind);
    }
    // Has to follow the loop: `DynamicMapisInit` collects the entries again whenever there are
    // none.
    m_entries.reset();
}

void DynamicMapManager::RefreshAllActivityType() {
    for (const ActivityId kind : CollectedEntries().Keys()) RefreshActivityType(kind);
}

void DescribeActivityEntries(TypeRegistry& types) {
    types.Enum<ActivityId>("ActivityId", {{"Null", ActivityId::Null}});
    types.NativeClass<BaseDynamicMap, engine::Behaviour>("BaseDynamicMap")
        .Field("_ActivityTypeId", &BaseDynamicMap::activityTypeId);
    types.Class<DynamicMapManager, engine::Behaviour>("DynamicMapManager")
        .Method("InitActivityType", &DynamicMapManager::InitActivityType, {"activityid"})
        .Method("DestroyActivityType", &DynamicMapManager::DestroyActivityType, {"activityid"})
        .Method("RefreshActivityType", &DynamicMapManager::RefreshActivityType, {"activityid"})
        .Method("InitAllActivityType", &DynamicMapManager::InitAllActivityType)
        .Method("DestroyAllActivityType", &DynamicMapManager::DestroyAllActivityType)
        .Method("RefreshAllActivityType", &DynamicMapManager::RefreshAllActivityType)
        .Method("DynamicMapisInit", &DynamicMapManager::DynamicMapisInit, {"activityid"});
}

}  // namespace brannock::map
