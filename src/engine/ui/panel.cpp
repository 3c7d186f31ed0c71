/*
 * Keeps the list of shown panels and works their controls by name. Press, Get and Set find their
 * control through Control, which searches the groups and rows in order, and Set fits the value to
 * the control before passing it on.
 */
#include "engine/ui/panel.h"

#include "base/number.h"

namespace brannock::engine {
namespace {

std::vector<Ref<Panel>> g_shown;

// A control with a range needs a type as well. For a whole-number control from 0 to 10, 12.7 is
// clamped to 10 and then rounded.
Value WithinRange(const PanelControl& control, const Value& value) {
    if (!control.range) return value;
    const double number = Clamp(value.AsReal(), control.range->first, control.range->second);
    return control.type->kind == Kind::Real ? Value::Real(number, control.type) : Value::Int(RoundToInt(number));
}

}  // namespace

const std::vector<Ref<Panel>>& Panel::Shown() { return g_shown; }

Ref<Panel> Panel::FindShown(std::string_view title) {
    const auto found = std::ranges::find(g_shown, title, [](const Ref<Panel>& panel) { return panel->Title(); });
    return found == g_shown.end() ? nullptr : *found;
}

void Panel::SetShown(bool isShown) {
    const Ref<Panel> self = this;
    // Removing first keeps a panel from being listed twice, and moves one that is shown again to
    // the end.
    RemoveFirst(g_shown, self);
    if (isShown) g_shown.push_back(self);
}

void Panel::AddRow(Row row, const std::string& group) {
    auto found = std::ranges::find(m_groups, group, &Group::title);
    // The insertion at the end may move the groups, so the iterator it returns replaces the old
    // one.
    if (found == m_groups.end()) found = m_groups.insert(found, {group});
    found->rows.push_back(std::move(row));
}

const PanelControl& Panel::Control(std::string_view name) const {
    for (const Group& group : m_groups) {
        for (const Row& row : group.rows) {
            if (const auto found = std::ranges::find(row, name, &PanelControl::name); found != row.end()) return *found;
        }
    }
    throw Error(ErrorKind::KeyNotFound, "The panel has no control '" + std::string(name) + "'.");
}

void Panel::Press(std::string_view name) const { Control(name).press(); }

Value Panel::Get(std::string_view name) const { return Control(name).get(); }

void Panel::Set(std::string_view name, Value value) const {
    const PanelControl& control = Control(name);
    value = WithinRange(control, value);
    // The comparison follows the clamping: 15 sent to a control that shows its upper limit of 10
    // is no change. Values are compared by their text.
    if (control.hearsRepeats || value.ToString() != control.get().ToString()) control.set(value);
}

}  // namespace brannock::engine
