// What covers the screen between two views.
#pragma once

#include "core/utils/singleton.h"
#include "engine/animation/skeleton.h"

namespace brannock::core {

// An iris on a camera, which closes, waits and opens again. No touch gets through while it lives.
class BlackScreen : public engine::Behaviour {
public:
    // Lets touches through again.
    void DestroyWidges();

    // Its "_Radius" goes from 1.5, which is open, to 0.
    Ref<engine::Material> ma;
    // Seconds; set them before it starts.
    float fadeTime = 0, waitTime = 0;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override { DestroyWidges(); }
    float GetRadius() const;
    void SetRadius(float radius);

    // The shader's property.
    static constexpr const char* Radius = "_Radius";
    // Of closing, holding black and opening.
    float leftBlackTime = 0, leftLightTime = 0, leftWaitTime = 0;
    // The radius changes by this much a frame, as fast as the first frame would close it in `fadeTime`.
    float speed = 0;
    Ref<engine::SceneObject> maskClickGO;
};

struct TransitionSkeletonData {
    TransitionSkeletonData() = default;
    TransitionSkeletonData(Ref<engine::SkeletonGraphic> skeleton, Ref<engine::Transform> root,
                           Ref<engine::TrackEntry> trackEntry, std::string aniName, Action callback, bool autoHide)
        : m_TrackEntry(std::move(trackEntry)),
          m_Skeleton(std::move(skeleton)),
          m_SkeletonRoot(std::move(root)),
          m_AniName(std::move(aniName)),
          m_Callback(std::move(callback)),
          m_AutoHide(autoHide) {}

    Ref<engine::TrackEntry> m_TrackEntry;
    Ref<engine::SkeletonGraphic> m_Skeleton;
    Ref<engine::Transform> m_SkeletonRoot;
    std::string m_AniName;
    Action m_Callback;
    bool m_AutoHide = false;
};

// Sees skeleton transitions to their end.
class TransitionManager : public MonoSingleton<TransitionManager> {
public:
    // The game has no transition templates, so this starts nothing and gives null.
    Ref<engine::TrackEntry> PlayTransition(const std::string& templateName, const std::string& animationName,
                                           const Action& callback, bool autoHide, const std::string& skinName);
    void SkeletonAniComplete(engine::TrackEntry& entry);
    void HideTransition();
    bool IsFinishPlaying() const { return m_isPlayFinished; }

    OrderedMap<Ref<engine::TrackEntry>, TransitionSkeletonData> SkeletonDataDic;
    // The templates and the skeletons of the transitions, by name, and where they are shown; the game has none.
    OrderedMap<std::string, Ref<engine::Transform>> SkeletonAniTemplateDic;
    Ref<engine::Transform> m_Parent;
    OrderedMap<std::string, Ref<engine::SkeletonData>> skeletonDataAssets;
    Ref<engine::TrackEntry> m_trackingEntity;

private:
    void DropReferences() override {
        SkeletonDataDic.Clear();
        SkeletonAniTemplateDic.Clear();
        skeletonDataAssets.Clear();
        m_Parent = nullptr;
    }

    bool m_isPlayFinished = false;
};

void DescribeTransitions(TypeRegistry& types);

}  // namespace brannock::core
