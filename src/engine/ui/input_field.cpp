/*
 * Edits a line or a block of text from typed characters while the field is selected.
 * OnUpdateSelected feeds them to Type, which builds the new text and passes it to SetText, where
 * the limit, the display and the change event are handled.
 */
#include "engine/ui/input_field.h"

#include "base/reflection/type_registry.h"
#include "engine/input/input.h"

namespace brannock::engine {

void InputField::SetText(const std::string& text) {
    // Counts code points, not bytes, so a cut never splits a character's encoding. A limit of 0 or
    // less means none.
    const std::string accepted = m_characterLimit > 0 ? ToUtf8(ToUtf32(text).substr(0, m_characterLimit)) : text;
    // Unchanged text raises no event, as when a character beyond the limit is cut off again.
    if (std::exchange(m_text, accepted) == accepted) return;
    ShowText();
    onValueChanged(accepted);
}

void InputField::BeginEditing() {
    if (!AcceptsInput()) return;
    EventSystem::SetSelected(GetSceneObject());
    // Selecting comes first and may run other code, so the state is checked after it.
    m_isEditing = IsActiveAndEnabled();
}

void InputField::EndEditing() {
    // Clearing the flag before the call means one event per edit, even if a handler ends editing
    // again.
    if (std::exchange(m_isEditing, false)) onEndEdit(std::string(m_text));
}

void InputField::OnUpdateSelected() {
    for (const char32_t character : ToUtf32(Input::TypedText())) {
        // Checked for each character, since a line break may end the edit midway: of "ab\ncd" a
        // single line takes "ab".
        if (m_isEditing && AcceptsInput()) Type(character);
    }
}

void InputField::Type(char32_t character) {
    if (character == U'\n' && !m_isMultiLine) return EndEditing();
    std::u32string text = ToUtf32(m_text);
    if (character == U'\b' && !text.empty()) text.pop_back();
    // Other control characters, such as a tab, leave the text as it was.
    if (character >= U' ' || character == U'\n') text += character;
    SetText(ToUtf8(text));
}

void InputField::ShowText() {
    if (m_placeholder) m_placeholder->SetEnabled(m_text.empty());
    if (!m_label) return;
    TextStyle style = m_label->Style();
    // Keeps typed markup visible as plain characters.
    style.richText = false;
    m_label->SetStyle(style);
    m_label->SetText(m_text);
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    ShowText();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    // Disabling during an edit therefore still raises onEndEdit.
    EndEditing();
}

void DescribeInputField(TypeRegistry& types) {
    // The text field writes the member directly, without limit or event, and OnEnable brings it to
    // the label; the Text property goes through SetText.
    types.Class<InputField, Selectable>("InputField")
        .Field("text", &InputField::m_text)
        .Field("textComponent", &InputField::m_label)
        .Field("placeholder", &InputField::m_placeholder)
        .Field("characterLimit", &InputField::m_characterLimit)
        .Field("multiLine", &InputField::m_isMultiLine)
        .Property("Text", &InputField::GetText, &InputField::SetText)
        .Property("TextComponent", &InputField::TextComponent);
}

}  // namespace brannock::engine
