/*
 * Checks tweens driven by curves: the manager that finds curves by id, the component that moves an
 * object along them, and the helper that turns a rotation back at its end. The fixture opens one
 * object with straight curves, so a move ends exactly on its target at scale 1. Frames are stepped
 * by count, which makes the frame in which something ends part of what is checked.
 */
#include "ui/tweens/curve_motion.h"

#include "engine/assets/assets.h"
#include "engine/frame.h"
#include "engine/tween/tween.h"
#include "form_fixture.h"

namespace brannock::ui {
namespace {

using engine::AnimationCurve;

class CurveMotion : public FormTest {
protected:
    void SetUp() override {
        // The last key is at time 1 with value 2, which is what `GetCurve(7)` gives at 1. The list
        // for the UI is empty, so the same id is not found there.
        m_resources.Write("Assets/Brannock/Res/ConditionData/AnimCurveData.asset", R"({"type": "AnimaCurveData",
            "list": [{"ID": 7, "Curve": {"keys": [[0, 0], [1, 2]]}}], "UIlist": []})");
        Open(R"({"name": "Mover", "components": {"BrannockTween": {}}})");
        m_tween = Node("Mover").GetComponent<BrannockTween>();
        m_tween->curveX = m_tween->curveY = m_tween->curveScale = AnimationCurve::Linear(0, 0, 1, 1);
        m_tween->isLocal = true;
        Node("Mover").GetTransform().SetLocalPosition({10, 20, 5});
    }

    Ref<BrannockTween> m_tween;
};

TEST_F(CurveMotion, TheCurveSetsListsAreApart) {
    ASSERT_TRUE(AnimationCurveManager::GetCurve(7));
    EXPECT_EQ(AnimationCurveManager::GetCurve(7)->Evaluate(1), 2);
    EXPECT_FALSE(AnimationCurveManager::GetUICurve(7));
    EXPECT_FALSE(AnimationCurveManager::GetCurve(8));
    EXPECT_EQ(Eval("native.AnimationCurveManager.GetUICurve(7)"), "null");
}

// A spare curve has nowhere to go without a set, and the caller hears so.
TEST_F(CurveMotion, ASpareCurveWithoutASetIsANullReference) {
    const AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
    // With a set loaded this goes through without an error.
    AnimationCurveManager::AddCurveA(curve);
    // An asset of another type stands where the curves were. Unloading everything makes `Init`
    // read this file and not the curves loaded before.
    m_resources.Write("Assets/Brannock/Res/ConditionData/AnimCurveData.asset", R"({"type": "Material"})");
    engine::Assets::UnloadAll();
    AnimationCurveManager::Init();
    ASSERT_FALSE(AnimationCurveManager::GetCurve(7));
    for (const auto add :
         {&AnimationCurveManager::AddCurveA, &AnimationCurveManager::AddCurveB, &AnimationCurveManager::AddCurveC}) {
        EXPECT_EQ(ErrorOf([&] { add(curve); }), ErrorKind::NullReference);
    }
}

TEST_F(CurveMotion, AMoveTakesItsDurationAndEndsOnTheTargetWithItsDepthKept) {
    m_tween->duration = 0.5;
    int calls = 0;
    // At 1/64 s a frame, 0.5 s is 32 frames: still running after 31, done after one more. The
    // target's depth of 99 is ignored and the object's 5 stays.
    m_tween->Play({50, 60, 99}, 100, true, [&] { ++calls; });
    Frames(31);
    EXPECT_TRUE(m_tween->isStart);
    Frames(1);
    EXPECT_FALSE(m_tween->isStart);
    EXPECT_EQ(calls, 1);
    const engine::Transform& transform = Node("Mover").GetTransform();
    EXPECT_EQ(transform.LocalPosition(), Vector3(50, 60, 5));
    EXPECT_EQ(transform.LocalScale(), Vector3(1));
}

// Even in a frame that takes no time, when its time is no number, and its callback is called.
TEST_F(CurveMotion, AMoveOfNoDurationEndsInItsFirstFrame) {
    m_tween->duration = 0;
    m_tween->isLook = true;
    m_tween->look = {1, 0, 0};
    // At scale 0 the frame's time is 0 as well, and 0 divided by a duration of 0 is no number. It
    // must reach neither the position nor the rotation.
    for (const float scale : {1.f, 0.f}) {
        engine::Time::SetScale(scale);
        int calls = 0;
        m_tween->PlayDefault({50, 60, 0}, [&] { ++calls; });
        Frames(1);
        EXPECT_FALSE(m_tween->isStart) << scale;
        EXPECT_EQ(calls, 1) << scale;
        EXPECT_EQ(Node("Mover").GetTransform().LocalPosition(), Vector3(50, 60, 5)) << scale;
        const Quaternion rotation = Node("Mover").GetTransform().Rotation();
        // One component that is no number makes the whole sum none, so a single test covers all
        // four.
        EXPECT_FALSE(std::isnan(rotation.x + rotation.y + rotation.z + rotation.w)) << scale;
    }
    // The scale belongs to the engine's clock, not to this tween, so it is put back.
    engine::Time::SetScale(1);
}

TEST_F(CurveMotion, AMoveStartedByTheCallbackHearsItsOwnEnd) {
    int second = 0;
    // The inner move starts from within the end of the outer one. If the tween cleared its running
    // flag or its callback after making the call, the second move would be lost.
    m_tween->PlayDefault({50, 60, 0}, [&] { m_tween->PlayDefault({0, 0, 0}, [&] { ++second; }); });
    Frames(64);
    EXPECT_TRUE(m_tween->isStart);
    Frames(64);
    EXPECT_FALSE(m_tween->isStart);
    EXPECT_EQ(Node("Mover").GetTransform().LocalPosition(), Vector3(0, 0, 5));
    EXPECT_EQ(second, 1);
}

TEST_F(CurveMotion, KeepingTheRotationTurnsBackToTheAngleOneStepBeforeTheEndAndKeepsTheTilt) {
    engine::Transform& transform = Node("Mover").GetTransform();
    transform.SetLocalEulerAngles({30, 0, 0});
    const Ref<engine::Tween> turn =
        &engine::TweenLocalRotation(transform, {30, 0, 80}, 0.25).SetEase(engine::Ease::Linear);
    std::vector<float> angles;
    turn->OnUpdate([&] { angles.push_back(transform.EulerAngles().z); });
    EXPECT_EQ(PathTweenExtensions::KeepRotaion(turn), turn);
    Frames(20);
    ASSERT_GE(angles.size(), 2u);
    EXPECT_NEAR(angles.back(), 80, 0.01);
    // The last two recorded angles are 80 and 75, and the object is left at 75, one step short of
    // the end.
    EXPECT_NEAR(transform.EulerAngles().z, angles.end()[-2], 0.01);
    EXPECT_NEAR(transform.EulerAngles().x, 30, 0.01);
    EXPECT_THROW(PathTweenExtensions::KeepRotaion(nullptr), Error);
}

}  // namespace
}  // namespace brannock::ui
