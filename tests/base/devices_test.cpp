#include <thread>

#include "base/delegate.h"
#include "base/ordered_map.h"
#include "support/checks.h"

namespace brannock {
namespace {

using testing::ElementsAre;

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
    const std::string contents[] = {std::string(1 << 20, 'a'), std::string(1 << 19, 'b')};
    std::vector<std::jthread> writers;
    for (const std::string& text : contents) {
        writers.emplace_back([&] {
            for (int i = 0; i < 20; ++i) WriteFile(file, text);
        });
    }
    for (int read = 0; read < 40; ++read) {
        if (!IsFile(file)) continue;
        const std::string found = ReadFile(file);
        EXPECT_TRUE(found == contents[0] || found == contents[1]) << found.size();
    }
    writers.clear();
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Root()), {}), 1);
}

TEST(Ref, ADestroyedObjectKeepsItsIdentityButIsGone) {
    const Ref<Lamp> lamp = MakeRef<Lamp>();
    const OrderedMap<Ref<Lamp>, int> ids{{lamp, 7}};
    lamp->Break();

    EXPECT_FALSE(lamp);
    EXPECT_FALSE(lamp.IsNull());
    EXPECT_EQ(ids.At(lamp), 7);
    EXPECT_EQ(ErrorOf([&] { lamp->Note(1); }), ErrorKind::NullReference);
}

TEST(Event, RemovesTheLastEqualListener) {
    Lamp lamp, other;
    Event<void(int)> event;
    event.Add({&lamp, &Lamp::Note});
    event.Add({&lamp, &Lamp::Negate});
    event.Add({&lamp, &Lamp::Note});

    EXPECT_FALSE(event.Remove({&other, &Lamp::Note}));
    EXPECT_TRUE(event.Remove({&lamp, &Lamp::Note}));
    event(3);
    EXPECT_THAT(lamp.notes, ElementsAre(3, -3));
}

TEST(Event, CallsASnapshot) {
    Lamp lamp;
    Event<void(int)> event;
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
        Log::Info("from the hook");
    });
    EXPECT_FALSE(Guarded([] { Throw(ErrorKind::Cast); }));
    EXPECT_THAT(heard, testing::HasSubstr("Throw"));
    EXPECT_THAT(heard, testing::Not(testing::HasSubstr("from the hook")));
}

}  // namespace
}  // namespace brannock
