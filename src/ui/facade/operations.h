// What the facade's families share: the lookups by id, and the way an operation is described on what one finds.
//
//     OperationsOn<WidgetOf<GameSlider>>(types)
//         .Add<&Slider::SetValue>("SetSliderValue")                        // SetSliderValue(id, value)
//         .Add("IsFull", [](Slider& slider) { return slider.NormalizedValue() == 1; });
//     OperationsOn<RectByHandle>(types)
//         .AddTakingXY<&RectTransform::SetPivot>("SetPivot");              // SetPivot(id, x, y)
//
// `OperationsOn` takes a lookup that returns a reference, so that an id that finds nothing fails the call;
// `LenientOperationsOn` takes one that returns a `Ref`, and an operation on nothing does nothing and gives a zero.
#pragma once

#include "base/reflection/type_registry.h"
#include "ui/components/ui_component.h"
#include "ui/facade/facade.h"

namespace brannock::ui {

inline constexpr std::string_view kFacadeName = "TSUIComponentExtension";

class GameUIParticle;

// The facade's own side, which its operations share: the live components by id and the kinds by mediator id. The
// scripts see the facade as it is described under `kFacadeName`.
class TSUIComponentExtension {
public:
    // Null, without a line in the log, for an id that is not registered.
    static GameUIComponent* GetGameUIComponentByComponentID(int uiComponentID);
    // The typed lookup: null, with a warning, for an id that is not registered, and an error for another kind.
    template <class T>
    static T* GetGameUIComponentByComponentID(int uiComponentID) {
        T* component = dynamic_cast<T*>(GetGameUIComponentByComponentID(uiComponentID));
        if (!component) RefuseTypedLookup(uiComponentID);
        return component;
    }
    // The typed lookup for the particle operations, which fail on nothing.
    static GameUIParticle& GetGameUIParticle(int uiComponentID);
    // Null, with an error line, for an id that is not registered.
    static Ref<engine::SceneObject> GetUIComponentSceneObject(int uiComponentUniqueId);
    static const Type* GetUIComponentTypeByMediatorID(int tsuiComponentMediatorId);

    static Ref<GameUIComponent> MakeGameUIComponent(const Ref<engine::SceneObject>& sceneObject,
                                                    int uiComponentMediatorId, const std::string& child);
    // Returns the component's id; 0 for none.
    static int RegisterTSUIComponent(const Ref<GameUIComponent>& gameUIComponent);
    static void AddGameUIComponent(const Ref<GameUIComponent>& uiComponent);
    static void RemoveGameUIComponent(UIComponentBase& uiComponent);
    // Only the description of the kinds calls it, for the kinds of that file.
    template <class T>
    static void RegisterTSUIComponentMediator(int tsUIComponent);

private:
    // Warns that the id is not registered, or fails for the component of another kind that it names.
    static void RefuseTypedLookup(int uiComponentID);
};

// The plain lookup: such an id is a null-reference error.
inline GameUIComponent& AnyComponent(int id) {
    return Require(TSUIComponentExtension::GetGameUIComponentByComponentID(id));
}

// The typed lookup of an operation, which fails with a null-reference error on nothing.
template <class K>
K& ComponentOf(int id) {
    return Require(TSUIComponentExtension::GetGameUIComponentByComponentID<K>(id));
}

template <class K>
auto& WidgetOf(int id) {
    return ComponentOf<K>(id).Widget();
}

// Adds operations whose first argument is an id that `kFind` looks up.
template <auto kFind, bool kIsLenient = false>
class OperationsOn {
    static_assert(std::is_reference_v<decltype(kFind(0))> != kIsLenient,
                  "A lookup that returns a Ref belongs to LenientOperationsOn, and only such a one");

public:
    using Defaults = std::initializer_list<DefaultArgument>;

    explicit OperationsOn(TypeRegistry& types) : m_facade(types.Facade(kFacadeName)) {}
    // The operations that follow call the id so, where "id" would say less.
    OperationsOn& NamingTheId(std::string_view name) {
        m_idName = name;
        return *this;
    }

    // A method of what is found, or a function that takes that first.
    // The names are those of the parameters after the one that takes what is found; the id comes first.
    template <auto kOperation>
    OperationsOn& Add(std::string_view name, ParameterNames<kArity<decltype(kOperation)> - 1> names = {},
                      Defaults defaults = {}) {
        return Bind<Calling<kOperation>, decltype(kOperation)>(name, names.names, defaults);
    }
    template <class Lambda>
    OperationsOn& Add(std::string_view name, Lambda, ParameterNames<kArity<Lambda> - 1> names = {},
                      Defaults defaults = {}) {
        return Bind<Lambda, decltype(+Lambda{})>(name, names.names, defaults);
    }
    // Setters whose vector or colour the scripts pass as separate numbers.
    template <auto kSetter>
    OperationsOn& AddTakingXY(std::string_view name, Defaults defaults = {}) {
        return Spread<kSetter, Vector2>(name, kSetter, defaults);
    }
    // The same, with the two numbers named.
    template <auto kSetter>
    OperationsOn& AddTakingNamedXY(std::string_view name, std::array<std::string_view, 2> names) {
        return Spread<kSetter, Vector2>(name, kSetter, {}, names);
    }
    template <auto kSetter>
    OperationsOn& AddTakingXYZ(std::string_view name, Defaults defaults = {}) {
        return Spread<kSetter, Vector3>(name, kSetter, defaults);
    }
    template <auto kSetter>
    OperationsOn& AddTakingRGBA(std::string_view name, Defaults defaults = {}) {
        return Spread<kSetter, Color>(name, kSetter, defaults);
    }

private:
    template <auto kOperation>
    struct Calling {
        decltype(auto) operator()(auto&... args) const { return std::invoke(kOperation, args...); }
    };

    template <class Operation, class Signature>
    struct Bound;
    template <class Operation, class R, class Self, class... Args>
    struct Bound<Operation, R(Self, Args...)> {
        static R Call(int id, Args... args) {
            if constexpr (!kIsLenient) {
                auto& target = kFind(id);
                const Ref<Object> held = target;  // A callback may destroy it.
                return Operation()(target, args...);
            } else {
                const auto target = kFind(id);
                return target ? Operation()(*target, args...) : R();
            }
        }
    };

    template <class Operation, class Pointer, size_t N>
    OperationsOn& Bind(std::string_view name, const std::array<std::string_view, N>& names, Defaults defaults) {
        std::array<std::string_view, N + 1> withId{m_idName};
        std::ranges::copy(names, withId.begin() + 1);
        m_facade.Static(name, &Bound<Operation, typename detail::SignatureOf<Pointer>::type>::Call,
                        ParameterNames<N + 1>(withId), defaults);
        return *this;
    }

    template <auto kSetter, class Expected, class C, class V>
    OperationsOn& Spread(std::string_view name, void (C::*)(V), Defaults defaults,
                         std::array<std::string_view, 2> xyNames = {"x", "y"}) {
        static_assert(std::same_as<std::remove_cvref_t<V>, Expected>, "The setter takes another kind of value");
        if constexpr (std::same_as<Expected, Vector2>) {
            return Add(
                name,
                [](C& target, float x, float y) {
                    (target.*kSetter)({x, y});
                },
                ParameterNames<2>(xyNames), defaults);
        } else if constexpr (std::same_as<Expected, Vector3>) {
            return Add(
                name,
                [](C& target, float x, float y, float z) {
                    (target.*kSetter)({x, y, z});
                },
                {"x", "y", "z"}, defaults);
        } else {
            const auto set = [](C& target, float r, float g, float b, float a) { (target.*kSetter)({r, g, b, a}); };
            return Add(name, set, {"r", "g", "b", "a"}, defaults);
        }
    }

    TypeBuilder<void> m_facade;
    std::string_view m_idName = "id";
};

template <auto kFind>
using LenientOperationsOn = OperationsOn<kFind, true>;

}  // namespace brannock::ui
