/*
 * Walks and turns characters over a navigation agent, which supplies the path and the position
 * while this code picks the facing and the clip or animator values. AICharacterControl runs a move
 * in two stages: each frame it hands the agent's desired velocity to ThirdPersonCharacter, and on
 * arrival it turns the character in place, then runs moveDone. MapActorController and MapAgent are
 * separate movers on the same kind of agent, one feeding animator parameters and the other
 * reporting the end of a move. All three empty a stored callback before calling it, so it runs
 * once and may start another move.
 */
#include "map/characters/locomotion.h"

#include "base/number.h"
#include "base/reflection/type_registry.h"
#include "engine/animation/animator.h"
#include "engine/frame.h"
#include "map/characters/animation_controller.h"

namespace brannock::map {
namespace {

using engine::Animator;
using engine::NavMeshAgent;
using engine::Transform;

constexpr float kLocomotionFade = 0.1f;
// The first two are damp times for animator parameters; the third is a divisor that turns a
// direction into an angular speed.
constexpr float m_SpeedDampTime = 0.1f, m_AnguarSpeedDampTime = 0.25f, m_DirectionResponseTime = 0.2f;

// Null both where no AnimatedCharacter sits on the object and where that character has no player
// at the moment.
Ref<AnimationController> PlayerOf(const engine::Component& component) {
    const auto* owner = component.GetSceneObject().FindComponent<AnimatedCharacter>();
    return owner ? owner->AnimationPlayer() : nullptr;
}

Vector3 Level(Vector3 direction) { return {direction.x, 0, direction.z}; }

// On the ground, since characters turn about the vertical only.
float AngleTo(const Transform& transform, Vector3 direction) {
    const Vector3 forward = Level(transform.Forward());
    return glm::degrees(std::atan2(glm::cross(forward, direction).y, glm::dot(forward, direction)));
}

void Yaw(Transform& transform, float degrees) {
    // Multiplied on the right, so the turn is about the character's own up axis.
    transform.SetRotation(transform.Rotation() * FromEuler({0, degrees, 0}));
}

void Face(Transform& transform, Vector3 direction) {
    // A zero direction has no facing to offer, so the rotation stays. Callers rely on this when
    // the agent stands still or no facing was asked for.
    if (Normalized(direction) != Vector3(0)) transform.SetRotation(LookRotation(direction));
}

}  // namespace

void ThirdPersonCharacter::Move(Vector3 move) {
    if (glm::dot(move, move) > 1e-6f) {
        // Longer vectors, such as a velocity, are cut to length 1 and shorter ones keep their
        // length, so the forward amount stays within 1.
        if (glm::length(move) > 1) move = glm::normalize(move);
        // In the character's own space z is ahead and x is to the side. A character that faces the
        // way it moves gets (0, 0, 1): no turn and a full forward amount.
        move = glm::inverse(GetTransform().Rotation()) * move;
        if (m_GroundNormal != Vector3(0))
            move -= m_GroundNormal * glm::dot(move, m_GroundNormal) / glm::dot(m_GroundNormal, m_GroundNormal);
        m_ForwardAmount = move.z;
    } else {
        m_ForwardAmount = 0;
    }
    // An exactly zero move gives atan2(0, 0), which is 0, so a standing character does not turn.
    m_TurnAmount = std::atan2(move.x, move.z);
    isTurning = false;
    ApplyExtraTurnRotation();
    UpdateAnimator();
}

// Turns one frame's share towards the direction, measuring the angle afresh at each call. The clip
// is left alone, so whatever StopMoving started keeps playing during the turn.
void ThirdPersonCharacter::Turn(Vector3 direct) {
    m_ForwardAmount = 0;
    const Vector3 forward = GetTransform().Forward();
    // Rounding can push the dot product of two unit vectors just past 1, where acos yields NaN;
    // hence the clamp.
    m_TotalAngle = glm::degrees(std::acos(Clamp(glm::dot(Normalized(forward), Normalized(direct)), -1, 1)));
    m_TurnAmount = m_TotalAngle / 90;
    m_TurnDir = glm::cross(forward, direct).y > 0 ? 1 : -1;
    isTurning = true;
    ApplyExtraTurnRotation();
}

void ThirdPersonCharacter::ApplyExtraTurnRotation() {
    // The turn amount sets both the speed and the share of it, so turns slow down towards their
    // end. At the default speeds, 45 degrees left in place is an amount of 0.5: the speed is 270,
    // and a frame of 0.02 seconds turns 0.5 * 270 * 0.02 = 2.7 degrees.
    const float turnSpeed = Lerp(m_StationaryTurnSpeed, m_MovingTurnSpeed, std::abs(m_TurnAmount));
    const float step = m_TurnAmount * turnSpeed * engine::Time::Delta();
    // In place, the step is capped by the angle left so that it can't overshoot, and the side
    // comes from m_TurnDir. While moving, the step carries its own sign.
    Yaw(GetTransform(), isTurning ? std::min(std::abs(step), m_TotalAngle) * static_cast<float>(m_TurnDir) : step);
}

void ThirdPersonCharacter::UpdateAnimator() {
    // Any forward motion up to 0.5 is raised to 0.5, so a slow start walks instead of idling: 0.2
    // becomes 0.5 and plays the walk, 0.8 plays the run. A target behind the character gives a
    // negative amount, so it idles while it turns round.
    if (m_ForwardAmount <= 0) {
        m_ForwardAmount = 0;
    } else if (m_ForwardAmount <= 0.5f) {
        m_ForwardAmount = 0.5f;
    }
    PlayerOf(*this)->PlayAnimation(m_ForwardAmount < 0.4f   ? "idleloop"
                                   : m_ForwardAmount > 0.6f ? "runloop"
                                                            : "walkloop",
                                   kLocomotionFade);
}

void ThirdPersonCharacter::StopMoving() {
    if (const auto player = PlayerOf(*this)) player->PlayDefault();
}

void ThirdPersonCharacter::ResetMoving() {
    if (const auto player = PlayerOf(*this)) player->PlayAnimation("walkloop", kLocomotionFade);
}

void AICharacterControl::Awake() {
    if (!agent) agent = GetComponent<NavMeshAgent>();
    // ThirdPersonCharacter does the turning; an agent that also rotated the object would work
    // against it.
    agent->updateRotation = false;
    agent->updatePosition = true;
    // A character sent off before it woke keeps its agent on, or it would never set out.
    agent->SetEnabled(moving);
}

// The facing is the one held now, not the one on arrival, so the character turns back to it at the
// end of the walk.
void AICharacterControl::SetTarget(Vector3 position) { SetTarget(position, GetTransform().Forward()); }

void AICharacterControl::SetTarget(Vector3 position, Vector3 direct) {
    m_Position = position;
    m_Direct = Normalized(direct);
    moving = true;
    // A turn under way belongs to the move before; left on, it would report this one done as it starts.
    turning = false;
    // The agent may not be found yet. Awake then switches it on because moving is set, and the
    // first Update gives it the stored position.
    if (!IsAwake()) return;
    agent->SetEnabled(true);
    agent->SetDestination(position);
}

// Needs no agent, as Update does the turning. Its end goes through StopTurning too, so a moveDone
// still waiting runs then.
void AICharacterControl::SetTurnTarget(Vector3 direct) {
    m_Direct = Normalized(direct);
    turning = true;
}

// Leaves the agent on and moveDone waiting; StopTurning deals with both, so ending a move outright
// takes this call first and then that one.
void AICharacterControl::StopMoving() {
    if (character) character->StopMoving();
    moving = false;
}

void AICharacterControl::StopTurning() {
    if (!GetSceneObject().IsActiveInHierarchy()) return;
    // The facing is used up here, so a second call finds zero and leaves the rotation alone.
    Face(GetTransform(), std::exchange(m_Direct, Vector3(0)));
    turning = false;
    if (!moving && agent) agent->SetEnabled(false);
    // Taken before the call, so that the callback can give the next move a callback of its own.
    std::exchange(moveDone, nullptr).CallIfSet();
}

void AICharacterControl::ResetMoving() {
    character->ResetMoving();
    moving = true;
}

// Only a halt fills the cache, so resuming relies on an earlier one. Resuming also overwrites a
// target set in between.
void AICharacterControl::SetActorMovingState(bool state) {
    agent->SetEnabled(state);
    if (!state) {
        movingtarget_cache = m_Position;
        return StopMoving();
    }
    agent->SetDestination(m_Position = movingtarget_cache);
    ResetMoving();
}

// The agent drives the position while it is on, so it is off during the jump and then goes back to
// whichever state it had.
void AICharacterControl::SetPositionImmediate(Vector3 position) {
    const bool wasEnabled = agent->IsEnabled();
    agent->SetEnabled(false);
    GetTransform().SetPosition(position);
    agent->SetEnabled(wasEnabled);
}

void AICharacterControl::SetDirectImmediate(Vector3 eulerAngles) {
    // Without a stored facing, a turn under way counts as finished and can't undo the angles set
    // here.
    m_Direct = Vector3(0);
    GetTransform().SetEulerAngles(eulerAngles);
}

void AICharacterControl::SetCutEmpty() {
    if (const auto player = PlayerOf(*this)) player->PlayDefault();
}

bool AICharacterControl::IsDisLessStopDis() const {
    // The remaining distance counts only with a finished path on the mesh; before that, a move
    // just begun could pass for an arrival.
    if (!agent->IsEnabled() || agent->PathPending() || !agent->IsOnNavMesh()) return false;
    // A stopping distance of 0.5 counts as reached within 1. With a stopping distance of 0 nothing
    // could be less than it, so 0.001 is the floor.
    return agent->RemainingDistance() < std::max(2 * agent->stoppingDistance, 0.001f);
}

bool AICharacterControl::IsOnRightDirection() const {
    // Zero or purely vertical facings need no turn. Within 5 degrees the turn is done, and
    // StopTurning snaps the rest.
    return Level(m_Direct) == Vector3(0) || std::abs(AngleTo(GetTransform(), m_Direct)) < 5;
}

void AICharacterControl::Update() {
    // The agent forgets its destination while the character is hidden, and has none while there is no mesh.
    if (moving && !agent->HasDestination()) agent->SetDestination(m_Position);
    // Arrival is checked before the step, so the frame that arrives takes no further step and
    // already begins the final turn.
    if (moving && IsDisLessStopDis()) {
        StopMoving();
        turning = true;
    }
    if (moving) character->Move(agent->DesiredVelocity());
    if (turning) IsOnRightDirection() ? StopTurning() : character->Turn(m_Direct);
}

// The agent keeps moving the object: clips here carry no root motion to move it by.
void MapActorController::Start() {
    if (const auto agent = GetComponent<NavMeshAgent>()) agent->updateRotation = false;
}

void MapActorController::SetDestination(Vector3 target, const Action& arrivedAction) {
    // The old callback has to run before the new one is stored, or the new move would be reported
    // as over at once.
    Arrive();
    moving = true;
    GetComponent<NavMeshAgent>()->SetDestination(target);
    finishedCallBack = arrivedAction;
}

void MapActorController::Arrive() { std::exchange(finishedCallBack, nullptr).CallIfSet(); }

void MapActorController::Do(float newSpeed) {
    Animator& animator = *GetComponent<Animator>();
    // From idle the speed applies at once; in other states it eases in.
    animator.SetFloat("Speed", newSpeed, animator.CurrentState(0) == "Locomotion.Idle" ? 0 : m_SpeedDampTime);
}

void MapActorController::Do(float newSpeed, float direction) {
    // A damp time this long practically holds a parameter at its value, which keeps Direction
    // steady through a turn or a transition.
    constexpr float kFrozen = 1e6f;
    Do(newSpeed);
    Animator& animator = *GetComponent<Animator>();
    const std::string state = animator.CurrentState(0);
    const bool isBetween = animator.IsInTransition(0);
    const bool isTurning = state == "Locomotion.TurnOnSpot" || state == "Locomotion.PlantNTurnLeft" ||
                           state == "Locomotion.PlantNTurnRight";
    // A direction of 90 gives an angular speed of 450.
    animator.SetFloat("AngularSpeed", direction / m_DirectionResponseTime,
                      isBetween || state == "Locomotion.WalkRun" ? m_AnguarSpeedDampTime : 0);
    animator.SetFloat("Direction", direction, isBetween || isTurning ? kFrozen : 0);
}

void MapActorController::Update() {
    if (!moving) return;
    const auto agent = GetComponent<NavMeshAgent>();
    const auto animator = GetComponent<Animator>();
    if (!agent || !animator || agent->PathPending()) return;
    if (agent->RemainingDistance() > agent->stoppingDistance) {
        // Levelled, so a corner above or below doesn't tilt the character.
        Face(GetTransform(), Level(agent->SteeringTarget() - GetTransform().Position()));
        return Do(speed);
    }
    Do(0);
    // Do(0) may ease the speed down over several frames, so moving stays set until it reaches
    // practically zero. The callback doesn't wait for that. It runs after the flag is cleared, so
    // a move it starts is not switched off again.
    if (animator->GetFloat("Speed") < std::numeric_limits<float>::min()) moving = false;
    Arrive();
}

NavMeshAgent& MapAgent::Agent() const { return *GetComponent<NavMeshAgent>(); }

bool MapAgent::SetDestination(Vector3 target, const Delegate<void(bool)>& onFinish) {
    // Ends the move before while its callback is still stored; after that the agent must be on to
    // take a destination.
    FinishMove();
    SetStopped(false);
    OnMoveFinish = onFinish;
    return Agent().SetDestination(target);
}

void MapAgent::SetStopped(bool stopped) {
    Agent().isStopped = stopped;
    Agent().SetEnabled(!stopped);
    // Last, so that a callback which sets a new destination finds nothing after it to stop the
    // agent again.
    if (stopped) FinishMove();
}

float MapAgent::remainingDistance() const {
    NavMeshAgent& agent = Agent();
    return agent.IsEnabled() && !agent.PathPending() ? agent.RemainingDistance()
                                                     : glm::distance(GetTransform().Position(), agent.Destination());
}

void MapAgent::Update() {
    NavMeshAgent& agent = Agent();
    if (!agent.IsEnabled()) return;
    // Being near is not enough: the agent must also stand still, so one that is still braking
    // isn't cut short.
    if (!agent.PathPending() && remainingDistance() <= agent.stoppingDistance && agent.velocity == Vector3(0))
        return SetStopped(true);
    // Turns towards the wanted direction only below full speed, as when setting off or slowing; at
    // full speed the facing is left alone here.
    if (agent.speed > glm::length(agent.velocity)) Face(GetTransform(), Level(agent.DesiredVelocity()));
}

namespace {

// A field of the navigation agent, which scripts reach through the agent's behaviour.
template <auto field>
auto AgentField(MapAgent& self) {
    return self.Agent().*field;
}
// Member access on an lvalue yields a reference type, so the reference is stripped to take the
// value by copy.
template <auto field>
void SetAgentField(MapAgent& self,
                   std::remove_reference_t<decltype(std::declval<engine::NavMeshAgent&>().*field)> value) {
    self.Agent().*field = value;
}

}  // namespace

void DescribeLocomotion(TypeRegistry& types) {
    types.NativeClass<ThirdPersonCharacter, engine::Behaviour>("ThirdPersonCharacter")
        .Field("m_MovingTurnSpeed", &ThirdPersonCharacter::m_MovingTurnSpeed)
        .Field("m_StationaryTurnSpeed", &ThirdPersonCharacter::m_StationaryTurnSpeed)
        .Field("m_MoveSpeedMultiplier", &ThirdPersonCharacter::m_MoveSpeedMultiplier);
    types.NativeClass<AICharacterControl, engine::Behaviour>("AICharacterControl")
        .Field("agent", &AICharacterControl::agent)
        .Field("character", &AICharacterControl::character);
    types.NativeClass<MapActorController, engine::Behaviour>("MapActorController")
        .Field("speed", &MapActorController::speed);
    using Agent = MapAgent;
    using Nav = engine::NavMeshAgent;
    // Writing isStopped goes through SetStopped, so a script that sets it to true also ends the
    // move and runs its callback.
    types.NativeClass<MapAgent, engine::Behaviour>("MapAgent")
        .Property("isStopped", &Agent::isStopped, &Agent::SetStopped)
        .Property("remainingDistance", &Agent::remainingDistance)
        .Property("pathPending", [](Agent& self) { return self.Agent().PathPending(); })
        .Property("stoppingDistance", &AgentField<&Nav::stoppingDistance>, &SetAgentField<&Nav::stoppingDistance>)
        .Property("velocity", &AgentField<&Nav::velocity>, &SetAgentField<&Nav::velocity>)
        .Property("speed", &AgentField<&Nav::speed>, &SetAgentField<&Nav::speed>)
        .Property("desiredVelocity", [](Agent& self) { return self.Agent().DesiredVelocity(); })
        .Property("destination", [](Agent& self) { return self.Agent().Destination(); })
        .Property("updateRotation", &AgentField<&Nav::updateRotation>, &SetAgentField<&Nav::updateRotation>)
        .Property("updatePosition", &AgentField<&Nav::updatePosition>, &SetAgentField<&Nav::updatePosition>);
}

}  // namespace brannock::map
