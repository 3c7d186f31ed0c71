#include "core/utils/utils.h"

#include "core/utils/device_helper.h"
#include "core/utils/math_helper.h"
#include "core/utils/string_utils.h"
#include "core/utils/time_utils.h"
#include "core/utils/tween_data.h"
#include "support/engine_test.h"

namespace brannock::core {
namespace {

using engine::SceneObject;
using testing::ElementsAre;

TEST(Utils, WritesNumbersForPlayers) {
    const std::pair<std::string, const char*> cases[] = {{Utils::FormatNumber(int64_t{-123456}), "-123,456"},
                                                         {Utils::FormatNumber(1234.5f), "1,235"},
                                                         {Utils::FormatNumber(-0.2f), "0"},
                                                         {Utils::FormatMoney(-1234.5f), "-$1,234.50"},
                                                         {Utils::FormatSize(0), "0K"},
                                                         {Utils::FormatSize(50), "0.1K"},
                                                         {Utils::FormatSize(2048), "2.0K"},
                                                         {Utils::FormatSize(3145728), "3.0M"}};
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST(Utils, ATimeUnitKeepsWhatNoLargerOneShows) {
    const std::tuple<const char*, int, const char*> cases[] = {{"%h:%mm", 90061, "25:01"},
                                                               {"%dd %hh:%mm:%ss", 90061, "01 01:01:01"},
                                                               {"%m", 125, "2"},
                                                               {"%m:%s.%ms", 125, "2:5.0"},
                                                               {"%ms", 3'000'000, "3000000000"}};
    for (const auto& [pattern, seconds, text] : cases) EXPECT_EQ(Utils::GetTimeString(pattern, seconds), text);
}

TEST(Utils, DatesFollowTheLocalZone) {
    setenv("TZ", "UTC-8", 1);
    tzset();
    DeviceClock::Step(0);
    DeviceClock::SetUnixSeconds(86400 + 3600);
    EXPECT_EQ(Utils::GetTomorrowTimestamp(), 86400 + 16 * 3600 - 1);
    EXPECT_EQ(Utils::GetTimeStampDateString(5 * 3600e3, "ddd MMM d, yy 'at' h:mm tt"), "Thu Jan 1, 70 at 1:00 PM");

    const DateTime expected({2026, 12, 31, 8, 30});
    for (const char* text : {"2026-12-31 08:30:00", "2026/12/31 8:30", "12/31/2026 08:30", "2026-12-31T08:30:00"}) {
        EXPECT_EQ(Utils::ConvertTime(text, {}), expected) << text;
    }
    for (const char* text : {"", "2026-02-30", "2026-12-31 soon"})
        EXPECT_EQ(Utils::ConvertTime(text, expected), expected);
}

TEST(DeviceHelper, NamesTheLocalZoneAsTheStandardTimeInEnglish) {
    setenv("TZ", "Europe/Berlin", 1);
    EXPECT_EQ(DeviceHelper::GetTimezone(), "Central European Standard Time");
}

TEST(Utils, DrawsOnlyWhatHasWeight) {
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Utils::RandomByWeight({0, 0, 5, 0}), 2);
    EXPECT_EQ(Utils::RandomByWeight({0, 0}), 0);
    EXPECT_THAT(Utils::GetRandomList(3, 6), testing::UnorderedElementsAre(3, 4, 5, 6));
    EXPECT_THAT(Utils::GetRandomList(INT_MAX, INT_MAX), ElementsAre(INT_MAX));
    EXPECT_TRUE(Utils::GetRandomList(5, 4).empty());
}

TEST(StringUtils, TestsAndCutsTexts) {
    using namespace StringUtils;
    EXPECT_EQ(Utils::Validate("a\t你\U0001F600b\u200B"), "a你b");
    EXPECT_EQ(TrimFull("\u3000\uFEFFa b\u200B "), "a b");
    EXPECT_EQ(GetBetween("]a[b]c]", "[", "]"), "b");
    EXPECT_EQ(GetBetween("]a[b", "[", "]"), std::nullopt);
    EXPECT_EQ(GetAfter("a.b.", "."), "");
    EXPECT_THAT(*SplitByNewLine("a\r\n\nb\rc"), ElementsAre("a", "b", "c"));
    EXPECT_TRUE(StartsWithFast("Ass", "Assets/") && EndsWithFast("txt", ".txt"));
    EXPECT_TRUE(IsValidString("a b") && !IsValidString("a#"));
    EXPECT_TRUE(IsEnginshOrChineseStr("a1你") && !IsEnginshOrChineseStr("é"));

    std::string link;
    EXPECT_TRUE(IsUrlValid("见 HTTP://127.0.0.1/a b", link));
    EXPECT_EQ(link, "HTTP://127.0.0.1/a");

    const std::tuple<const char*, const char*, float> ratios[] = {
        {"Hello", "hello", 100}, {"abc", "", 100}, {"abcd", "abed", 75}, {"你好", "你们好吗", 50}};
    for (const auto& [a, b, ratio] : ratios) EXPECT_EQ(GetSimilarityRatio(a, b), ratio) << a;
}

TEST(MathHelper, RangesThatEndTogetherDoNotStallTheWalk) {
    const std::vector<RangeData> first{{0, 5}, {7, 9}}, second{{3, 5}, {6, 8}, {10, 11}};
    EXPECT_EQ(MathHelper::GetIntersections(first, second), (std::vector<RangeData>{{3, 5}, {7, 8}}));
}

using SceneUtils = EngineTest;

TEST_F(SceneUtils, YawSnapsToTheQuarterTurnBelowABound) {
    engine::Transform& transform = SceneObject::Create("House")->GetTransform();
    for (const auto& [yaw, snapped] : {std::pair(45, 0), {-30, 0}, {135, 90}, {136, 180}, {315, 270}}) {
        transform.SetLocalEulerAngles({0, yaw, 0});
        Utils::AmendBuildingRotation(transform);
        EXPECT_NEAR(DeltaAngle(transform.LocalEulerAngles().y, snapped), 0, 0.01) << yaw;
    }
}

TEST_F(SceneUtils, AMoveWaitsThenEndsOnItsTarget) {
    for (const auto& [duration, steps] : {std::pair(0.f, 2), {0.5f, 5}}) {
        int reported = 0, taken = 1;
        TweenData move{SceneObject::CreateRect("Coin")->GetRectTransform(),
                       SceneObject::CreateRect("Purse")->GetRectTransform(),
                       duration,
                       0.5f,
                       [&](int id) { reported = id; },
                       7};
        move.targetTrs->SetPosition({100, 50, 3});
        while (!move.StepTween(0.25f)) ++taken;
        EXPECT_EQ(taken, steps);
        EXPECT_EQ(reported, 7);
        EXPECT_EQ(move.tweenTrs->Position(), Vector3(100, 50, 3));
    }
}

}  // namespace
}  // namespace brannock::core
