// Bezier curves, and the service that flies objects along them for the scripts.
#pragma once

#include <list>
#include <optional>

#include "base/reflection/value.h"
#include "core/services/global_service.h"
#include "engine/animation/curve.h"

namespace brannock::map {

// A segment between two neighbouring control points.
struct Line {
    Line(Vector3 start, Vector3 end) : StartPoint(start), EndPoint(end) {}

    // `t` is clamped to [0, 1].
    Vector3 GetPoint(float t) const;
    bool isMe(Vector3 point) const { return point == StartPoint || point == EndPoint; }

    Vector3 StartPoint, EndPoint;
};

// Removing points is refused, as an error, when fewer than three are left; `RemovePoint` checks only before it
// begins, and may leave a single point.
class Bezier {
public:
    explicit Bezier(std::vector<Vector3> points);

    void CreateLine(std::vector<Vector3> points);
    // `t` is clamped to [0, 1].
    Vector3 GetPoint(float t) const;

    void AddPoint(Vector3 point);
    void AddPointAt(int index, Vector3 point);
    // Of two equal points in a row, only the first goes.
    void RemovePoint(Vector3 point);
    void RemovePointAt(int index);
    void UpdatePoint(int ListIndex, Vector3 point);

private:
    void CheckHasSparePoint() const;
    void RebuildLines();

    // The caller's list, which the one caller here hands over as its own copy.
    std::vector<Vector3> m_Points;
    std::vector<Line> createdLine;
    mutable std::vector<Line> m_scratch;
};

enum class AnimationCurveType { None, Normal };

using OnBezierMoveOverCallBack = Action;

// One flight of an object along a curve.
class MovePath {
public:
    MovePath(Ref<engine::SceneObject> target, std::vector<Vector3> m_points, float during, float delay,
             engine::AnimationCurve SpeedCurve, OnBezierMoveOverCallBack onFinishCallBack);

    // Only for a target that exists.
    void Play();
    // One frame's step. An ended flight has no target.
    void OnUpdate();
    void InitData();
    float Process() const;

    Ref<engine::SceneObject> target;
    std::vector<Vector3> m_points;
    float during = 0;
    bool isPlaying = false;
    float nowTime = 0;
    float delay = 0;
    std::optional<Bezier> bezierCurve;
    OnBezierMoveOverCallBack onFinishCallBack;
    // One without keys is 1.
    engine::AnimationCurve SpeedCurve;
};

class BezierTools : public core::GlobalService<BezierTools> {
public:
    // Both kinds of speed curve mean an even pace, and the move type was never used.
    static void PlayBezier(const Ref<engine::SceneObject>& target, Vector3 startPos, Vector3 endPos, float during,
                           float delay, AnimationCurveType animationCurveType, const Value& moveType,
                           const Action& callback);
    static void PlayBezier(const Ref<engine::SceneObject>& target, Vector3 startPos, Vector3 midPos, Vector3 endPos,
                           float during, float delay, const std::optional<engine::AnimationCurve>& SpeedCurve,
                           const Action& callback);
    // Every form: a flight through the given points. One whose target is destroyed ends without calling back.
    static void Play(const Ref<engine::SceneObject>& target, std::vector<Vector3> points, float during, float delay,
                     engine::AnimationCurve speedCurve, const Action& callback);
    // A developer's look at the task module of older saves.
    static bool LogTest();
    // Five points from start to end, whose middle ones are pushed aside.
    static std::vector<Vector3> GetPoints(Vector3 start, Vector3 end, float ratio, float offset, float angle);

    void Update() override;

private:
    // `movePaths`: the flights under way. Its elements stay in place while a callback starts more.
    std::list<MovePath> m_movePaths;
};

void DescribeBezierTools(TypeRegistry& types);

}  // namespace brannock::map
