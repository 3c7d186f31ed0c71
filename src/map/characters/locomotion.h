// How characters walk and turn. The navigation agent owns the position; these decide the facing and the clip.
#pragma once

#include "engine/nav/agent.h"

namespace brannock::map {

// The motor: it turns a wish to move into a turn, and into the idle, walk or run clip.
class ThirdPersonCharacter : public engine::Behaviour {
public:
    // One frame's step. Both take world directions.
    void Move(Vector3 move);
    void Turn(Vector3 direct);
    void StopMoving();
    void ResetMoving();

    // Degrees a second, at a full turn amount and at none.
    float m_MovingTurnSpeed = 360, m_StationaryTurnSpeed = 180;
    // Scales root motion; the locomotion clips carry none, since the agent moves the character.
    float m_MoveSpeedMultiplier = 1;

private:
    void ApplyExtraTurnRotation();
    void UpdateAnimator();

    // Degrees still to turn in place, and to which side (1 or -1).
    float m_TotalAngle = 0;
    int m_TurnDir = 1;
    // Radians while moving; the angle over 90 while turning in place.
    float m_TurnAmount = 0;
    float m_ForwardAmount = 0;
    // Nothing sets it, and a zero normal leaves the move as it is.
    Vector3 m_GroundNormal{0};
    bool isTurning = false;
    // m_transform, m_mapViewActorComponent: the own transform and map character, found at each use. m_Rigidbody:
    // the agent moves the character, so no rigid body is kept.
};

// Sends a character to a target, and then turns it to a facing. The agent is on only for that time.
class AICharacterControl : public engine::Behaviour {
public:
    void SetTarget(Vector3 position);
    // A zero facing means none.
    void SetTarget(Vector3 position, Vector3 direct);
    void SetTurnTarget(Vector3 direct);
    void StopMoving();
    // Snaps to the facing and runs `moveDone`; nothing while the object is inactive.
    void StopTurning();
    void ResetMoving();
    // False halts it; true walks on to the last target, even if it stood when it was halted.
    void SetActorMovingState(bool state);
    void SetPositionImmediate(Vector3 position);
    void SetDirectImmediate(Vector3 eulerAngles);
    // Plays the default clip.
    void SetCutEmpty();

    bool IsDisLessStopDis() const;
    bool IsOnRightDirection() const;

    Ref<engine::NavMeshAgent> agent;
    Ref<ThirdPersonCharacter> character;
    // Runs once, after the final turn.
    Action moveDone;

private:
    void Awake() override;
    void Update() override;
    // Nothing steps the move once this is off, so whoever waits on it hears that it is over.
    void OnDisable() override { StopTurning(); }
    void DropReferences() override { moveDone = nullptr; }

    // `myTransform` and `m_mapViewActor`: the own transform and map character, found at each use.
    Vector3 m_Position{0}, m_Direct{0}, movingtarget_cache{0};
    bool moving = false, turning = false;
};

// A mover that steers an animator's locomotion parameters.
class MapActorController : public engine::Behaviour {
public:
    // The callback of a move that is replaced runs first.
    void SetDestination(Vector3 target, const Action& arrivedAction);
    void Arrive();
    void Do(float newSpeed);
    void Do(float newSpeed, float direction);

    float speed = 0;

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override { Arrive(); }
    void DropReferences() override { finishedCallBack = nullptr; }

    Action finishedCallBack;
    bool moving = false;
};

// An agent with a finish callback, which also runs when a move is replaced or stopped.
class MapAgent : public engine::Behaviour {
public:
    bool SetDestination(Vector3 target, const Delegate<void(bool)>& onFinish = {});
    bool isStopped() const { return !Agent().IsEnabled() || Agent().isStopped; }
    void SetStopped(bool stopped);
    // In a straight line while there is no path.
    float remainingDistance() const;
    // For its speeds, distances and switches.
    engine::NavMeshAgent& Agent() const;

private:
    void FinishMove() { std::exchange(OnMoveFinish, nullptr).CallIfSet(true); }
    void Update() override;
    void DropReferences() override { OnMoveFinish = nullptr; }

    Delegate<void(bool)> OnMoveFinish;
};

void DescribeLocomotion(TypeRegistry& types);

}  // namespace brannock::map
