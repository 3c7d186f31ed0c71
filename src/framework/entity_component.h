// Entities: pooled instances of templates, each shown under an id and driven by a logic.
#pragma once

#include <unordered_map>

#include "base/ordered_map.h"
#include "engine/scene/scene_object.h"
#include "framework/event_component.h"

namespace brannock::framework {

// A described class. One that the template carries is adopted, with the fields that the template set.
class EntityLogic : public engine::Behaviour {
public:
    // Of the current or the last show.
    int Id() const { return m_id; }
    bool IsShown() const { return m_isShown; }

protected:
    // Before the instance's first show under this logic.
    virtual void OnInit(const Ref<Object>& /*userData*/) {}
    // Instances are destroyed with their pool, and entities are never attached to one another: nothing here calls
    // these five.
    virtual void OnRecycle() {}
    virtual void OnShow(const Ref<Object>& /*userData*/) { GetSceneObject().SetActive(true); }
    // Every hide is asked for by a caller, never by the component's shutdown.
    virtual void OnHide(bool /*isShutdown*/, const Ref<Object>& /*userData*/) { GetSceneObject().SetActive(false); }
    virtual void OnAttached(const Ref<EntityLogic>& /*childEntity*/, const Ref<engine::Transform>& /*parentTransform*/,
                            const Ref<Object>& /*userData*/) {}
    virtual void OnDetached(const Ref<EntityLogic>& /*childEntity*/, const Ref<Object>& /*userData*/) {}
    virtual void OnAttachTo(const Ref<EntityLogic>& /*parentEntity*/, const Ref<engine::Transform>& /*parentTransform*/,
                            const Ref<Object>& /*userData*/) {}
    virtual void OnDetachFrom(const Ref<EntityLogic>& /*parentEntity*/, const Ref<Object>& /*userData*/) {}
    virtual void OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}

private:
    friend class EntityComponent;

    int m_id = 0;
    bool m_isShown = false, m_isInitialized = false;
};

struct ShowEntitySuccessEventArgs : TypedEventArgs<ShowEntitySuccessEventArgs> {
    int EntityId = 0;
};
struct ShowEntityFailureEventArgs : TypedEventArgs<ShowEntityFailureEventArgs> {
    int EntityId = 0;
};

// An unknown group is an error everywhere. Logics may show and hide entities, themselves included, at any time.
class EntityComponent : public FrameworkComponent {
public:
    // Inside the call when the group has an idle instance of the asset, and otherwise once that is loaded. The outcome
    // is queued on the event bus. An id that is in use is an error.
    void ShowEntity(int id, const Type& logic, const std::string& assetName, const std::string& groupName,
                    const Ref<Object>& userData);
    // One that is still loading goes to the pool when it arrives. Any other id is an error.
    void HideEntity(int id);

    // Null unless it is shown.
    Ref<EntityLogic> GetEntity(int id) const { return m_shown.ValueOr(id).logic; }
    bool IsLoadingEntity(int id) const { return m_loading.contains(id); }
    // In the order of showing.
    std::vector<int> GetEntityIds(const std::string& groupName) const;
    void ReleaseAllUnused(const std::string& groupName);

    int UpdateOrder() const override { return kFrameworkOrder; }

private:
    friend void DescribeEntityComponent(TypeRegistry& types);

    using Pool = std::vector<Ref<engine::SceneObject>>;
    struct Group {
        Ref<engine::Transform> root;
        std::unordered_map<std::string, Pool> idleByAsset;
    };
    struct Entity {
        Ref<EntityLogic> logic;
        const Group* group = nullptr;
        Pool* pool = nullptr;
    };
    struct Request {
        int id;
        const Type* logic;
        Entity place;
        Ref<Object> userData;
    };

    void Load(const std::string& assetName, const Request& request);
    void Show(engine::SceneObject& instance, const Request& request);
    template <class Record>
    void Report(int id);
    void Awake() override;
    void Update() override;
    void DropReferences() override;

    std::vector<std::string> m_groupNames;
    OrderedMap<std::string, Group> m_groups;
    OrderedMap<int, Entity> m_shown;
    // The number of the load that each id waits for, so that an id can be hidden and used again meanwhile.
    std::unordered_map<int, uint64_t> m_loading;
    uint64_t m_loadCount = 0;
    std::vector<std::pair<int, Ref<EntityLogic>>> m_updating;
};

void DescribeEntityComponent(TypeRegistry& types);

}  // namespace brannock::framework
