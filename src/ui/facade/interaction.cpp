// The facade's operations on buttons, toggles, input fields, sliders, scroll rects and drag handles.
#include "core/game_client.h"
#include "core/utils/debug_util.h"
#include "platform/haptics/haptics_component.h"
#include "ui/components/interactive_kinds.h"
#include "ui/facade/operations.h"
#include "ui/pointer/pointer_filters.h"

namespace brannock::ui {
namespace {

// The shared haptic callback of the buttons, or of the toggles: made when first needed, and the id goes unused.
template <class Kind>
const GameUIComponentEventCallback& HapticCallback() {
    // Each Kind gets its own static, which is the sole use of the template parameter. The lambda
    // captures nothing and reads Haptics when it fires, so the callback can be created before
    // Haptics is assigned.
    static const GameUIComponentEventCallback haptic = [](int) { core::BrannockGameClient::Haptics->TriggerDefault(); };
    // Returning a reference is sound because the static outlives the call. Callers also get the
    // same object each time, and not a new callback per listener.
    return haptic;
}

// Hands the button two callbacks at once, the script's and the shared haptic one. Scripts pass the
// first alone and have no say in the second; RemoveOnClickListener likewise takes just the
// script's callback.
void AddOnClickListener(GameButton& button, const GameUIComponentEventCallback& callback) {
    button.AddOnClickCallback(callback, HapticCallback<GameButton>());
}

// The haptic callback has the plain event type, without the toggle value, so it can't tell
// switching on from switching off.
void AddToggleListener(GameToggle& toggle, const GameUIComponentToggleValueChangedEventCallback& callback) {
    toggle.AddToggleValueChangedCallback(callback, HapticCallback<GameToggle>());
}

// Goes through AnyComponent, since a drag handle can sit beside a component of whatever kind.
// Without one it logs an error and returns an empty Ref, which SetDragAction checks and the
// lenient chain receives.
Ref<UIDragHandle> DragHandleOf(int id) {
    const auto handle = AnyComponent(id).UIComponentSceneObject()->GetComponent<UIDragHandle>();
    if (!handle) core::DebugUtil::LogError("没有UIDragHandle组件");
    return handle;
}

// The handle's action calls the scripts' callback with the component's id.
template <void (UIDragHandle::*kSet)(const Action&), class Callback>
void SetDragAction(int id, const Callback& callback) {
    // The setter is a template argument, so begin and end share this body. The handle is tested
    // first: if it is absent, DragHandleOf has logged it and the callback is dropped. Otherwise
    // WithId binds the id, and the handle's action, which has no arguments, can still tell the
    // script which component was dragged.
    if (const auto handle = DragHandleOf(id)) ((*handle).*kSet)(AnyComponent(id).WithId(callback));
}

void DescribeScrollOperations(TypeRegistry& types) {
    // Positions are set and read per axis, and so are the flags for vertical and horizontal
    // scrolling. RemoveAllEventListeners appears to scripts as RemoveAllScrollRectChangedCallback.
    OperationsOn<ComponentOf<GameScrollRect>>(types)
        .Add<&GameScrollRect::SetVerticalNormalizedPosition>("SetVerticalNormalizedPosition", {"verticalPos"})
        .Add<&GameScrollRect::VerticalNormalizedPosition>("GetVerticalNormalizedPosition")
        .Add<&GameScrollRect::SetHorizontalNormalizedPosition>("SetHorizontalNormalizedPosition", {"horizontalPos"})
        .Add<&GameScrollRect::HorizontalNormalizedPosition>("GetHorizontalNormalizedPosition")
        .Add<&GameScrollRect::SetVertical>("SetVertical", {"isVertical"})
        .Add<&GameScrollRect::Vertical>("GetVertical")
        .Add<&GameScrollRect::SetHorizontal>("SetHorizontal", {"isHorizontal"})
        .Add<&GameScrollRect::Horizontal>("GetHorizontal")
        .Add<&GameScrollRect::AddScrollRectValueChangedCallback>("AddScrollRectValueChangedCallback", {"callBack"})
        .Add<&GameScrollRect::RemoveScrollRectChangedCallback>("RemoveScrollRectChangedCallback", {"callBack"})
        .Add<&GameScrollRect::RemoveAllEventListeners>("RemoveAllScrollRectChangedCallback");
}

void DescribeDragOperations(TypeRegistry& types) {
    // AddUIDragEvent binds the handle's method directly, so its callback isn't wrapped with the id
    // here, unlike the begin and end callbacks below. The three removals take no callback
    // argument, so a script can't name a particular listener to remove.
    LenientOperationsOn<DragHandleOf>(types)
        .Add<&UIDragHandle::AddUIDragEvent>("AddUIDragEvent", {"onDragCompleted"})
        .Add<&UIDragHandle::RemoveUIDragEvent>("RemoveUIDragEvent")
        .Add<&UIDragHandle::RemoveUIDragBeginEvent>("RemoveUIDragBeginEvent")
        .Add<&UIDragHandle::RemoveUIDragEnd>("RemoveUIDragEndEvent");
    // Begin and end are statics because SetDragAction takes the id itself, and needs it twice: to
    // find the handle and to bind the callback. Their removal entries are in the chain above, so
    // the pairs are split between the two ways of registering.
    types.Facade(kFacadeName)
        .Static("AddUIDragBeginEvent",
                &SetDragAction<&UIDragHandle::AddUIDragBeginEvent, GameUIComponentDragBeginCallback>,
                {"id", "onDragBegin"})
        .Static("AddUIDragEndEvent", &SetDragAction<&UIDragHandle::AddUIDragEnd, GameUIComponentDragEndCallback>,
                {"id", "onDragEnd"});
}

}  // namespace

// Entry point for controls the user operates. It first names the arguments of the callbacks that
// carry a value, then registers buttons, toggles, input fields and sliders, and leaves scroll
// rects and drag handles to the two describers above. Nothing is looked up here: finders and
// adapters run later, when a script calls an operation with an id.
void DescribeInteractiveOperations(TypeRegistry& types) {
    // The id comes before the value, so switching on the toggle with id 7 is reported as (7,
    // true).
    types.CallbackParameters<GameUIComponentToggleValueChangedEventCallback>(
        {"gameContentUIComponentID", "toggleValue"});
    types.CallbackParameters<GameUIComponentSliderValueChangedCallback>({"gameComponentId", "sliderValue"});
    // The scroll position arrives as two numbers and not as one vector, so a script's callback
    // needs three parameters, counting the id.
    types.CallbackParameters<GameUIComponentScrollRectOnValueChangeCallback>(
        {"gameContentUIComponentID", "vec2x", "vec2y"});
    // Adding goes through AddOnClickListener, which supplies the haptic callback, while the other
    // entries bind GameButton's own methods. Binding AddOnClickCallback directly would expose the
    // haptic parameter to scripts.
    OperationsOn<ComponentOf<GameButton>>(types)
        .Add<&AddOnClickListener>("AddOnClickListener", {"onClickCallback"})
        .Add<&GameButton::RemoveOnClickCallback>("RemoveOnClickListener", {"onClickCallback"})
        .Add<&GameButton::RemoveAllEventListeners>("RemoveAllOnClickListener")
        .Add<&GameButton::ButtonOnClickInvoke>("ButtonOnClickInvoke");
    // The one setter offered for the state is SetIsOnWithoutNotify, so a script that sets a toggle
    // and needs the listener's work done has to do that work itself.
    OperationsOn<ComponentOf<GameToggle>>(types)
        .Add<&AddToggleListener>("AddOnToggleValueChangedCallback", {"onToggleValueChangedCallback"})
        .Add<&GameToggle::RemoveToggleValueChangedCallback>("RemoveOnToggleValueChangedCallback",
                                                            {"onToggleValueChangedCallback"})
        .Add<&GameToggle::RemoveAllEventListeners>("RemoveAllOnToggleValueChangedCallback")
        .Add<&GameToggle::IsOn>("IsToggleOn")
        .Add<&GameToggle::SetIsOnWithoutNotify>("SetIsOnWithoutNotify", {"value"});
    // Text changes and end of editing have separate add and remove operations, though the
    // parameter is called onTextChangedCallback in all four. A callback must be removed through
    // the pair it was added with.
    OperationsOn<ComponentOf<GameInput>>(types)
        .Add<&GameInput::AddInputFieldTextChangedCallback>("AddOnTextChangedCallback", {"onTextChangedCallback"})
        .Add<&GameInput::RemoveInputFieldTextChangedCallback>("RemoveOnTextChangedCallback", {"onTextChangedCallback"})
        .Add<&GameInput::AddInputFieldEndEditCallback>("AddOnEndEditCallBack", {"onTextChangedCallback"})
        .Add<&GameInput::RemoveInputFieldEndEditCallback>("RemoveOnEndEditCallBack", {"onTextChangedCallback"})
        .Add<&GameInput::RemoveAllEventListeners>("RemoveAllInputEventListeners")
        .Add<&GameInput::Text>("GetInputText")
        .Add<&GameInput::SetText>("SetInputText", {"textContent"})
        .Add<&GameInput::TextComponent>("GetInputTextComponent");
    // Maximum, minimum and value are separate calls, with no check here that they agree. Only the
    // value's operations carry Slider in their script names.
    OperationsOn<ComponentOf<GameSlider>>(types)
        .Add<&GameSlider::SetMaxValue>("SetMaxValue", {"maxValue"})
        .Add<&GameSlider::MaxValue>("GetMaxValue")
        .Add<&GameSlider::SetMinValue>("SetMinValue", {"minValue"})
        .Add<&GameSlider::MinValue>("GetMinValue")
        .Add<&GameSlider::SetValue>("SetSliderValue", {"sliderValue"})
        .Add<&GameSlider::Value>("GetSliderValue");
    DescribeScrollOperations(types);
    DescribeDragOperations(types);
}

}  // namespace brannock::ui
