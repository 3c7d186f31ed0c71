/*
 * Formats numbers for display, draws at random, computes points along a path, and arranges or
 * clones scene objects. Fractional numbers are rounded before they are grouped, so the separators
 * are placed among the final digits. Both weighted draws go through one function that uses the
 * game's Random, whereas the generator offered to scripts is a separate object with its own
 * sequence. DescribeUtils registers these helpers together with the time functions.
 */
#include "core/utils/utils.h"

#include <numeric>
#include <random>

#include "base/codec.h"
#include "base/number.h"
#include "base/random.h"
#include "base/reflection/type_registry.h"
#include "core/utils/int2.h"
#include "core/utils/string_utils.h"
#include "core/utils/time_utils.h"
#include "data/player/data_manager.h"
#include "engine/animation/animator.h"
#include "engine/application.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/image.h"

namespace brannock::core {

using engine::SceneObject;
using engine::Transform;

namespace Utils {
namespace {

// A source of chance apart from the game's own.
class RandomGenerator : public Object {
public:
    explicit RandomGenerator(int seed) : m_engine(seed) {}

    // `max` is excluded.
    int Next(int min, int max) {
        if (min > max) Throw(ErrorKind::Argument);
        // The distribution includes both of its bounds, hence `max - 1`. Equal bounds would turn
        // it into an invalid range, so they return `min` directly.
        return min == max ? min : std::uniform_int_distribution(min, max - 1)(m_engine);
    }
    // 53 bits are as many as a double's precision holds.
    double NextDouble() { return std::generate_canonical<double, 53>(m_engine); }

private:
    std::mt19937 m_engine;
};

int GetRandomSeed() {
    int seed = 0;
    std::memcpy(&seed, SecureRandomBytes(sizeof seed).data(), sizeof seed);
    return seed;
}

Ref<RandomGenerator> SharedGenerator() {
    // Created and seeded at the first use; later calls return the same object and continue its
    // sequence.
    static const auto mRandom = MakeRef<RandomGenerator>(GetRandomSeed());
    return mRandom;
}

// Halves go away from zero, as players expect of a number that they read.
std::string Fixed(double number, int decimals) {
    const double scale = std::pow(10, decimals);
    // fmt would send an exact half to the even digit, so std::round comes first: 2.5 gives "3".
    // Adding 0.0 turns a negative zero into a plain one, so that -0.2 without decimals reads "0"
    // and not "-0".
    return fmt::format("{:.{}f}", std::round(number * scale) / scale + 0.0, decimals);
}

std::string WithSeparators(std::string number) {
    const int first = number.starts_with('-');
    const auto point = static_cast<int>(std::min(number.find('.'), number.size()));
    // Goes from right to left, so an inserted comma does not shift the places still to come.
    // "1234567.50" has its point at 7 and gets commas at 4 and 1. `first` skips the minus sign, so
    // "-123" gets none.
    for (int at = point - 3; at > first; at -= 3) number.insert(at, ",");
    return number;
}

std::optional<int> DrawIndex(const std::vector<int>& weights) {
    // Summed in 64 bits, so that a total too large for Random::Range is noticed instead of
    // wrapping.
    const int64_t total = std::reduce(weights.begin(), weights.end(), int64_t{0});
    if (total > std::numeric_limits<int>::max()) Throw(ErrorKind::Overflow);
    int64_t rest = total > 0 ? Random::Range(0, static_cast<int>(total)) : 0;
    for (int index = 0; index < std::ssize(weights); ++index) {
        // Each weight owns a stretch of the range as long as itself. With weights 2, 3 and 5, a
        // draw of 4 goes to 2 and then to -1, which picks index 1. A weight of 0 is never picked,
        // and if all are 0 the loop ends without an index.
        if ((rest -= weights[index]) < 0) return index;
    }
    return std::nullopt;
}

int RandomIdByWeight(const OrderedMap<int, int>& weights) {
    const std::vector<int> ids = weights.Keys();
    // Keys and values must come in the same order, because the index drawn from the one is used in
    // the other. If no index is drawn the last id is returned, while RandomByWeight falls back to
    // index 0; an empty map gives 0.
    return ids.empty() ? 0 : ids[DrawIndex(weights.Values()).value_or(std::ssize(ids) - 1)];
}

Ref<List<Ref<Int2>>> DicToListInt2(const OrderedMap<int, int>& map) {
    const auto pairs = MakeRef<List<Ref<Int2>>>();
    for (const auto& [key, value] : map) pairs->push_back(MakeRef<Int2>(key, value));
    return pairs;
}

void JumpToAnimation(engine::Animator& animator, const std::string& state, float normalizedTime, int layer) {
    animator.Play(state, layer, normalizedTime);
}

void SetRectTransformParent(engine::RectTransform& rect, const Ref<Transform>& parent) {
    rect.SetParent(parent);
    rect.SetAsFirstSibling();
    // Anchors on opposite corners and zero offsets make the rect cover its parent exactly and
    // follow its size.
    rect.SetAnchorMin(Vector2(0));
    rect.SetAnchorMax(Vector2(1));
    rect.SetOffsetMin(Vector2(0));
    rect.SetOffsetMax(Vector2(0));
    rect.SetLocalScale(Vector3(1));
    rect.SetLocalRotation({});
    if (const auto image = rect.GetComponent<engine::Image>()) PluginExtension::SetColorAlpha(*image, 0.9f);
}

}  // namespace

std::string FormatNumber(int64_t number) { return WithSeparators(ToText(number)); }

std::string FormatNumber(float number) {
    // Infinity and NaN have no digits to round or group.
    return std::isfinite(number) ? WithSeparators(Fixed(number, 0)) : ToText(number);
}

std::string FormatMoney(float amount) {
    if (!std::isfinite(amount)) return ToText(amount);
    std::string text = WithSeparators(Fixed(amount, 2));
    // The sign stays in front of the currency: -1234.5 gives "-$1,234.50".
    return text.insert(text.starts_with('-'), "$");
}

std::string FormatSize(float bytes) {
    constexpr float kKilo = 1024, kMega = kKilo * kKilo;
    if (bytes <= 0) return "0K";
    // Without this, a size of a few bytes would round to "0.0K" and look empty. From 102.4 bytes
    // on the division decides, and 1536 gives "1.5K".
    if (bytes < kKilo / 10) return "0.1K";
    return bytes < kMega ? Fixed(bytes / kKilo, 1) + "K" : Fixed(bytes / kMega, 1) + "M";
}

std::string RemoveEmoji(std::string_view text, std::string_view pattern) { return RemoveMatches(text, pattern); }

std::string Validate(std::string_view text) { return RemoveEmoji(text, R"(\p{C})"); }

// The escapes rely on PCRE2_ALT_BSUX in the shared wrapper. Blanks and signs below "0" go as well,
// so "a b!" becomes "ab".
std::string ValidateEx(std::string_view text) { return RemoveEmoji(text, R"([^\u0030-\u1F5F])"); }

int RandomByWeight(const std::vector<int>& weights) { return DrawIndex(weights).value_or(0); }

std::vector<int> GetRandomList(int first, int last) {
    constexpr int64_t kLongestList = 1 << 26;
    // Both ends are included, and 64 bits hold the count even for the whole range of int. If
    // `last` lies more than one below `first`, the maximum with 0 makes the list empty.
    const int64_t count = std::max<int64_t>(int64_t{last} - first + 1, 0);
    // Limits the list to 256 MiB and guarantees that the count fits the int used below.
    if (count > kLongestList) Throw(ErrorKind::Overflow);

    std::vector<int> list(count);
    // std::iota steps once past the last value it writes, which would overflow an int when `last`
    // is the largest one.
    std::iota(list.begin(), list.end(), int64_t{first});
    // Each place swaps with itself or a later one, never with one already settled; this gives
    // every order the same chance if the draws are even.
    for (int at = 0; at < count; ++at) std::swap(list[at], list[Random::Range(at, static_cast<int>(count))]);
    return list;
}

Vector3 GetMiddlePoint(Vector3 begin, Vector3 end, float delta) {
    // The vector is the way turned a quarter to the left. From (0, 0) to (4, 0) with a delta of 1
    // the result is (2, 1); a negative delta bends the path to the other side.
    return (begin + end) / 2.f + Normalized(Vector3(begin.y - end.y, end.x - begin.x, 0)) * delta;
}

Vector3 GetMiddlePointByDir(Vector3 start, Vector3 end, float ratio, float offset, float degrees) {
    // From (0, 0) to (4, 0) with ratio 0.5, offset 1 and 90 degrees, the point (2, 0) moves to (2,
    // -1).
    return Lerp(start, end, ratio) + FromEuler({0, 0, -degrees}) * Normalized(end - start) * offset;
}

void AmendBuildingRotation(Transform& transform) {
    // Angles come back from the rotation slightly off, and a bound belongs to the step below it.
    constexpr float kSlack = 1e-3f;
    Vector3 angles = transform.LocalEulerAngles();
    // Rounds to the nearest quarter: 100 gives 90 and 136 gives 180. Exactly 135 gives 90, as the
    // slack keeps it from tipping over.
    angles.y = std::ceil((angles.y - 45 - kSlack) / 90) * 90;
    transform.SetLocalEulerAngles(angles);
}

void ClearChilds(Transform& parent) {
    // Walks a copy, so that destroying a child cannot disturb the loop. Each object is switched
    // off first and is thus inactive whenever its destruction takes effect.
    for (const Ref<Transform>& child : parent.CopyChildren()) {
        if (!child) continue;
        const Ref<SceneObject> object = child->GetSceneObject();
        object->SetActive(false);
        Destroy(object);
    }
}

Ref<SceneObject> CloneSceneObject(SceneObject& source, const Ref<Transform>& parent) {
    const Vector3 position = source.GetTransform().Position();
    const Ref<SceneObject> copy = Instantiate(source, parent);
    copy->SetActive(true);
    copy->GetTransform().SetLocalScale(Vector3(1));
    // Set after the parent and scale, so the copy ends where the source was when the call began.
    // Its scale becomes 1 and it is active, whatever the source's state.
    copy->GetTransform().SetPosition(position);
    return copy;
}

Ref<engine::Component> CloneComponent(engine::Component& source) {
    return Instantiate(source.GetSceneObject(), source.GetTransform().Parent())->GetComponent(source.GetType());
}

bool IsIphoneX() {
    const float ratio = static_cast<float>(engine::Screen::Height()) / static_cast<float>(engine::Screen::Width());
    // Compares proportions only, so a 2340 by 1080 screen, at about 2.167, passes as well. In
    // landscape the ratio is below 1 and the test fails.
    return std::abs(ratio - 2436.f / 1125) <= 0.01f;
}

}  // namespace Utils

bool Utils::IsChinScreen() { return data::DataManager::Instance().SimulateChinScreen; }

void DescribeUtils(TypeRegistry& types) {
    using Generator = Utils::RandomGenerator;
    // The shorter forms of Next start at 0, and without an argument the largest int itself is
    // excluded.
    types.Class<Generator>("RandomGenerator")
        .Method("Next", [](Generator& self) { return self.Next(0, std::numeric_limits<int>::max()); })
        .Method("Next", [](Generator& self, int max) { return self.Next(0, max); }, {"max"})
        .Method("Next", &Generator::Next, {"min", "max"})
        .Method("NextDouble", &Generator::NextDouble);

    DescribeTimeUtils(types);
    // Entries that share a name differ in their parameters: RandomByWeight returns an index for a
    // list of weights and an id for a map.
    types.Facade("Utils")
        .Static("IsChinScreen", &Utils::IsChinScreen)
        .Static("FormatNumber", Overload<int64_t>(&Utils::FormatNumber), {"number"})
        .Static("FormatNumber", Overload<float>(&Utils::FormatNumber), {"number"})
        .Static("FormatMoney", &Utils::FormatMoney, {"amount"})
        .Static("FormatSize", &Utils::FormatSize, {"bytes"})
        .Static("Validate", &Utils::Validate, {"text"})
        .StaticProperty("Random", &Utils::SharedGenerator)
        .Static("GetRandomSeed", &Utils::GetRandomSeed)
        .Static("RandomByWeight", &Utils::RandomByWeight, {"weights"})
        .Static("RandomByWeight", &Utils::RandomIdByWeight, {"weights"})
        .Static("GetRandomList",
                [](int first, int last) { return MakeRef<List<int>>(Utils::GetRandomList(first, last)); },
                {"first", "last"})
        .Static("GetMiddlePoint", &Utils::GetMiddlePoint, {"begin", "end", "delta"})
        .Static("GetMiddlePointByDir", &Utils::GetMiddlePointByDir, {"start", "end", "ratio", "offset", "degrees"})
        .Static("GetRotatePoint",
                [](Vector3 start, Vector3 end, float ratio, float degrees) {
                    // An offset of 1 puts the result one unit away from the point on the way.
                    return Utils::GetMiddlePointByDir(start, end, ratio, 1, degrees);
                },
                {"start", "end", "ratio", "degrees"})
        .Static("AmendBuildingRotation", &Utils::AmendBuildingRotation, {"transform"})
        .Static("JumpToAnimation", &Utils::JumpToAnimation, {"animator", "state", "normalizedTime", "layer"})
        .Static("ClearChilds", &Utils::ClearChilds, {"parent"})
        .Static("SetRectTransformParent", &Utils::SetRectTransformParent, {"rect", "parent"})
        .Static("CloneSceneObject", &Utils::CloneSceneObject, {"source", "parent"})
        .Static("CloneComponent", &Utils::CloneComponent, {"source"})
        .Static("IsIphoneX", &Utils::IsIphoneX)
        .Static("DicToListInt2", &Utils::DicToListInt2, {"map"})
        // Scripts still call it; nothing reads such an object back.
        .Static("SerializeObjectToPrefs", [](const std::string&, const Value&) {}, {"key", "value"});
}

}  // namespace brannock::core
