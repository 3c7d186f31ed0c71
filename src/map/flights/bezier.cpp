#include "map/flights/bezier.h"

#include "base/log.h"
#include "base/number.h"
#include "base/reflection/type_registry.h"
#include "core/utils/utils.h"
#include "data/storage/storage_component.h"
#include "engine/frame.h"

namespace brannock::map {
namespace {

// Flights stop just short of the end.
constexpr float kArrival = 0.99f;

}  // namespace

void BezierTools::PlayBezier(const Ref<engine::SceneObject>& target, Vector3 startPos, Vector3 endPos, float during,
                             float delay, AnimationCurveType, const Value& /*moveType*/, const Action& callback) {
    Play(target, GetPoints(startPos, endPos, 0.3f, 1.5f, 240), during, delay, {}, callback);
}

void BezierTools::PlayBezier(const Ref<engine::SceneObject>& target, Vector3 startPos, Vector3 midPos, Vector3 endPos,
                             float during, float delay, const std::optional<engine::AnimationCurve>& SpeedCurve,
                             const Action& callback) {
    Play(target, {startPos, midPos, endPos}, during, delay, SpeedCurve.value_or(engine::AnimationCurve()), callback);
}

bool BezierTools::LogTest() {
    const auto list = [](const data::StorageDictionary<int, int>& tasks) {
        std::string text;
        for (const auto& [id, value] : tasks.Entries()) text += fmt::format("{}   {}  |  ", id, value);
        return text;
    };
    const auto& tasks = data::Saved<data::StorageTaskInfo>();
    const std::string progress = list(tasks.data_TaskProgress()), states = list(tasks.data_TaskState());
    Log::Info("存档检测:   进度   {}  状态:   {}", progress, states);
    return !progress.empty() || !states.empty();
}

Vector3 Line::GetPoint(float t) const { return Lerp(StartPoint, EndPoint, Clamp01(t)); }

Bezier::Bezier(std::vector<Vector3> points) {
    if (points.size() < 2) throw Error(ErrorKind::Argument, "实例化贝塞尔曲线至少需要2个点");
    CreateLine(std::move(points));
}

void Bezier::CreateLine(std::vector<Vector3> points) {
    m_Points = std::move(points);
    RebuildLines();
}

void Bezier::RebuildLines() {
    createdLine.clear();
    for (size_t i = 1; i < m_Points.size(); ++i) createdLine.emplace_back(m_Points[i - 1], m_Points[i]);
}

Vector3 Bezier::GetPoint(float t) const {
    // Removals may leave a single point, and so no segment to stand on.
    if (createdLine.empty())
        throw Error(ErrorKind::InvalidOperation, fmt::format("Program Error : Current Line Count is:   {}", 0));
    t = Clamp01(t);
    m_scratch = createdLine;
    for (size_t count = m_scratch.size() - 1; count > 0; --count) {
        for (size_t i = 0; i < count; ++i) m_scratch[i] = Line(m_scratch[i].GetPoint(t), m_scratch[i + 1].GetPoint(t));
    }
    return m_scratch.front().GetPoint(t);
}

void Bezier::AddPoint(Vector3 point) {
    m_Points.push_back(point);
    RebuildLines();
}

void Bezier::AddPointAt(int index, Vector3 point) {
    if (index < 0 || index >= std::ssize(m_Points)) throw Error(ErrorKind::IndexOutOfRange, "索引超出范围");
    m_Points.insert(m_Points.begin() + index, point);
    RebuildLines();
}

void Bezier::CheckHasSparePoint() const {
    if (m_Points.size() < 3) throw Error(ErrorKind::InvalidOperation, "当前曲线锚点数量已经最低，不能移除锚点");
}

void Bezier::RemovePoint(Vector3 point) {
    CheckHasSparePoint();
    // The scan goes on at the next index, so an equal point right after a removed one stays.
    for (int i = 0; i < std::ssize(m_Points); ++i) {
        if (m_Points[i] != point) continue;
        m_Points.erase(m_Points.begin() + i);
        RebuildLines();
    }
}

void Bezier::RemovePointAt(int index) {
    CheckHasSparePoint();
    m_Points.erase(m_Points.begin() + CheckIndex(index, m_Points.size()));
    RebuildLines();
}

void Bezier::UpdatePoint(int ListIndex, Vector3 point) {
    if (ListIndex < 0) throw Error(ErrorKind::IndexOutOfRange, "坐标索引参数错误（取值必须大于0）");
    if (ListIndex >= std::ssize(m_Points))
        throw Error(ErrorKind::IndexOutOfRange, "坐标索引参数错误（取值必须x小于曲线顶点的个数）");
    m_Points[ListIndex] = point;
    RebuildLines();
}

void BezierTools::Play(const Ref<engine::SceneObject>& target, std::vector<Vector3> points, float during, float delay,
                       engine::AnimationCurve speedCurve, const Action& callback) {
    Instance()
        .m_movePaths.emplace_back(target, std::move(points), during, delay, std::move(speedCurve), callback)
        .Play();
}

std::vector<Vector3> BezierTools::GetPoints(Vector3 start, Vector3 end, float ratio, float offset, float angle) {
    const auto between = [&](Vector3 from, Vector3 to) {
        return core::Utils::GetMiddlePointByDir(from, to, ratio, offset, angle);
    };
    const Vector3 middle = between(end, start);
    return {start, between(middle, start), middle, between(end, middle), end};
}

void BezierTools::Update() {
    // One that a callback starts waits for the next frame, so that flights of no time that start one another cannot
    // hold the frame up. A flight that has ended or lost its target goes, and with it the callback, which a destroyed
    // target would otherwise keep for the rest of the process.
    auto path = m_movePaths.begin();
    for (size_t count = m_movePaths.size(); count > 0; --count) {
        path->OnUpdate();
        path = path->target ? std::next(path) : m_movePaths.erase(path);
    }
}

MovePath::MovePath(Ref<engine::SceneObject> target, std::vector<Vector3> m_points, float during, float delay,
                   engine::AnimationCurve SpeedCurve, OnBezierMoveOverCallBack onFinishCallBack)
    : target(std::move(target)),
      m_points(std::move(m_points)),
      during(during),
      delay(delay),
      onFinishCallBack(std::move(onFinishCallBack)),
      SpeedCurve(std::move(SpeedCurve)) {}

void MovePath::Play() {
    if (!target) return;
    bezierCurve.emplace(m_points);
    isPlaying = true;
}

// No time, or less, lands at once: the share would be no number or never grow.
float MovePath::Process() const { return during > 0 ? Clamp01(nowTime / during) : 1; }

void MovePath::OnUpdate() {
    if (!isPlaying || !target || !bezierCurve) return;
    const float seconds = engine::Time::Delta();
    if (delay > 0) return void(delay -= seconds);

    const bool hasArrived = Process() >= kArrival;
    if (!hasArrived) nowTime += seconds * (SpeedCurve.Keys().empty() ? 1 : SpeedCurve.Evaluate(Process()));
    // A flight of no time is put at its end, not left where it began.
    if (!hasArrived || during <= 0) target->GetTransform().SetPosition(bezierCurve->GetPoint(Process()));
    if (!hasArrived) return;
    // Reset before the callback, so that one that fails is not called again at every frame.
    const Action callback = std::exchange(onFinishCallBack, nullptr);
    InitData();
    callback.CallIfSet();
}

// The flight is let go once it has ended.
void MovePath::InitData() {
    isPlaying = false;
    target = nullptr;
    bezierCurve.reset();
    nowTime = 0;
    m_points.clear();
    onFinishCallBack = nullptr;
    during = delay = 0;
}

void DescribeBezierTools(TypeRegistry& types) {
    types.Enum<AnimationCurveType>("AnimationCurveType",
                                   {{"None", AnimationCurveType::None}, {"Normal", AnimationCurveType::Normal}});
    types.Class<BezierTools>("BezierTools")
        .Static("PlayBezier",
                Overload<const Ref<engine::SceneObject>&, Vector3, Vector3, float, float, AnimationCurveType,
                         const Value&, const Action&>(&BezierTools::PlayBezier),
                {"target", "startPos", "endPos", "during", "delay", "animationCurveType", "moveType", "callback"})
        .Static("PlayBezier",
                Overload<const Ref<engine::SceneObject>&, Vector3, Vector3, Vector3, float, float,
                         const std::optional<engine::AnimationCurve>&, const Action&>(&BezierTools::PlayBezier),
                {"target", "startPos", "midPos", "endPos", "during", "delay", "SpeedCurve", "callback"})
        .Static("LogTest", &BezierTools::LogTest);
}

}  // namespace brannock::map
