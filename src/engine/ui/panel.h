// A developer's panel as a model: groups of rows of controls. A window draws the shown ones each frame, and
// controls can be worked by name without one.
#pragma once

#include "base/reflection/convert.h"

namespace brannock::engine {

// A button when it has `press`. Otherwise it shows a value, with the editor of its type when it has `set`.
struct PanelControl {
    // The label, unless another is given.
    std::string name;
    std::string label;
    Action press;

    const Type* type = nullptr;
    Delegate<Value()> get;
    Delegate<void(const Value&)> set;
    // For a number.
    std::optional<std::pair<double, double>> range;
    std::optional<double> step;
    // Also hears of a value that is the one it shows.
    bool hearsRepeats = false;

    static PanelControl Button(const std::string& label, Action press) { return {label, label, std::move(press)}; }
    template <class T>
    static PanelControl Field(const std::string& label, Delegate<T()> get, Delegate<void(T)> set = {}) {
        PanelControl control{label, label, {}, &TypeOf<T>(), [get] { return ToValue(get()); }};
        if (set) control.set = [set](const Value& value) { set(FromValue<T>(value)); };
        return control;
    }
};

class Panel : public Object {
public:
    using Row = std::vector<PanelControl>;

    struct Group {
        std::string title;
        std::vector<Row> rows;
    };

    // In pixels from the top left of the screen. Zero leaves the choice to the window.
    struct Layout {
        Rect area{};
        Vector2 contentSize{}, buttonSize{};
        float fontSize = 0, spacing = 0;
    };

    explicit Panel(std::string title) : m_title(std::move(title)) {}

    // In the order of showing.
    static const std::vector<Ref<Panel>>& Shown();
    static Ref<Panel> FindShown(std::string_view title);
    void SetShown(bool isShown);

    const std::string& Title() const { return m_title; }
    const std::vector<Group>& Groups() const { return m_groups; }
    // Groups stand in the order of their first rows.
    void AddRow(Row row, const std::string& group = {});
    void Clear() { m_groups.clear(); }

    // These take the first control of that name, and are a key-not-found error without one.
    const PanelControl& Control(std::string_view name) const;
    void Press(std::string_view name) const;
    Value Get(std::string_view name) const;
    // Keeps a number within its range. An ordinary control hears only of a change.
    void Set(std::string_view name, Value value) const;

    Layout layout;

private:
    std::string m_title;
    std::vector<Group> m_groups;
};

}  // namespace brannock::engine
