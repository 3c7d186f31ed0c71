// Texts by key from dictionary files, for what must be shown before the tables are open.
#pragma once

#include <unordered_map>

#include "base/text.h"
#include "engine/application.h"
#include "framework/framework_component.h"

namespace brannock::framework {

class LocalizationComponent;

// Reads a dictionary text into the component. The game supplies one for the format of its dictionaries.
class LocalizationHelper : public Object {
public:
    virtual bool ParseData(LocalizationComponent& localizationManager, const std::string& dictionaryString,
                           const Ref<Object>& userData) = 0;
};

class LocalizationComponent : public FrameworkComponent {
public:
    // The name under which dictionaries list the language.
    const std::string& Language() const { return m_language; }
    void SetLanguage(const std::string& language) { m_language = language; }

    void SetLocalizationHelper(Ref<LocalizationHelper> helper) { m_helper = std::move(helper); }
    // Through the helper, which says whether the dictionary was read whole. A null-reference error without one.
    bool ParseData(const std::string& dictionaryString, const Ref<Object>& userData = nullptr);

    // Refuses an empty key, and one that it has already.
    bool AddRawString(const std::string& key, const std::string& value);
    bool HasRawString(const std::string& key) const { return m_strings.contains(key); }
    OptionalText GetRawString(const std::string& key) const;

private:
    friend void DescribeLocalizationComponent(TypeRegistry& types);

    void Awake() override;

    std::string m_language{engine::Application::kSystemLanguage};
    // The registered class of the helper, which the component makes when it awakes.
    std::string m_helperTypeName;
    std::unordered_map<std::string, std::string> m_strings;
    Ref<LocalizationHelper> m_helper;
};

void DescribeLocalizationComponent(TypeRegistry& types);

}  // namespace brannock::framework
