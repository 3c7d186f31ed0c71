#include "core/utils/utils.h"

#include <deque>

#include "core/utils/device_helper.h"
#include "core/utils/math_helper.h"
#include "core/utils/string_utils.h"
#include "core/utils/time_utils.h"
#include "core/utils/tween_data.h"
#include "engine/render/camera.h"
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
    // Weights whose sum leaves the integers, and a list too long to hold, are refused rather than drawn wrongly.
    EXPECT_EQ(ErrorOf([] { Utils::RandomByWeight({INT_MAX, INT_MAX}); }), ErrorKind::Overflow);
    EXPECT_EQ(ErrorOf([] { Utils::GetRandomList(INT_MIN, INT_MAX); }), ErrorKind::Overflow);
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

TEST(ListExtensions, AnEqualItemGoesBehindTheLastOrBeforeTheFirstOrWhereTheSearchMeetsIt) {
    using Item = std::pair<int, char>;
    const auto byNumber = [](const Item& a, const Item& b) { return a.first < b.first; };
    const struct {
        std::vector<Item> list;
        Item item;
        std::vector<Item> expected;
    } cases[] = {
        {{}, {1, 'n'}, {{1, 'n'}}},
        {{{1, 'a'}, {2, 'a'}, {4, 'a'}, {5, 'a'}}, {3, 'n'}, {{1, 'a'}, {2, 'a'}, {3, 'n'}, {4, 'a'}, {5, 'a'}}},
        {{{1, 'a'}, {2, 'a'}}, {0, 'n'}, {{0, 'n'}, {1, 'a'}, {2, 'a'}}},
        {{{1, 'a'}, {2, 'a'}}, {9, 'n'}, {{1, 'a'}, {2, 'a'}, {9, 'n'}}},
        {{{1, 'a'}, {2, 'a'}}, {2, 'n'}, {{1, 'a'}, {2, 'a'}, {2, 'n'}}},
        {{{1, 'a'}, {1, 'b'}, {2, 'a'}}, {1, 'n'}, {{1, 'n'}, {1, 'a'}, {1, 'b'}, {2, 'a'}}},
        // The search meets the middle one of the three equals first.
        {{{0, 'a'}, {3, 'a'}, {3, 'b'}, {3, 'c'}, {9, 'a'}},
         {3, 'n'},
         {{0, 'a'}, {3, 'a'}, {3, 'n'}, {3, 'b'}, {3, 'c'}, {9, 'a'}}},
    };
    for (auto [list, item, expected] : cases) {
        std::deque<Item> other(list.begin(), list.end());
        ListExtensions::InsertSorted(list, item, byNumber);
        EXPECT_EQ(list, expected) << item.first;
        // Without a halving search of its own, an item goes behind every equal element.
        ListExtensions::InsertSorted(other, item, byNumber);
        EXPECT_TRUE(std::ranges::is_sorted(other, byNumber)) << item.first;
        EXPECT_EQ(std::ranges::count(other, item), 1);
    }
    std::deque<Item> equals{{0, 'a'}, {3, 'a'}, {3, 'b'}, {9, 'a'}};
    ListExtensions::InsertSorted(equals, Item{3, 'n'}, byNumber);
    EXPECT_EQ(equals[3], (Item{3, 'n'}));
    std::array<int, 2> fixed{1, 2};
    EXPECT_EQ(ErrorOf([&] { ListExtensions::InsertSorted(fixed, 9); }), ErrorKind::NotSupported);
    EXPECT_EQ(ErrorOf([&] { ListExtensions::InsertSorted(std::span(fixed), 0); }), ErrorKind::NotSupported);
}

TEST(Utils, ArrayHelpersTreatAMissingArrayAsAnEmptyOne) {
    const std::vector<int> numbers{4, 7, 9};
    const auto isOdd = [](const int& number) { return number % 2 == 1; };
    EXPECT_THAT(Utils::ArrayAdd<int>({}, 5), ElementsAre(5));
    EXPECT_THAT(Utils::ArrayAdd<int>(numbers, 5), ElementsAre(4, 7, 9, 5));
    EXPECT_EQ(Utils::ArrayFind<int>(numbers, isOdd), 7);
    EXPECT_EQ(Utils::ArrayFind<int>({}, isOdd), 0);
    EXPECT_EQ(Utils::ArrayFindIndex<int>(numbers, isOdd), 1);
    EXPECT_EQ(Utils::ArrayFindIndex<int>(numbers, [](const int& number) { return number > 9; }), -1);
    EXPECT_EQ(Utils::ArrayToString<int>(numbers), "4,7,9");
    EXPECT_EQ(Utils::ArrayToString<int>({}), "");
    const std::vector<std::optional<std::string>> texts{"a", std::nullopt, "c"};
    EXPECT_EQ(Utils::ArrayToString<std::optional<std::string>>(texts), "a,,c");
}

using SceneUtils = EngineTest;

TEST_F(SceneUtils, NameSearchesAndLayersGoDepthFirstFromTheStart) {
    const auto root = SceneObject::Create("Lamp");
    const auto shade = SceneObject::Create("Shade"), bulb = SceneObject::Create("Lamp"),
               cord = SceneObject::Create("Cord");
    shade->GetTransform().SetParent(root->GetTransform());
    bulb->GetTransform().SetParent(shade->GetTransform());
    cord->GetTransform().SetParent(root->GetTransform());
    bulb->SetActive(false);
    EXPECT_TRUE(SceneObjectUtil::GetSceneObjectByName(*root, "Lamp") == root);
    EXPECT_TRUE(SceneObjectUtil::GetSceneObjectByNameSub(shade->GetTransform(), "Lamp") == bulb);
    EXPECT_TRUE(SceneObjectUtil::GetSceneObjectByNameSub(cord->GetTransform(), "Shade").IsNull());

    SceneObjectUtil::SetLayerSub(shade->GetTransform(), 5, true);
    EXPECT_EQ(bulb->Layer(), 5);
    EXPECT_EQ(root->Layer(), 0);
    SceneObjectUtil::SetLayer(*root, 7);
    for (const auto& object : {root, shade, bulb, cord}) EXPECT_EQ(object->Layer(), 7);
    SceneObjectUtil::impSceneObjectlayer(*cord, 2, true);
    EXPECT_EQ(cord->Layer(), 2);
    EXPECT_EQ(bulb->Layer(), 7);
}

TEST_F(SceneUtils, AComponentIsFoundByItsKindOrItsClassNameElseAdded) {
    const auto object = SceneObject::Create("Eye");
    const Ref<engine::Camera> camera = Utils::GetComponent<engine::Camera>(*object);
    EXPECT_TRUE(camera);
    EXPECT_TRUE(Utils::GetComponent<engine::Camera>(*object) == camera);
    EXPECT_TRUE(Utils::GetComponent<engine::Behaviour>(*object, "Camera") == camera);
    EXPECT_EQ(object->GetComponents<engine::Camera>().size(), 1);
    // A class that is not of the kind, or no class at all: a new component of the kind.
    const Ref<engine::Camera> added = Utils::GetComponent<engine::Camera>(*object, "Image");
    EXPECT_FALSE(added == camera);
    EXPECT_FALSE(Utils::GetComponent<engine::Camera>(*object, "NoSuchClass") == added);
    EXPECT_EQ(object->GetComponents<engine::Camera>().size(), 3);
    EXPECT_EQ(Utils::DeserializeObjectFromPrefs<int>("key"), std::nullopt);
}

TEST_F(SceneUtils, LookAt2DTurnsAboutZTowardsAPointOrATransform) {
    engine::Transform& arrow = SceneObject::Create("Arrow")->GetTransform();
    engine::Transform& target = SceneObject::Create("Target")->GetTransform();
    arrow.SetPosition({1, 1, 0});
    target.SetPosition({1, 5, 9});
    SceneObjectUtil::LookAt2D(arrow, target, 0);
    EXPECT_NEAR(DeltaAngle(arrow.EulerAngles().z, 0), 0, 0.01);
    SceneObjectUtil::LookAt2D(arrow, Vector3(4, 1, 0), 0);
    EXPECT_NEAR(DeltaAngle(arrow.EulerAngles().z, -90), 0, 0.01);
    SceneObjectUtil::LookAt2D(arrow, target, 30);
    EXPECT_NEAR(DeltaAngle(arrow.EulerAngles().z, 30), 0, 0.01);
}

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
                       {},
                       7};
        move.targetTrs->SetPosition({100, 50, 3});
        // A move of no duration must not pass through a position of 0 / 0.
        while (!move.StepTween(0.25f)) {
            ++taken;
            EXPECT_FALSE(std::isnan(move.tweenTrs->Position().x));
        }
        EXPECT_EQ(taken, steps);
        EXPECT_EQ(reported, 7);
        EXPECT_EQ(move.tweenTrs->Position(), Vector3(100, 50, 3));
    }
}

}  // namespace
}  // namespace brannock::core
