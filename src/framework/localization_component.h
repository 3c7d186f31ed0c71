// Texts by key from dictionary files, for what must be shown before the tables are open.
#pragma once

#include <unordered_map>

#include "base/text.h"
#include "engine/application.h"
#include "framework/framework_component.h"

namespace brannock::framework {

class LocalizationComponent : public FrameworkComponent {
public:
    // The name under which dictionaries list the language.
    const std::string& Language() const { return m_language; }
    void SetLanguage(const std::string& language) { m_language = language; }

    // Adds the current language's strings from an XML dictionary. False at the first that is malformed or refused.
    bool ParseData(std::string_view dictionary);

    // Refuses an empty key, and one that it has already.
    bool AddRawString(const std::string& key, const std::string& value);
    bool HasRawString(const std::string& key) const { return m_strings.contains(key); }
    OptionalText GetRawString(const std::string& key) const;

private:
    std::string m_language{engine::Application::kSystemLanguage};
    std::unordered_map<std::string, std::string> m_strings;
};

void DescribeLocalizationComponent(TypeRegistry& types);

}  // namespace brannock::framework
