/*
 * Registers a handful of small C++ types with the type registry and checks, through an embedded
 * script engine, how values, calls, callbacks, errors and object lifetimes pass between the two
 * sides. The fixture describes the types first and then loads the native module, whose names the
 * script snippets use. Most tests compare the printed results of such snippets, while global
 * counters show when native objects are released. The last tests check the generated declarations
 * and, at compile time, the number of parameter names in a registration.
 */
#include "base/reflection/kept_by_scripts.h"
#include "base/reflection/type_registry.h"
#include "script/api_listing.h"
#include "script/environment.h"
#include "support/checks.h"

namespace brannock {
namespace {

using testing::HasSubstr;

// The gap in the numbers shows that the value of an entry crosses to scripts and not its position.
enum class Wood { Oak, Ash = 4 };

// Registered with angle as a property and secret as a plain field. Scripts can neither read nor
// set the latter, so a hinge built from a script object keeps 7 there.
struct Hinge {
    float angle = 0;
    int secret = 7;
};

// Its lines are the script's own from the first reading.
struct Page : Object {
    Value::Items Lines() const { return {Value::Real(1), Value::Real(2)}; }
};

// Counts the living doors, gates included, since their construction and destruction run through
// Door.
int g_doors = 0;

struct Door : Object {
    explicit Door(int initial = 1) : width(initial) { ++g_doors; }
    ~Door() override { --g_doors; }
    void Destroy() { MarkDestroyed(); }

    int width;
    Ref<List<int>> marks = MakeRef<List<int>>();
    // Null until a script assigns it, unlike the two lists, which start out empty.
    Ref<Dictionary<std::string, int>> keys;
    Ref<List<Ref<Page>>> pages = MakeRef<List<Ref<Page>>>();
    Event<void(int)> knocked;
};

struct Gate : Door {};

// The first is the number alive now and the second the highest number alive at once, which is not
// reset.
int g_ballasts = 0, g_mostBallasts = 0;

// Holds far more than its own size, and says so. The load is never written, so it takes no room in memory.
struct Ballast : Object {
    static constexpr size_t kLoad = 1 << 20;

    Ballast() { g_mostBallasts = std::max(g_mostBallasts, ++g_ballasts); }
    ~Ballast() override { --g_ballasts; }
    // Reported to the binding, which sees only a small object otherwise and could not tell how
    // much memory a wrapper keeps alive.
    size_t Footprint() const { return sizeof(*this) + kLoad; }

    std::unique_ptr<std::byte[]> load = std::make_unique_for_overwrite<std::byte[]>(kLoad);
};
// Registered for native code only. Scripts get such an object as a Gate, its nearest exposed base.
struct SecretGate : Gate {};

// Takes and returns by value, so one call from a script converts in both directions.
template <class T>
T Echo(T value) {
    return value;
}

// What the last `Lab.Place` was given.
std::string g_placed;

template <class T>
void AddPick(TypeBuilder<void>& lab, const char* name) {
    // The lambda has no captures and reads this static instead. There is one for each T and it
    // keeps the name of the first call, so a type can stand for only one name.
    static const char* const kName = name;
    lab.Static("Pick", [](const T&) { return std::string(kName); }, {"value"});
}

// Runs again for each test on the one shared registry, so these registrations have to bear being
// repeated.
void DescribeDoors(TypeRegistry& types) {
    DescribeBase(types);
    types.Enum<Wood>("Wood", {{"Oak", Wood::Oak}, {"Ash", Wood::Ash}});
    types.Class<Hinge>("Hinge").Constructor<>().Property("angle", &Hinge::angle).Field("secret", &Hinge::secret);
    types.Class<Page>("Page").Constructor<>().Property("Lines", &Page::Lines).Annotate(KeptByScripts{});
    // The second list of Constructor holds the default arguments, so new Door() makes a door of
    // width 1.
    types.Class<Door>("Door")
        .Constructor<int>({"initial"}, {1})
        .Constant("KIND", "door")
        .Property("Width", &Door::width)
        .Property("Marks", &Door::marks)
        .Property("Keys", &Door::keys)
        .Property("Pages", &Door::pages)
        .Method("Destroy", &Door::Destroy)
        .Method("Listen", [](Door& door, Delegate<void(int)> listener) { door.knocked.Add(listener); }, {"listener"})
        .Method("Ignore", [](Door& door, Delegate<void(int)> listener) { return door.knocked.Remove(listener); },
                {"listener"})
        .Method("Knock", [](Door& door, int times) { door.knocked(times); }, {"times"}, {3})
        .Method("Measure",
                [](Door& door, Vector2& size) {
                    // A parameter taken by reference is an output: the script passes an object and
                    // finds the vector in its value property.
                    size = {door.width, 2};
                    return true;
                },
                {"size"});
    // The names belong to the signature and so apply wherever a callback of this type is declared.
    types.CallbackParameters<Delegate<void(int)>>({"times"});
    // This Knock takes a text and joins the inherited one that takes a number, so a gate answers
    // to both.
    types.Class<Gate, Door>("Gate")
        .Method("Knock", [](Gate&, const std::string& who) { return who; }, {"who"})
        .Method("Watch", [](Gate&, const Delegate<void(const Ref<Door>&)>&, const Delegate<void(int, bool)>&) {},
                {"opened", "shut"});
    types.NativeClass<SecretGate, Gate>("SecretGate");
    types.Class<Ballast>("Ballast").Constructor<>().Footprint<&Ballast::Footprint>();
}

void DescribeLab(TypeRegistry& types) {
    auto lab = types.Facade("Lab");
    // Most entries are echoes, one for each kind of value. Hide returns an unexposed class as a
    // Door, Fail throws a message with a byte that is not valid UTF-8, and Placed clears what
    // Place stored as it reads it.
    lab.Static("Int", Echo<int>, {"value"})
        .Static("Long", Echo<int64_t>, {"value"})
        .Static("Unsigned", Echo<uint64_t>, {"value"})
        .Static("Float", Echo<float>, {"value"})
        .Static("Text", Echo<OptionalText>, {"value"})
        .Static("Bytes", Echo<Bytes>, {"value"})
        .Static("Wood", Echo<Wood>, {"value"})
        .Static("Vector", Echo<Vector3>, {"value"})
        .Static("Ints", Echo<std::vector<int>>, {"value"})
        .Static("Map", Echo<OrderedMap<std::string, int>>, {"value"})
        .Static("Hinge", Echo<Hinge>, {"value"})
        .Static("Door", Echo<Ref<Door>>, {"value"})
        .Static("Class", Echo<const Type*>, {"value"})
        .Static("Any", Echo<Value>, {"value"})
        .Static("Callback", Echo<Delegate<int(int)>>, {"value"})
        .Static("Secret", [](const Hinge& hinge) { return hinge.secret; }, {"hinge"})
        .Static("Hide", []() -> Ref<Door> { return MakeRef<SecretGate>(); })
        .Static("Doubler", []() -> Delegate<int(int)> { return [](int n) { return 2 * n; }; })
        .Static("Ask", [](Delegate<Vector3()> ask) { return ask().z; }, {"ask"})
        .Static("Fail", [] { throw Error("jammed \xff%s"); })
        .Static("Place", [](int id, float x, uint8_t layer) { g_placed = fmt::format("{},{},{}", id, x, layer); },
                {"id", "x", "layer"}, {9})
        .Static("Placed", [] { return std::exchange(g_placed, "none"); });
    // The version for floats is registered before that for integers, yet the number 1 must pick
    // the latter: the fit decides and not the order.
    AddPick<float>(lab, "real");
    AddPick<int>(lab, "int");
    AddPick<int64_t>(lab, "long");
    AddPick<Value>(lab, "any");
    AddPick<std::string>(lab, "text");
    AddPick<Vector2>(lab, "v2");
    AddPick<Vector3>(lab, "v3");
    AddPick<Color>(lab, "color");
    AddPick<Door>(lab, "door");
    AddPick<Gate>(lab, "gate");
    AddPick<std::vector<int>>(lab, "ints");
    AddPick<std::vector<std::string>>(lab, "texts");
}

class Binding : public testing::Test {
protected:
    // The types are described before the module is required, because the snippet takes names such
    // as Door out of it at once. These are global vars, and the door made here lives as long as
    // the environment does.
    Binding() {
        DescribeDoors(TypeRegistry::Instance());
        DescribeLab(TypeRegistry::Instance());
        m_scripts.Eval("var native = require('native'), {Lab, Door, Gate, Hinge, Wood} = native, door = new Door();");
    }

    // String() prints null and undefined inside an array as nothing, so an expected "me," means a
    // second result without a value. The snippets run in the given order and share their state.
    void ExpectResults(std::initializer_list<std::pair<std::string, const char*>> cases) {
        for (const auto& [source, result] : cases)
            EXPECT_EQ(m_scripts.Eval("String(" + source + ")"), result) << source;
    }

    script::Environment m_scripts{nullptr};
};

// Covers the edges of each conversion. A 64-bit integer comes back as a bigint even for 1, null
// and an empty text stay apart, and a byte view starting at its second element yields only 2,3.
// Values passed as Any come back as the very same script values.
TEST_F(Binding, ValuesCrossBothWays) {
    ExpectResults({
        {"[Lab.Int(-3), Lab.Int(4n), Lab.Float(0.5), Lab.Wood(Wood.Ash)]", "-3,4,0.5,4"},
        {"[typeof Lab.Long(1), Lab.Long(-(2n ** 63n))]", "bigint,-9223372036854775808"},
        {"Lab.Unsigned(2n ** 64n - 1n)", "18446744073709551615"},
        {"JSON.stringify([Lab.Text(null), Lab.Text(''), Lab.Text('é😀\\0'), Lab.Door(null)])",
         R"([null,"","é😀\u0000",null])"},
        {"new Uint8Array(Lab.Bytes(new Uint8Array([1, 2, 3]).subarray(1)))", "2,3"},
        {"Lab.Bytes(new ArrayBuffer(5)).byteLength", "5"},
        {"JSON.stringify(Lab.Vector(new native.Vector3(1, 2)))", R"({"x":1,"y":2,"z":0})"},
        {"[new native.Quaternion().w, new native.Color(0, 0, 0).a]", "1,1"},
        {"[...Lab.Map(new Map([['b', 1], ['a', 2]]))]", "b,1,a,2"},
        {"[Lab.Hinge({angle: 2}).angle, Lab.Secret({secret: 1}), new Hinge().secret]", "2,7,"},
        {"[Lab.Class(Door) === Door, Lab.Class('Door') === Door, Lab.Class('SecretGate')]", "true,true,SecretGate"},
        {"[door, {own: 1}, () => 1, Door, 1.5, 2n, 'a'].every(item => Lab.Any([item])[0] === item)", "true"},
        {"(out => [door.Measure(out), out.value.y])({})", "true,2"},
        {"[Lab.Doubler()(4), Lab.Callback(Lab.Doubler())(5), Lab.Ask(() => ({x: 0, y: 0, z: 6}))]", "8,10,6"},
    });
}

// A whole number that exceeds 32 bits, such as 2 ** 40, moves on to the 64-bit version, and true
// fits none but the general one. A hidden gate counts as a Gate before it counts as a Door.
TEST_F(Binding, TheClosestOverloadIsChosen) {
    ExpectResults({
        {"[1, 1.5, 2 ** 40, 1n, 'a', true].map(item => Lab.Pick(item))", "int,real,long,long,text,any"},
        {"[{x: 1, y: 1}, {x: 1, y: 1, z: 1}, new native.Color()].map(item => Lab.Pick(item))", "v2,v3,color"},
        {"[door, Lab.Hide(), [1], ['a'], door.Marks].map(item => Lab.Pick(item))", "door,gate,ints,texts,ints"},
        {"[Lab.Hide().Knock('me'), Lab.Hide().Knock(2)]", "me,"},
    });
}

// The field Twice is computed right after the base constructor returns, so the native door must be
// attached by then: with width 4 it reads 8. The unexposed class is undefined in the module and
// missing from its keys.
TEST_F(Binding, WrappersHaveTheMostDerivedExposedClass) {
    ExpectResults({
        {"[Lab.Hide().constructor.name, Lab.Hide() instanceof Door, Gate.KIND, native.SecretGate]", "Gate,true,door,"},
        {"(made => [Lab.Door(made) === made, made.Twice])(new class extends Door { Twice = 2 * this.Width; }(4))",
         "true,8"},
        {"['Door', 'Rect', 'SecretGate'].map(name => Object.keys(native).includes(name))", "true,true,false"},
    });
}

// Add and set go through a freshly read property, so they would have no effect on the door if
// reading it returned a copy.
TEST_F(Binding, CollectionsAreLive) {
    m_scripts.Eval("door.Marks = [1, 2]; door.Marks.Add(3); door.Keys = new Map([['a', 1]]); door.Keys.set('b', 2);");
    ExpectResults({{"[door.Marks.Count, door.Marks.get(2), ...door.Marks]", "3,3,1,2,3"},
                   {"[...door.Keys].join(';')", "a,1;b,2"},
                   {"[Lab.Ints(door.Marks), Lab.Map(door.Keys).get('b')]", "1,2,3,2"}});
}

// Wrappers may be dropped and made again, but a script must get back the same object and the same
// function that it passed in.
TEST_F(Binding, IdentitySurvivesCollectionsAndDroppedObjectsAreReleased) {
    m_scripts.Eval(R"(var heard = [], listener = n => heard.push(n);
                      door.Listen(listener);
                      door.Listen(n => heard.push(-n));
                      for (let i = 0; i < 60000; ++i) new Door().Listen(() => i);)");
    // Fewer than all the doors made means that some were released during the loop, without an
    // explicit collection.
    EXPECT_LT(g_doors, 60000);
    m_scripts.CollectGarbage();
    // Only the fixture's own door is left, since nothing else refers to the ones from the loop.
    EXPECT_EQ(g_doors, 1);
    // Knock() uses its default of 3 and reaches both listeners, giving 3 and -3. After Ignore has
    // removed the first one by identity, Knock(1) adds only -1.
    ExpectResults({{"[Lab.Door(door) === door, Lab.Callback(listener) === listener]", "true,true"},
                   {"(door.Knock(), door.Ignore(listener), door.Knock(1), heard)", "3,-3,-1"}});
}

// 1,000 of them hold a gigabyte, and their wrappers alone would never fill the engine's heap.
TEST_F(Binding, WhatWrappedObjectsKeepBringsTheNextCollection) {
    m_scripts.Eval("for (let i = 0; i < 1000; ++i) new native.Ballast();");
    // At one mebibyte each, 250 of them bound the memory held at once to about a quarter of what
    // the loop creates.
    EXPECT_LT(g_mostBallasts, 250);
}

// Lines() builds a new list at each native call, so 5,2,3 can come only from the array kept for
// the first page. A new page still starts from 1,2. The collection in between removes the wrapper
// but not the page, which the native list holds.
TEST_F(Binding, AKeptValueTakesWritesAndOutlivesTheWrapperWhileNativeCodeHoldsItsObject) {
    m_scripts.Eval(
        "door.Pages.Add(new native.Page()); door.Pages.get(0).Lines[0] = 5; door.Pages.get(0).Lines.push(3);");
    m_scripts.CollectGarbage();
    ExpectResults({{"[...door.Pages.get(0).Lines, new native.Page().Lines]", "5,2,3,1,2"}});
}

// A call of numbers alone is made without a value for each argument, and still reads, defaults and refuses them as
// every other call does.
TEST_F(Binding, ACallOfNumbersTakesAndRefusesWhatAnyCallDoes) {
    // The number 1e-46 is below the smallest float and becomes 0, which is accepted, while 1e300
    // is too large and is refused below. A missing layer is 9 by default, but x has no default and
    // must be given.
    ExpectResults({
        {"(Lab.Place(7, 0.5, 255), Lab.Placed())", "7,0.5,255"},
        {"(Lab.Place(-7, 1e-46, 0), Lab.Placed())", "-7,0,0"},
        {"(Lab.Place(3, 2), Lab.Placed())", "3,2,9"},
        {"(Lab.Place(1n, 2, 1), Lab.Placed())", "1,2,1"},
    });
    for (const std::string source : {"Lab.Place(1.5, 0, 0)", "Lab.Place(2 ** 31, 0, 0)", "Lab.Place('1', 0, 0)",
                                     "Lab.Place(1, NaN, 0)", "Lab.Place(1, 1e300, 0)", "Lab.Place(1, 0, 256)",
                                     "Lab.Place(1, 0, -1)", "Lab.Place(1, 0, 0, 0)", "Lab.Place(1)"}) {
        EXPECT_EQ(m_scripts.Eval("try { " + source + "; false } catch (e) { e instanceof Error }"), "true") << source;
        // Placed was emptied by the call before, so "none" shows that the refused call did not
        // reach the native function.
        EXPECT_EQ(m_scripts.Eval("Lab.Placed()"), "none") << source;
    }
}

// Each snippet runs in the block of a try, so a name like d can be declared again in the next.
// Endless recursion, a list of 4e9 entries and an array that contains itself must also end in an
// exception, and the same environment then goes on with the next snippet.
TEST_F(Binding, BadCallsAreScriptExceptions) {
    for (const std::string source : {"Lab.Int()",
                                     "Lab.Int(1, 2)",
                                     "Lab.Int(1.5)",
                                     "Lab.Int(2 ** 31)",
                                     "Lab.Int('1')",
                                     "Lab.Int(null)",
                                     "Lab.Int(NaN)",
                                     "Lab.Long(Infinity)",
                                     "Lab.Long(2n ** 63n)",
                                     "Lab.Unsigned(-1)",
                                     "Lab.Float(NaN)",
                                     "Lab.Float(1e300)",
                                     "Lab.Vector({x: 1, y: 1})",
                                     "Lab.Vector({x: 1, y: 1, z: NaN})",
                                     "Lab.Text(1)",
                                     "Lab.Door(new Hinge())",
                                     "Lab.Door({})",
                                     "Lab.Hinge(null)",
                                     "Lab.Class('Nothing')",
                                     "Lab.Any(Symbol())",
                                     "Lab.Ints(new Array(4e9))",
                                     "Lab.Ints([1, 'a'])",
                                     "const a = []; a.push(a, a); Lab.Any(a)",
                                     "Lab.Ints(new Proxy([], {get() { throw new Error(); }}))",
                                     "Lab.Ask(() => 1)",
                                     "Lab.Doubler()()",
                                     "new Lab()",
                                     "Door()",
                                     "door.Measure(1)",
                                     "door.Marks.get(0)",
                                     "Door.prototype.Width",
                                     "door.Knock.call(new Hinge())",
                                     "door.Knock.call(1)",
                                     "door.Marks[Symbol.iterator].call(door)",
                                     "door.Marks[Symbol.iterator].call(null)",
                                     "const d = new Door(); d.Destroy(); d.Width",
                                     "const d = new Door(); d.Listen(() => d.Knock()); d.Knock()",
                                     "(function f() { f(); })()"}) {
        EXPECT_EQ(m_scripts.Eval("try { " + source + "; false } catch (e) { e instanceof Error }"), "true") << source;
    }
}

TEST_F(Binding, ErrorsCrossBothWays) {
    // The invalid byte turns into the replacement character U+FFFD, and %s passes through as plain
    // text and not as a format. The stack follows the message after a comma.
    EXPECT_THAT(m_scripts.Eval("try { Lab.Fail() } catch (e) { e.message }"), HasSubstr("jammed \uFFFD%s,stack:\n"));
    EXPECT_THAT(MessageOf([&] { m_scripts.Eval("Lab.Text(1)"); }), HasSubstr("Lab.Text: Argument 1: Expected string"));
    // An object thrown by a script passes through the native call and is caught as the same
    // object, not as a copy or a wrapped error.
    EXPECT_EQ(m_scripts.Eval("var own = {}; try { Lab.Ask(() => { throw own; }) } catch (e) { e === own }"), "true");
}

TEST_F(Binding, TheListingDeclaresWhatScriptsSee) {
    const std::string api = script::DeclareApi(TypeRegistry::Instance());
    for (const char* line :
         {"class Gate extends Door {", "static readonly KIND: string;", "Ash = 4,", "constructor(initial?: number);",
          "Knock(times?: number): void;", "Measure(size: Out<Vector2>): boolean;", "Marks: NativeList<number>;",
          "static Text(value: string | null): string | null;",
          // A callback's parameters by the names of their type, after their class, or by their place.
          "Listen(listener: ((times: number) => void) | null): void;",
          "Watch(opened: ((door: Door) => void) | null, shut: ((arg0: number, arg1: boolean) => void) | null): "
          "void;"}) {
        EXPECT_THAT(api, HasSubstr(line));
    }
    // One signature is one type, whatever it is called, so it has one set of names.
    EXPECT_NO_THROW(TypeRegistry::Instance().CallbackParameters<Delegate<void(int)>>({"times"}));
    // Repeating the same name above is accepted, but another name for the signature, or two names
    // for its one parameter, is refused.
    for (const auto& names : {std::initializer_list<std::string_view>{"count"}, {"times", "more"}}) {
        EXPECT_EQ(ErrorOf([&] { TypeRegistry::Instance().CallbackParameters<Delegate<void(int)>>(names); }),
                  ErrorKind::Argument);
    }
    // The search is case-sensitive: the function Secret is listed, while the hidden field secret
    // is not.
    EXPECT_FALSE(Contains(api, "SecretGate") || Contains(api, "secret"));
}

// Only its signature matters. The door is the receiver, which leaves two parameters for scripts to
// pass.
void Slam(Door&, int, bool) {}

// Whether a registration of `method` that names `kCount` of its parameters compiles.
template <auto method, int kCount>
constexpr bool kNamesCompile = requires(TypeBuilder<Door> door) {
    // Each line applies to one count and holds trivially for the others, so only the registration
    // with kCount names has to be well formed. A count above 3 would pass unchecked.
    requires kCount != 0 || requires { door.Method("Slam", method); };
    requires kCount != 1 || requires { door.Method("Slam", method, {"times"}); };
    requires kCount != 2 || requires { door.Method("Slam", method, {"times", "hard"}); };
    requires kCount != 3 || requires { door.Method("Slam", method, {"times", "hard", "twice"}); };
};

// The assertions are settled by the compiler, so a wrong number of names stops the build and the
// body does nothing when run. Destroy has no parameter besides its door, so it takes no names at
// all.
TEST(ParameterNames, OneNameForEachParameterThatScriptsPass) {
    static_assert(kNamesCompile<&Slam, 2>);
    static_assert(!kNamesCompile<&Slam, 0> && !kNamesCompile<&Slam, 1> && !kNamesCompile<&Slam, 3>);
    static_assert(kNamesCompile<&Door::Destroy, 0> && !kNamesCompile<&Door::Destroy, 1>);
}

}  // namespace
}  // namespace brannock
