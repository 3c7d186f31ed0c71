/*
 * Steps tweens through set numbers of frames and checks the values and callbacks that come out.
 * Callbacks write into locals of the test, so a tween that could outlast its test has to be killed
 * first. Where tweens look at each other, their starting order decides what they see.
 */
#include "engine/tween/tween.h"

#include "base/reflection/convert.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

namespace brannock::engine {
namespace {

using testing::ElementsAre;
using TweenTest = EngineTest;

TEST_F(TweenTest, CodesNameTheirCurves) {
    const struct {
        int code;
        const char* name;
        // The curve's value at t = 0.25. Codes 0 and 99 share 1 - 0.75 * 0.75 = 0.4375, so an
        // unknown code eases like Unset.
        float atQuarter;
    } cases[] = {{0, "Unset", 0.4375f},    {1, "Linear", 0.25f},        {7, "InOutQuad", 0.125f},
                 {26, "InBack", -0.0641f}, {24, "OutElastic", 0.9116f}, {30, "OutBounce", 0.4727f},
                 {32, "Flash", 0.75f},     {99, "99", 0.4375f}};
    for (const auto& [code, name, atQuarter] : cases) {
        EXPECT_EQ(ToText(static_cast<Ease>(code)), name);
        EXPECT_NEAR(Evaluate(static_cast<Ease>(code), 0.25f), atQuarter, 1e-3) << name;
    }
}

TEST_F(TweenTest, WaitsOutItsDelayLoopsAndEndsExactly) {
    std::vector<float> values;
    TweenValue(0.f, 8.f, 1, [&](float value) { values.push_back(value); })
        .SetEase(Ease::Linear)
        .SetDelay(0.75f)
        .SetLoops(2, LoopType::Yoyo)
        .OnStart([&] { values.push_back(-1); })
        .OnComplete([&] { values.push_back(-2); });
    // The first step falls within the delay. The next two reach 0.25 and 0.75 of the way up, the
    // two after them 0.75 and 0.25 on the way back, and the sixth overshoots but lands on exactly
    // 0.
    Frames(8, 0.5);
    EXPECT_THAT(values, ElementsAre(-1, 2, 6, 6, 2, 0, -2));
}

TEST_F(TweenTest, SaysWhetherTheStepUnderWayHasYetToEndIt) {
    Ref<Tween> ending;
    std::vector<bool> before, after;
    // They hear this test's locals, so they end with it.
    Tween& first = Tween::Start(1, {}).OnUpdate([&] { before.push_back(ending->EndsInThisStep()); });
    // Started between the other two, it is stepped after first and before last. Its delay and its
    // duration take one step each, with the paused step between them, so it ends in the third.
    ending = &Tween::Start(kStep, {}).SetDelay(kStep);
    Tween& last = Tween::Start(1, {}).OnUpdate([&] { after.push_back(ending->EndsInThisStep()); });
    Frames(1);
    ending->Pause();
    Frames(1);
    ending->Play();
    EXPECT_FALSE(ending->EndsInThisStep());  // The next step would end it, but none is under way.
    Frames(1);
    EXPECT_THAT(before, ElementsAre(false, false, true));
    EXPECT_THAT(after, ElementsAre(false, false, false));
    first.Kill();
    last.Kill();
}

TEST_F(TweenTest, CompletesOnlyWhenAskedAndNeverOnADestroyedTarget) {
    int completed = 0;
    const auto start = [&](float duration) -> Transform& {
        Transform& transform = SceneObject::Create("Mover")->GetTransform();
        TweenLocalPosition(transform, {0.1f, 0, 0}, duration).OnComplete([&] { ++completed; });
        return transform;
    };
    KillTweens(start(1));
    DestroyImmediate(start(0).GetSceneObject());
    Seconds(2);
    EXPECT_EQ(completed, 0);

    Transform& finished = start(1);
    KillTweens(finished, true);
    // The first call jumped to the end value and completed the tween; this one finds nothing left
    // to complete.
    KillTweens(finished, true);
    EXPECT_EQ(finished.LocalPosition().x, 0.1f);
    start(0);
    EXPECT_EQ(completed, 1);
    Frames();
    EXPECT_EQ(completed, 2);
}

}  // namespace
}  // namespace brannock::engine
