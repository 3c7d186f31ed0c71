/*
 * Checks the base library where a wrong answer would be hard to notice: whole-file writes from
 * several threads, references to destroyed objects, casts, delegates and events, map order, log
 * hooks and stack traces. `Lamp` serves several of the tests as the object that is destroyed, cast
 * or called. Each test builds its own objects.
 */
#include <thread>

#include "base/delegate.h"
#include "base/ordered_map.h"
#include "support/checks.h"

namespace brannock {
namespace {

using testing::ElementsAre;

// `Note` and `Negate` share a signature and differ in sign, so `notes` tells which of them ran and
// in what order. `Break` makes the destroyed state reachable from a test.
struct Lamp : Object {
    void Break() { MarkDestroyed(); }
    void Note(int value) { notes.push_back(value); }
    void Negate(int value) { notes.push_back(-value); }
    std::vector<int> notes;
};

// Two writers of one file once shared a draft, and one of them renamed the other's half-written file into place.
TEST(WriteFileThread, WritersAtOnceEachLeaveTheFileWholeAndNoDraft) {
    const TempFolder folder;
    const Path file = folder / "shared.bytes";
    // The lengths differ, one MiB and half of that, so a file that is cut short or mixed matches
    // neither text.
    const std::string contents[] = {std::string(1 << 20, 'a'), std::string(1 << 19, 'b')};
    std::vector<std::jthread> writers;
    for (const std::string& text : contents) {
        writers.emplace_back([&] {
            for (int i = 0; i < 20; ++i) WriteFile(file, text);
        });
    }
    for (int read = 0; read < 40; ++read) {
        // The first reads can come before any writer has put the file in place.
        if (!IsFile(file)) continue;
        const std::string found = ReadFile(file);
        // Compared inside `EXPECT_TRUE`, so a failure prints the size found and not a megabyte of
        // text.
        EXPECT_TRUE(found == contents[0] || found == contents[1]) << found.size();
    }
    // Destroying a `jthread` joins it, so no write is under way when the folder is counted. A
    // draft left behind would make the count more than 1.
    writers.clear();
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Root()), {}), 1);
}

TEST(Ref, ADestroyedObjectKeepsItsIdentityButIsGone) {
    const Ref<Lamp> lamp = MakeRef<Lamp>();
    const OrderedMap<Ref<Lamp>, int> ids{{lamp, 7}};
    lamp->Break();

    // A destroyed object tests as false, yet the reference is not null. It still finds its map
    // entry, while a call through it fails with `NullReference`.
    EXPECT_FALSE(lamp);
    EXPECT_FALSE(lamp.IsNull());
    EXPECT_EQ(ids.At(lamp), 7);
    EXPECT_EQ(ErrorOf([&] { lamp->Note(1); }), ErrorKind::NullReference);
}

// Two bases, so that the second lies away from the start of the object, and classes beside and below.
struct Shade : Object {
    int width = 1;
};
// Not an `Object`, but its virtual destructor makes it polymorphic, as `dynamic_cast` needs for a
// source type.
struct Wick {
    virtual ~Wick() = default;
    int length = 2;
};
struct Candle : Lamp, Wick {};
struct TallCandle final : Candle {};

TEST(DynamicCast, AnswersAsDynamicCastDoesTheFirstTimeAndFromMemory) {
    const Ref<Object> lamp = MakeRef<Lamp>(), candle = MakeRef<Candle>(), tall = MakeRef<TallCandle>(),
                      shade = MakeRef<Shade>();
    Candle& candleItself = *candle.As<Candle>();
    // The second round repeats every question, so an answer remembered from the first is checked
    // against the language's own cast as well.
    for (int round = 0; round < 2; ++round) {
        // One list holds the exact class, classes derived from it and an unrelated one, so each
        // target sees both matches and misses. An answer stored for one class must not leak to
        // another.
        for (Object* object : {lamp.Get(), candle.Get(), tall.Get(), shade.Get()}) {
            EXPECT_EQ(DynamicCast<Lamp>(object), dynamic_cast<Lamp*>(object));
            EXPECT_EQ(DynamicCast<Candle>(object), dynamic_cast<Candle*>(object));
            EXPECT_EQ(DynamicCast<const TallCandle>(object), dynamic_cast<const TallCandle*>(object));
            EXPECT_EQ(DynamicCast<Wick>(object), dynamic_cast<Wick*>(object));
            EXPECT_EQ(DynamicCast<Shade>(object), dynamic_cast<Shade*>(object));
        }
        // The `Wick` part lies at another address than the whole candle. Casting from it to
        // `Candle`, `Lamp` or `Object` must therefore move the pointer, not merely accept the
        // type.
        Wick* wick = &candleItself;
        EXPECT_EQ(DynamicCast<Candle>(wick), &candleItself);
        EXPECT_EQ(DynamicCast<Lamp>(wick), static_cast<Lamp*>(&candleItself));
        EXPECT_EQ(DynamicCast<Object>(wick), static_cast<Object*>(&candleItself));
        EXPECT_EQ(DynamicCast<Lamp>(static_cast<Object*>(nullptr)), nullptr);
    }
}

TEST(Delegate, EqualsItsCopiesAndThoseOfTheSameFunctionOrOwnerAndMethodOnly) {
    Lamp lamp, other;
    const Delegate<void(int)> closure = [](int) {}, note = {&lamp, &Lamp::Note};
    void (*const function)(int) = [](int) {};
    const Ref<Object> source = MakeRef<Shade>();
    // Each call builds a new delegate for the same source, and two such delegates are expected to
    // be equal.
    const auto standIn = [&] { return Delegate<void(int)>::For(source, [](int) {}); };
    const struct {
        Delegate<void(int)> first, second;
        bool isEqual;
    } cases[] = {
        {closure, closure, true},
        {closure, [](int) {}, false},
        {note, {&lamp, &Lamp::Note}, true},
        {note, {&other, &Lamp::Note}, false},
        {note, {&lamp, &Lamp::Negate}, false},
        {function, function, true},
        {standIn(), standIn(), true},
        {standIn(), closure, false},
        {nullptr, nullptr, true},
        {nullptr, closure, false},
    };
    for (const auto& [first, second, isEqual] : cases) EXPECT_EQ(first == second, isEqual);
    EXPECT_EQ(standIn().Source(), source);
    EXPECT_TRUE(closure.Source().IsNull());
}

TEST(Event, RemovesTheLastEqualListener) {
    Lamp lamp, other;
    Event<void(int)> event;
    event.Add({&lamp, &Lamp::Note});
    event.Add({&lamp, &Lamp::Negate});
    event.Add({&lamp, &Lamp::Note});

    EXPECT_FALSE(event.Remove({&other, &Lamp::Note}));
    // `Note` stands first and third. Taking out the last one leaves `Note`, `Negate` and so 3, -3;
    // taking out the first would give -3, 3.
    EXPECT_TRUE(event.Remove({&lamp, &Lamp::Note}));
    event(3);
    EXPECT_THAT(lamp.notes, ElementsAre(3, -3));
}

TEST(Event, CallsASnapshot) {
    Lamp lamp;
    Event<void(int)> event;
    // The listener empties the list while the event is running. In the first call `Note` still
    // hears 1 and the new `Negate` does not; in the second only `Negate` is left and records -2.
    event.Add([&](int) {
        event.Clear();
        event.Add({&lamp, &Lamp::Negate});
    });
    event.Add({&lamp, &Lamp::Note});
    event(1);
    event(2);
    EXPECT_THAT(lamp.notes, ElementsAre(1, -2));
}

TEST(OrderedMap, KeepsInsertionOrderThroughOverwritesRemovalsAndCopies) {
    OrderedMap<std::string, int> map{{"c", 1}, {"a", 2}, {"b", 3}};
    // Overwriting "c" keeps its place, while "a", removed and added again, moves to the end. The
    // copy is taken before `Clear` and must keep its own entries.
    map.Set("c", 9);
    map.Remove("a");
    map["a"] = 4;
    const auto copy = map;
    map.Clear();

    EXPECT_THAT(copy.Keys(), ElementsAre("c", "b", "a"));
    EXPECT_THAT(copy.Values(), ElementsAre(9, 3, 4));
    EXPECT_EQ(ErrorOf([&] { map.At("c"); }), ErrorKind::KeyNotFound);
}

TEST(Log, AGuardedFailureReachesTheHooksWithItsTrace) {
    std::string heard;
    Log::AddHook([&](const std::string& message, const std::string& trace, LogType) {
        heard += message + trace;
        // Logging from within a hook must not call the hook again, which would otherwise recurse.
        // The last check sees that this message never reached `heard`.
        Log::Info("from the hook");
    });
    EXPECT_FALSE(Guarded([] { Throw(ErrorKind::Cast); }));
    EXPECT_THAT(heard, testing::HasSubstr("AGuardedFailureReachesTheHooksWithItsTrace"));
    EXPECT_THAT(heard, testing::Not(testing::HasSubstr("from the hook")));
}

int g_depthReached = 0;

// The work after the call keeps each level a frame of its own.
[[gnu::noinline]] void Descend(int depth) {
    // The throw passes through every level, so the increment after the call is never reached in
    // this test.
    if (depth == 0) throw Error("deep");
    Descend(depth - 1);
    ++g_depthReached;
}

TEST(StackTrace, ShowsTheInnermostFewOfOurOwnFramesOneALineByShortName) {
    try {
        Descend(10);
    } catch (const Error& error) {
        // The error's constructor is not among them, nor are parameters, templates or anonymous namespaces.
        std::string sixDeep;
        // `Descend(10)` has eleven frames on the stack, from depth 10 down to 0, but only the
        // innermost six are expected in the trace.
        for (int level = 0; level < 6; ++level) sixDeep += "\n  at brannock::Descend";
        EXPECT_EQ(error.Trace().ToString(), sixDeep);
    }
}

}  // namespace
}  // namespace brannock
