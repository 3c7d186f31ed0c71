// Bezier curves, and the service that flies objects along them for the scripts.
#pragma once

#include <list>

#include "core/services/global_service.h"
#include "engine/animation/curve.h"

namespace brannock::map {

// The segments between neighbouring points (`Line`, `createdLine`) are not kept: a point is found by reducing the
// points themselves. Removing points is refused, as an error, when fewer than three are left; `RemovePoint` checks only
// before it begins, and may leave a single point.
class Bezier {
public:
    explicit Bezier(std::vector<Vector3> points);

    // `t` is clamped to [0, 1].
    Vector3 GetPoint(float t) const;

    void AddPoint(Vector3 point) { m_Points.push_back(point); }
    void AddPointAt(int index, Vector3 point);
    // Of two equal points in a row, only the first goes.
    void RemovePoint(Vector3 point);
    void RemovePointAt(int index);
    void UpdatePoint(int index, Vector3 point);

private:
    void CheckHasSparePoint() const;

    std::vector<Vector3> m_Points;
    mutable std::vector<Vector3> m_scratch;
};

enum class AnimationCurveType { None, Normal };

class BezierTools : public core::GlobalService<BezierTools> {
public:
    // The speed curve scales time by progress; one without keys is 1. A flight whose target is destroyed ends
    // without calling back.
    static void PlayBezier(const Ref<engine::SceneObject>& target, Bezier curve, float during, float delay,
                           engine::AnimationCurve speedCurve, const Action& callback);
    // Five points from start to end, whose middle ones are pushed aside.
    static std::vector<Vector3> GetPoints(Vector3 start, Vector3 end, float ratio, float offset, float angle);

    void Update() override;

private:
    struct MovePath {
        // Ends the flight by dropping the target. `isPlaying` is whether it still has one.
        void Step(float seconds);
        void InitData();
        float Process() const;

        Ref<engine::SceneObject> target;
        Bezier curve;
        float during, delay;
        engine::AnimationCurve speedCurve;
        Action onFinishCallBack;
        float nowTime = 0;
    };

    // `movePaths`: the flights under way. Its elements stay in place while a callback starts more.
    std::list<MovePath> m_movePaths;
};

void DescribeBezierTools(TypeRegistry& types);

}  // namespace brannock::map
