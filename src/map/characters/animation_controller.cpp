#include "map/characters/animation_controller.h"

#include "base/reflection/type_registry.h"
#include "core/resources/resource_extensions.h"
#include "engine/animation/animator.h"
#include "tables/language.h"

namespace brannock::map {
namespace {

using engine::AnimationClip;

// The character folders of the roles that have one of their own; "13" and "65" share role "2"'s.
constexpr std::pair<std::string_view, std::string_view> kRoleFolders[] = {
    {"1", "Heroine"},   {"2", "Tobias"},       {"3", "Marlow"},      {"4", "Odette"},   {"10", "Fenwick"},
    {"20", "Rosalind"}, {"25", "Bartholomew"}, {"26", "Clementine"}, {"42", "Augustin"}};

}  // namespace

std::string SceneActorAnimationClipParser::GetActorName(std::string& actorID, const std::string& universalActorName) {
    if (actorID == "13" || actorID == "65") actorID = "2";
    for (const auto& [role, folder] : kRoleFolders) {
        if (role == actorID) return std::string(folder);
    }
    const tables::ConfLanguage::Record row = tables::ConfLanguage::Get(universalActorName);
    return row ? row->EN : "";
}

SceneActorAnimationClipParser::SceneActorAnimationClipParser(std::string actorId, std::string actorName,
                                                             std::string_view actorModelId) {
    if (actorName.starts_with("name_")) actorName = GetActorName(actorId, actorName);
    if (actorName.empty()) Log::Error(" 找不到ActorName! ");
    const size_t mark = actorModelId.find('_');
    if (actorModelId.starts_with("46") && mark != actorModelId.npos) actorName += actorModelId.substr(mark + 1);
    m_actorName = actorName;
    m_actorAnimationRelativePath = "Actions/" + actorId + "s/" + actorName;
    m_actorAnimationRootPath = "Assets/Brannock/Res/OrchelMap/" + m_actorAnimationRelativePath;
}

Ref<AnimationClip> SceneActorAnimationClipParser::GetAnimationClip(const std::string& animationName) {
    const std::string path = m_actorAnimationRootPath + "/Animation/" + animationName + ".anim";
    // The load raises for a file that the resources do not hold, and such a clip is simply missing.
    const auto clip = engine::Assets::Locate(path) ? core::ResourceExtensions::LoadAnimationClip(path) : nullptr;
    if (!clip) Log::Error("找不到角色：{}，动作:{}，完整路径为：{}", m_actorName, animationName, path);
    return clip;
}

void AnimationController::InitAnimationController(engine::SceneObject& animatorSceneObject) {
    // Without an animator there is no mixer, and nothing plays.
    if (const Ref<engine::Animator> animator = animatorSceneObject.GetComponent<engine::Animator>()) {
        // A character that walks out of sight keeps its place in its clips, and their ends are still reported.
        animator->cullingMode = engine::AnimatorCullingMode::AlwaysAnimate;
        m_mixerComponent = animatorSceneObject.GetOrAddComponent<engine::ClipMixer>();
    } else {
        Log::Error(animatorSceneObject.Name() + " 找不到Animator组件");
    }
    m_defaultAnimationClip = AnimationClipParser->LoadDefaultAnimationClip();
    if (!m_defaultAnimationClip) return;
    if (!m_actorCacheAnimationDict.Contains(m_defaultAnimationClip->Name()))
        m_actorCacheAnimationDict.Add(m_defaultAnimationClip->Name(), m_defaultAnimationClip);
    PlayAnimation(m_defaultAnimationClip, 0.01f);
}

void AnimationController::PlayAnimation(const std::string& animationName, float fadeTime,
                                        const FinishListener& OnPlayFinishEvent) {
    if (!AnimationClipParser)
        return Log::Error("IAnimationParser未实例化，需要通过PlayerAnimation(AnimationClip ) 播放");
    Ref<AnimationClip> clip = m_actorCacheAnimationDict.ValueOr(animationName);
    if (!clip) clip = AnimationClipParser->GetAnimationClip(animationName);
    if (!clip)
        return Log::Error(" PlayerAnimation(AnimationClip) 播放动画,animationClip == null, animationName == " +
                          animationName);
    m_actorCacheAnimationDict.Set(animationName, clip);
    // Also when the clip cannot play yet: the listener then waits for the next play, which lets it go.
    PlayAnimation(clip, fadeTime, nullptr);
    OnAnimationPlayFinishEvent.Add(OnPlayFinishEvent);
}

void AnimationController::PlayAnimation(const Ref<AnimationClip>& clip, float fadeTime,
                                        const FinishListener& OnPlayFinishEvent) {
    if (!clip || !m_mixerComponent) return;
    OnAnimationPlayFinishEvent.Clear();
    const Ref<AnimationClip> current = CurrentClip();
    // Whoever put a state without a clip on the mixer keeps the mixer.
    if (m_mixerComponent->CurrentState() && !current) return;
    if (!current || !current->isLooping || current->Name() != clip->Name())
        m_mixerComponent->Play(clip, fadeTime, {this, &AnimationController::OnAnimationPlayEndCallback});
    OnAnimationPlayFinishEvent.Add(OnPlayFinishEvent);
}

void AnimationController::PlayDefault() { PlayAnimation(m_defaultAnimationClip, 0.1f); }

Ref<AnimationClip> AnimationController::CurrentClip() const {
    return m_mixerComponent && m_mixerComponent->CurrentState() ? m_mixerComponent->CurrentState()->Clip() : nullptr;
}

void AnimationController::SetCurrentAnimationToEnd() {
    const Ref<engine::ClipState>& current = m_mixerComponent->CurrentState();
    current->SetTime(current->Length());
}

// The listeners are taken first, so that one of them can play the next clip with a listener of its own.
void AnimationController::OnAnimationPlayEndCallback() {
    const Ref<engine::ClipState> ended = m_endedState = m_mixerComponent->CurrentState();
    std::exchange(OnAnimationPlayFinishEvent, {})(ended->Clip()->Name());
    m_endedState = nullptr;
    AnimationClipParser->DisposeAnimationClipOnFinish(m_mixerComponent->CurrentState());
}

bool AnimationController::IsEndedStatePlaying() const {
    return m_endedState && m_mixerComponent && m_mixerComponent->CurrentState() == m_endedState;
}

void AnimationController::Destroy() {
    if (m_mixerComponent) m_mixerComponent->Stop();
    for (const auto& [name, clip] : m_actorCacheAnimationDict) core::ResourceExtensions::UnloadResource(clip);
}

void SceneActorAnimationPlayer::PlayAnimation(const std::string& animationName, float fadeTime,
                                              const FinishListener& OnPlayFinishEvent) {
    AnimationController::PlayAnimation(animationName, fadeTime, OnPlayFinishEvent);
    // A closure of this player rather than a delegate holding it: the player owns the event, and a delegate that held
    // it would keep a character whose clip had not ended alive for ever.
    OnAnimationPlayFinishEvent.Add([this](const std::string& name) { OnAnimationPlayFinishInternal(name); });
}

// It was taken from the listeners with the others when the clip ended.
void SceneActorAnimationPlayer::OnAnimationPlayFinishInternal(const std::string& /*name*/) {
    if (IsEndedStatePlaying() && !CurrentClip()->isLooping) PlayDefault();
}

void AnimatorActive::Awake() {
    animator = GetComponent<engine::Animator>();
    animator ? animator->SetEnabled(false) : Log::Error("'{}' has no animator to switch.", Name());
}

void AnimatorActive::OnEnable() {
    if (!animator) return;
    animator->SetEnabled(true);
    if (const std::string state = animator->CurrentState(0); !state.empty()) animator->Play(state, 0, 0);
}

void AnimatorActive::OnDisable() {
    if (animator) animator->SetEnabled(false);
}

void DescribeAnimationControllers(TypeRegistry& types) {
    types.NativeClass<AnimationControllerBehaviour, engine::Behaviour>("AnimationControllerBehaviour");
    types.NativeClass<AnimatorActive, engine::Behaviour>("AnimatorActive");
}

}  // namespace brannock::map
