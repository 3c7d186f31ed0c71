// A text that the player can type into.
#pragma once

#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace brannock::engine {

// A click begins editing, always at the end of the text; the return key or a press elsewhere ends it.
class InputField : public Selectable, public PointerClickHandler, public DeselectHandler, public UpdateSelectedHandler {
public:
    const std::string& GetText() const { return m_text; }
    // Cut to the character limit.
    void SetText(const std::string& text);
    const Ref<Text>& TextComponent() const { return m_label; }

    const Ref<Graphic>& Placeholder() const { return m_placeholder; }
    bool IsEditing() const { return m_isEditing; }
    void BeginEditing();
    void EndEditing();

    void OnPointerClick(const PointerEvent&) override { BeginEditing(); }
    void OnSelect() override { BeginEditing(); }
    void OnDeselect() override { EndEditing(); }
    void OnUpdateSelected() override;

    Event<void(const std::string&)> onValueChanged, onEndEdit;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void DropReferences() override {
        onValueChanged.Clear();
        onEndEdit.Clear();
    }

private:
    friend void DescribeInputField(TypeRegistry& types);

    void Type(char32_t character);
    void ShowText();

    std::string m_text;
    Ref<Text> m_label;
    Ref<Graphic> m_placeholder;
    // 0 for none.
    int m_characterLimit = 0;
    bool m_isMultiLine = false;
    bool m_isEditing = false;
};

void DescribeInputField(TypeRegistry& types);

}  // namespace brannock::engine
