#include "base/reflection/type_registry.h"
#include "support/checks.h"

namespace brannock {
namespace {

enum class Wood { Oak, Ash = 4 };

struct Hinge {
    float angle = 0;
};

struct Door : Object {
    int Knock(int times, const std::string& who) const { return times * static_cast<int>(who.size()); }
    bool Measure(Vector2& size) const {
        size = {1, 2};
        return true;
    }
    void Listen(Delegate<int(Wood)> callback) { listener = std::move(callback); }

    std::optional<Hinge> hinge;
    Ref<List<int>> marks;
    Delegate<int(Wood)> listener;
};

struct Trapdoor : Door {};

class Reflection : public testing::Test {
protected:
    Reflection() {
        TypeRegistry& types = TypeRegistry::Instance();
        types.Enum<Wood>("Wood", {{"Oak", Wood::Oak}, {"Ash", Wood::Ash}});
        types.Class<Hinge>("Hinge").Constructor<float>({"angle"}).Field("angle", &Hinge::angle);
        types.Class<Door>("Door")
            .Constant("KIND", "door")
            .Field("hinge", &Door::hinge)
            .Property("Marks", &Door::marks)
            .Method("Knock", &Door::Knock, {"times", "who"}, {"me"})
            .Method("Measure", &Door::Measure, {"size"})
            .Method("Listen", &Door::Listen, {"callback"});
    }

    const Member& Find(std::string_view name) { return Require(m_door->GetType().FindMember(name)); }

    Ref<Door> m_door = MakeRef<Trapdoor>();
    Value m_self = ToValue(m_door);
};

TEST_F(Reflection, CallsCheckTheirArgumentsAndFillDefaults) {
    const Function& knock = Find("Knock").function;
    EXPECT_EQ(knock.Call({m_self, ToValue(3)}).AsInteger(), 6);
    EXPECT_EQ(ErrorOf([&] { knock.Call({m_self}); }), ErrorKind::Argument);
    EXPECT_EQ(ErrorOf([&] { knock.Call({m_self, ToValue("3")}); }), ErrorKind::Cast);
    EXPECT_EQ(ErrorOf([&] { knock.Call({m_self, ToValue(int64_t{1} << 40)}); }), ErrorKind::Overflow);
    EXPECT_EQ(ErrorOf([&] { knock.Call({Value(), ToValue(3)}); }), ErrorKind::NullReference);
    EXPECT_EQ(ErrorOf([&] { knock.Call({ToValue(Hinge{}), ToValue(3)}); }), ErrorKind::Cast);
}

TEST_F(Reflection, AnOutParameterComesBackInItsArgument) {
    Value arguments[] = {m_self, {}};
    EXPECT_TRUE(Find("Measure").function(arguments).AsBool());
    EXPECT_EQ(arguments[1].ToString(), "(1, 2)");
}

TEST_F(Reflection, StructsAreCopiedAndListsAreShared) {
    const Member& hinge = Find("hinge");
    const Ref<Object> box = hinge.ValueType().Create();
    hinge.Set(m_door.Get(), ToValue(box));
    box->GetType().FindMember("angle")->Set(box.Get(), ToValue(5));
    EXPECT_EQ(m_door->hinge->angle, 0);

    const Member& marks = Find("Marks");
    const Ref<Object> list = marks.ValueType().CreateCollection(ToValue(std::vector{1, 2}));
    marks.Set(m_door.Get(), ToValue(list));
    m_door->marks->push_back(3);
    EXPECT_EQ(FromValue<std::vector<int>>(list->GetType().Contents(*list)), (std::vector{1, 2, 3}));
}

TEST_F(Reflection, OneCallableIsAlwaysTheSameCallback) {
    struct NameLength : Callable {
        Value Invoke(const Type&, std::span<Value> arguments) override {
            return ToValue(arguments[0].ToString().size());
        }
    };
    const Value callable = Value::Callback(MakeRef<NameLength>());
    Find("Listen").function.Call({m_self, callable});

    EXPECT_EQ(m_door->listener(Wood::Ash), 3);
    EXPECT_TRUE(m_door->listener == FromValue<Delegate<int(Wood)>>(callable));
    EXPECT_EQ(ToValue(m_door->listener).AsCallback(), callable.AsCallback());
}

}  // namespace
}  // namespace brannock
