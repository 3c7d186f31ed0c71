/*
 * Carries out clicks, toggling and sliding, and shows the result by tints and anchors. Clicks and
 * drags take effect only while AcceptsInput holds, but calls from code to InvokeClick, SetIsOn or
 * SetValue skip that test. Toggles and sliders store their new state before they tell listeners.
 * Some described fields are written straight to the members, so OnEnable brings the display, the
 * toggle's group and the slider's value in line with them.
 */
#include "engine/ui/selectable.h"

#include "base/reflection/type_registry.h"
#include "engine/ui/image.h"

namespace brannock::engine {
namespace {

void CallByName(const SceneObject& target, const std::string& name) {
    for (const Ref<Component>& component : target.Components()) {
        const Member* member = component->GetType().FindMember(name);
        // A field or a static method of that name is passed over, and the search goes on with the
        // next component.
        if (!member || member->role != Member::Role::Method || member->isStatic) continue;
        member->function.Call({Value::Of(component)});
        return;
    }
    throw Error(fmt::format("No component of '{}' has the method '{}'.", target.Name(), name));
}

}  // namespace
namespace {

// Anchors the rectangle between two shares of its parent along the axis, and over all of it across.
void AnchorBetween(RectTransform& rect, int axis, float from, float to) {
    Vector2 min(0), max(1);
    min[axis] = from;
    max[axis] = to;
    rect.SetAnchorMin(min);
    rect.SetAnchorMax(max);
}

}  // namespace

bool Selectable::AcceptsInput() const {
    return IsActiveAndEnabled() && m_isInteractable && CanvasGroup::On(GetSceneObject()).interactable;
}

void Selectable::ShowState() {
    const Ref<Graphic> target = m_targetGraphic ? m_targetGraphic : GetComponent<Graphic>();
    // Not being interactable outranks being pressed. Canvas groups have no say here, though they
    // do in AcceptsInput.
    const Color tint = !m_isInteractable ? m_disabledColor : m_isPressed ? m_pressedColor : Color();
    if (target) target->SetTint(IsActiveAndEnabled() ? tint : Color());
}

void Button::OnPointerClick(const PointerEvent&) {
    if (AcceptsInput()) InvokeClick();
}

void Button::InvokeClick() {
    // If the bound method is missing, the error leaves here and the listeners are not called.
    if (clickTarget) CallByName(*clickTarget, clickMethod);
    onClick();
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (AcceptsInput()) SetIsOn(!m_isOn);
}

void Toggle::Set(bool isOn, bool notifies) {
    const bool isGrouped = m_group && m_group->IsActiveAndEnabled() && IsActiveAndEnabled();
    if (isOn == m_isOn) return;
    m_isOn = isOn;
    // The last toggle that is on refuses to go off: it is restored without an event. The new state
    // has to be stored before this test, since the test reads it through the group's list.
    if (isGrouped && !m_group->allowSwitchOff && std::ranges::none_of(m_group->m_toggles, &Toggle::IsOn)) {
        m_isOn = true;
        return;
    }
    const Ref<Toggle> held = this;  // A listener may destroy it.
    ShowCheckMark();
    // This toggle already counts as on, so the others pass the test above. With A on and B
    // clicked, A goes off and reports false before B reports true.
    if (isGrouped && isOn) SwitchOthersOff(notifies);
    if (notifies) onValueChanged(m_isOn);
}

void Toggle::SwitchOthersOff(bool notifies) {
    // Works on a copy, because listeners may enable, disable or regroup toggles and so change the
    // list.
    for (const Ref<Toggle>& other : std::vector(m_group->m_toggles)) {
        if (other && other != this) other->Set(false, notifies);
    }
}

// Leaving comes first, as LeaveGroup finds the old group through m_group. A disabled toggle only
// remembers the group, and joins it in OnEnable.
void Toggle::SetGroup(const Ref<ToggleGroup>& group) {
    LeaveGroup();
    m_group = group;
    JoinGroup();
}

void Toggle::JoinGroup() {
    if (!m_group || !IsActiveAndEnabled()) return;
    m_group->m_toggles.push_back(this);
    // The newcomer wins over a toggle that was on before, which is told of it. A newcomer that is
    // off switches nothing on, so a group may start with none on.
    if (m_isOn) SwitchOthersOff(true);
}

void Toggle::LeaveGroup() {
    // A destroyed group, too, must let go.
    if (ToggleGroup* group = m_group.Get()) std::erase(group->m_toggles, this);
}

void Toggle::ShowCheckMark() {
    // The flag becomes an alpha of 1 or 0, so the mark turns transparent but stays active.
    if (m_checkMark) m_checkMark->SetTint(Color().WithAlpha(m_isOn));
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowCheckMark();
    JoinGroup();
}

void Toggle::OnDisable() {
    LeaveGroup();
    Selectable::OnDisable();
}

void Slider::SetValue(float value) {
    value = Clamp(std::isnan(value) ? m_min : value, m_min, m_max);
    // Under the default rounding mode, halves go to the even number: 2.5 becomes 2 and 3.5 becomes
    // 4.
    if (m_usesWholeNumbers) value = std::nearbyint(value);
    const bool hasChanged = std::exchange(m_value, value) != value;
    // Needed even for an unchanged value, since a new minimum or maximum moves its place on the
    // track.
    ShowValue();
    if (hasChanged) onValueChanged(value);
}

void Slider::ShowValue() {
    // A value of 3 in 0 to 10 puts a reversed slider's handle at 0.7, with the fill from 0.7 to 1.
    // A filled image gets 0.3 in either direction.
    const float at = IsReversed() ? 1 - NormalizedValue() : NormalizedValue();
    if (m_handle) AnchorBetween(*m_handle, Axis(), at, at);
    if (!m_fill) return;
    if (const auto image = m_fill->GetComponent<Image>(); image && image->GetDrawType() == Image::DrawType::Filled) {
        image->SetFillAmount(NormalizedValue());
    } else {
        AnchorBetween(*m_fill, Axis(), IsReversed() ? at : 0, IsReversed() ? 1 : at);
    }
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    SetValue(m_value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    event.usesDragThreshold = false;
    const auto onHandle = m_handle ? ScreenToLocalPoint(*m_handle, event.position, event.camera) : std::nullopt;
    const bool isOnHandle = onHandle && m_handle->GetRect().Contains(*onHandle);
    // Taken on its handle, the slider stays put until the pointer moves. Elsewhere the handle
    // jumps to the pointer, and the grip must be zero before OnDrag subtracts it.
    m_grip = isOnHandle ? *onHandle : Vector2(0);
    if (!isOnHandle) OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    const Ref<RectTransform>& moving = m_handle ? m_handle : m_fill;
    const Ref<RectTransform> track = moving ? moving->Parent().As<RectTransform>() : GetComponent<RectTransform>();
    const auto local = track ? ScreenToLocalPoint(*track, event.position, event.camera) : std::nullopt;
    if (!local || !AcceptsInput()) return;
    const Rect& rect = track->GetRect();
    // On a track from -100 to 100, a pointer at 50 with a grip of 10 gives 40, so a share of 0.7,
    // or 0.3 when reversed.
    const float share = InverseLerp(rect.Min()[Axis()], rect.Max()[Axis()], (*local - m_grip)[Axis()]);
    SetValue(Lerp(m_min, m_max, IsReversed() ? 1 - share : share));
}

void DescribeSelectables(TypeRegistry& types) {
    using enum Slider::Direction;
    types.NativeEnum<Slider::Direction>("SliderDirection", {{"LeftToRight", LeftToRight},
                                                            {"RightToLeft", RightToLeft},
                                                            {"BottomToTop", BottomToTop},
                                                            {"TopToBottom", TopToBottom}});
    types.Class<Selectable, Behaviour>("Selectable")
        .Field("interactable", &Selectable::Interactable, &Selectable::SetInteractable)
        .Field("targetGraphic", &Selectable::m_targetGraphic)
        .Field("pressedColor", &Selectable::m_pressedColor)
        .Field("disabledColor", &Selectable::m_disabledColor)
        .Property("Interactable", &Selectable::Interactable, &Selectable::SetInteractable);
    types.Class<Button, Selectable>("Button")
        .Field("clickTarget", &Button::clickTarget)
        .Field("clickMethod", &Button::clickMethod);
    types.Class<ToggleGroup, Behaviour>("ToggleGroup").Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
    types.Class<Toggle, Selectable>("Toggle")
        .Field("isOn", &Toggle::m_isOn)
        .Field("graphic", &Toggle::m_checkMark)
        .Field("group", &Toggle::Group, &Toggle::SetGroup)
        .Property("IsOn", &Toggle::IsOn, &Toggle::SetIsOn);
    // The range and the value are stored as they come, so their order does not matter. SetValue
    // clamps them together in OnEnable.
    types.Class<Slider, Selectable>("Slider")
        .Field("fillRect", &Slider::m_fill)
        .Field("handleRect", &Slider::m_handle)
        .Field("direction", &Slider::m_direction)
        .Field("minValue", &Slider::m_min)
        .Field("maxValue", &Slider::m_max)
        .Field("wholeNumbers", &Slider::m_usesWholeNumbers)
        .Field("value", &Slider::m_value)
        .Property("Value", &Slider::GetValue, &Slider::SetValue);
}

}  // namespace brannock::engine
