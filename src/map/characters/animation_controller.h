// Plays a character's clips by name.
#pragma once

#include "engine/animation/clip_players.h"

namespace brannock::engine {
class Animator;
}

namespace brannock::map {

// Where a controller's clips come from. Each load gives null for a clip that is missing.
class IAnimationClipParser : public Object {
public:
    virtual Ref<engine::AnimationClip> LoadDefaultAnimationClip() = 0;
    virtual Ref<engine::AnimationClip> GetAnimationClip(const std::string& animationName) = 0;
    // Told of each clip that ends; whether it let the clip go.
    virtual bool DisposeAnimationClipOnFinish(const Ref<engine::ClipState>& /*state*/) { return false; }
};

// The clips in the folder of a role.
class SceneActorAnimationClipParser : public IAnimationClipParser {
public:
    // A name that starts with "name_" is a language key.
    SceneActorAnimationClipParser(std::string actorId, std::string actorName, std::string_view actorModelId);

    Ref<engine::AnimationClip> LoadDefaultAnimationClip() override { return GetAnimationClip("idleloop"); }
    Ref<engine::AnimationClip> GetAnimationClip(const std::string& animationName) override;
    const std::string& RootPath() const { return m_actorAnimationRootPath; }

private:
    // The folder name of a role; three roles are the same person, and so may change the id.
    static std::string GetActorName(std::string& actorID, const std::string& universalActorName);

    std::string m_actorName, m_actorAnimationRelativePath, m_actorAnimationRootPath;
};

class AnimationController : public Object {
public:
    // Takes the name of the clip that ended.
    using FinishListener = Delegate<void(const std::string&)>;

    // The object is bound by `InitAnimationController`.
    AnimationController(engine::SceneObject& /*animatorSceneObject*/, Ref<IAnimationClipParser> animationClipParser)
        : AnimationClipParser(std::move(animationClipParser)) {}

    // Binds it to an object that has an animator, and starts the default clip.
    void InitAnimationController(engine::SceneObject& animatorSceneObject);
    // Each drops the listeners of the clip before. A looping clip that is playing goes on.
    virtual void PlayAnimation(const std::string& animationName, float fadeTime,
                               const FinishListener& OnPlayFinishEvent = {});
    void PlayAnimation(const Ref<engine::AnimationClip>& clip, float fadeTime,
                       const FinishListener& OnPlayFinishEvent = {});
    void PlayDefault();
    void SetCurrentAnimationToEnd();
    virtual void Destroy();

    // Null when nothing plays.
    Ref<engine::AnimationClip> CurrentClip() const;

    // `m_animationClipParser`, which is given at construction.
    Ref<IAnimationClipParser> AnimationClipParser;
    Event<void(const std::string&)> OnAnimationPlayFinishEvent;

protected:
    // The state whose end the listeners are hearing of; a listener that started another clip has replaced it.
    bool IsEndedStatePlaying() const;

private:
    void OnAnimationPlayEndCallback();

    Ref<engine::ClipState> m_endedState;
    // `m_animatorSceneObject` is not kept: the mixer on it is all that is driven.
    Ref<engine::ClipMixer> m_mixerComponent;
    Ref<engine::AnimationClip> m_defaultAnimationClip;
    OrderedMap<std::string, Ref<engine::AnimationClip>> m_actorCacheAnimationDict;
};

// Goes back to the default clip after one played by name that does not loop.
class SceneActorAnimationPlayer : public AnimationController {
public:
    using AnimationController::AnimationController;
    using AnimationController::PlayAnimation;

    void PlayAnimation(const std::string& animationName, float fadeTime,
                       const FinishListener& OnPlayFinishEvent = {}) override;

private:
    void OnAnimationPlayFinishInternal(const std::string& name);
};

// The behaviour that owns a character's player. The others on its object find the player through this.
class AnimatedCharacter {
public:
    // Null until the character is initialised.
    virtual Ref<AnimationController> AnimationPlayer() const = 0;

protected:
    ~AnimatedCharacter() = default;
};

class AnimationControllerBehaviour : public engine::Behaviour, public AnimatedCharacter {
public:
    Ref<AnimationController> AnimationPlayer() const override { return m_animationController; }

    Ref<AnimationController> m_animationController;

private:
    void DropReferences() override { m_animationController = nullptr; }
};

// Switches the animator beside it with itself, and restarts its state each time. It starts switched off.
class AnimatorActive : public engine::Behaviour {
private:
    void Awake() override;
    void Start() override { SetEnabled(false); }
    void OnEnable() override;
    void OnDisable() override;

    Ref<engine::Animator> animator;
};

void DescribeAnimationControllers(TypeRegistry& types);

}  // namespace brannock::map
