// Calls everything that scripts can reach with null, wrong and extreme arguments. Whatever each call makes of them,
// the process must live on; under the sanitizers this also shows that nothing undefined happened.
#include "base/reflection/type_registry.h"
#include "base/text.h"
#include "engine/scene/component.h"
#include "support/client_test.h"

namespace brannock {
namespace {

// The exposed members are dealt out in turn: shard 1 takes the 1st, 5th, 9th and so on.
constexpr int kShards = 4;

// `attack` gets the kinds of a member's parameters, and calls it once for each of several sets of arguments.
constexpr const char* kAttacker = R"(
    const attempt = action => { try { return action(); } catch (error) { return undefined; } };
    const make = {
        component(name) {
            const object = native.SceneObject.Create('Victim', native.SceneObject.Create('Holder').Transform);
            object.AddComponent('RectTransform');
            return object.AddComponent(name);
        },
        constructed: name => new native[name](),
        single: name => native[name].Instance ?? native[name].Current,
        handle: name => Object.getOwnPropertyNames(client).map(key => attempt(() => client[key])).find(it => it instanceof native[name]),
        object: name => name === 'SceneObject' ? native.SceneObject.Create('Victim') : undefined,
    };
    const instance = name => [make.handle, make.single, make.object, make.component, make.constructed]
        .reduce((found, way) => found ?? attempt(() => way(name)), undefined);

    const gone = native.SceneObject.Create('Gone');
    native.EngineObject.Destroy(gone);
    const ui = native.TSUIComponentExtension, bridge = native.TSEngineBridge;
    const handle = () => bridge.TSRegisterSceneObjectAndTransform(make.component('RectTransform').SceneObject);
    const ids = [handle, () => bridge.GetTransformIdBySceneObjectId(handle()), () => ui.MakeBySceneObjectId(handle(), 1000)];
    const vector = n => ({x: n, y: n, z: n, w: n, r: n, g: n, b: n, a: n, width: n, height: n});
    // No text names a host or a path outside the working folder.
    const samples = {
        Bool: [true, false],
        Int: [0, 1, -1, 2147483647, -2147483648],
        Long: [0n, 1n, -1n, 2n ** 63n - 1n, -(2n ** 63n)],
        Real: [0, 1, -1, 3e38, -3e38],
        Text: ['', '{0}{ é', null, 'a b'.repeat(999), '\ud800 \0'],
        Bytes: [new ArrayBuffer(0), new Uint8Array([255, 255, 255]), null],
        Vector: [0, 1, -1, 3e38, -3e38].map(vector),
        Array: [[], [null], null, [0, -1], ['']],
        Map: [new Map(), new Map([['', null]]), null],
        Callback: [null, () => { throw new Error('hostile'); }, () => undefined],
        Class: ['Transform', null, 'Object', 'Behaviour'],
        Any: [null, {}, '', gone, 1],
    };
    const sample = (kind, round) => {
        const values = samples[kind];
        return values ? values[round % values.length] : round === 2 ? null : round === 5 ? gone : instance(kind) ?? null;
    };
    var returned = 0;
    function attack(className, isStatic, kinds, call) {
        const self = () => isStatic ? native[className] : instance(className);
        for (let round = 0; round < 8; ++round) {
            const values = kinds.map((kind, i) => sample(kind, round < 5 ? round : round + i));
            if (round >= 5 && kinds[0] === 'Int') values[0] = attempt(ids[round - 5]);
            attempt(() => { call(self(), values); ++returned; });
            if (kinds.length === 0) break;
        }
        for (const wrong of [undefined, NaN, 'text', Symbol(), {}, [[]]]) attempt(() => call(self(), kinds.map(() => wrong)));
    })";

// Gives the name under which the attacker's `samples` lists values for a type. A name that is not
// listed there is taken for a class, and `sample` then looks for an instance of it; the names of
// object types rely on that.
std::string KindName(const Type& type) {
    // Indexed by the value of Kind, so the entries must keep the order of that enumeration.
    constexpr const char* kNames[] = {"Any",    "Bool",  "Int", "Long", "Real",     "Text",  "Bytes",
                                      "Vector", "Array", "Map", "",     "Callback", "Class", "Any"};
    // The shape comes before the kind: a list of numbers is an Array here, not an Int.
    if (type.shape != Type::Shape::Plain) return type.shape == Type::Shape::List ? "Array" : "Map";
    return type.kind == Kind::Object ? type.name : kNames[static_cast<int>(type.kind)];
}

// Writes the script that attacks one member. A static method Bar of Foo that takes an Int and a
// Text becomes attack('Foo', true, ['Int', 'Text'], (self, values) => self['Bar'](...values)).
std::string Attack(const Type& type, const Member& member) {
    const bool isProperty = member.role == Member::Role::Property;
    // The setter's parameter tells the kind of value to assign; a property without a setter is
    // described by its getter.
    const Function& function = isProperty && member.setter ? member.setter : member.function;
    std::vector<std::string> kinds;
    // The first parameter of a member that is not static is the object itself, which the script
    // supplies as `self`. Such a function must therefore have at least one parameter.
    for (const Parameter& parameter : std::span(function.parameters).subspan(member.isStatic ? 0 : 1)) {
        kinds.push_back("'" + (parameter.isOut ? "Any" : KindName(*parameter.type)) + "'");
    }
    // A property is read and then assigned in one call, so both its accessors are tried with the
    // same object.
    const std::string call = member.role == Member::Role::Constructor ? "new self(...values)"
                             : !isProperty                            ? "self['{0}'](...values)"
                                                                      : "(self['{0}'], self['{0}'] = values[0])";
    return fmt::format("attack('{}', {}, [{}], (self, values) => {})", type.name, member.isStatic, Join(kinds, ", "),
                       FormatComposite(call, {&member.name, 1}));
}

class HostileScripts : public ClientTest, public testing::WithParamInterface<int> {};

TEST_P(HostileScripts, GetExceptionsAndNeverACrash) {
    // Texts that a call takes for a relative path now lead into the temporary folder.
    current_path(m_data.Root());
    Boot();
    // The names of the members go to stderr directly, so they still appear with the log off.
    Log::SetEnabled(false);
    // Defines `attack` and the counter `returned` for the later calls of Eval. Rounds 0 to 4 give
    // all parameters the sample of the same number; rounds 5 to 7 shift it by position and put a
    // live handle in a leading Int. For an Int and a Text, round 5 passes a handle and text 6 % 5
    // = 1, '{0}{ é'.
    Eval(kAttacker);
    int count = 0;
    for (const Type* type : TypeRegistry::Instance().All()) {
        for (const Member& member : type->members) {
            // The count moves on for each exposed member, whichever shard takes it, so the shards
            // agree on the numbers as long as the registry lists its types in the same order. The
            // tests for exposure must stay before the increment.
            if (!type->isExposed || !member.isExposed || ++count % kShards != GetParam()) continue;
            // Should the process die, the last line names the culprit.
            fmt::print(stderr, "{}.{}\n", type->name, member.name);
            Eval(Attack(*type, member));
            // Runs frames after every eighth member of the shard, so that work which calls put off
            // happens near its cause: shard 1 does so at 1, 33 and 65.
            if (count / kShards % 8 == 0) Frames();
        }
    }
    Frames(20, 0.25);
    // `attack` swallows all errors, so a mistake in it would look like success. With 4000 members,
    // a shard must see more than 1000 calls return without an error.
    EXPECT_GT(std::stoi(Eval("returned")), count / kShards) << "The calls do not get through.";
}
// The end of the range is left out, which gives 0 to 3, the possible remainders.
INSTANTIATE_TEST_SUITE_P(Shard, HostileScripts, testing::Range(0, kShards));

}  // namespace
}  // namespace brannock
