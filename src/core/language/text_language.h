// Behaviours that fill a text widget from a language key when they wake.
#pragma once

#include "core/language/language_tool.h"
#include "engine/ui/text.h"

namespace brannock::core {

template <class Widget>
class TextLanguage : public engine::Behaviour {
public:
    void Refresh() { text->SetText(C_LanguageTool::Get(langKey)); }

    std::string langKey;
    // Unless the template names another, the one beside it.
    Ref<Widget> text;

private:
    void Awake() override {
        if (!text) text = GetComponent<Widget>();
        Refresh();
    }
};

using UITextLanguage = TextLanguage<engine::Text>;
using UIMeshTextLanguage = TextLanguage<engine::MeshText>;

void DescribeTextLanguage(TypeRegistry& types);

}  // namespace brannock::core
