#include "framework/localization_component.h"

#include <pugixml.hpp>

#include "base/reflection/type_registry.h"

namespace brannock::framework {

// The client hands its dictionary here, in the place of an `XmlLocalizationHelper` of its own.
bool LocalizationComponent::ParseData(std::string_view dictionary) {
    pugi::xml_document document;
    if (!document.load_buffer(dictionary.data(), dictionary.size())) return false;
    const pugi::xml_node root = document.child("Dictionaries");
    if (!root) return false;

    for (const pugi::xml_node& section : root.children("Dictionary")) {
        // A dictionary that names no language is for none.
        const pugi::xml_attribute language = section.attribute("Language");
        if (!language || language.value() != m_language) continue;
        for (const pugi::xml_node& entry : section.children("String")) {
            const pugi::xml_attribute value = entry.attribute("Value");
            if (!value || !AddRawString(entry.attribute("Key").value(), value.value())) return false;
        }
    }
    return true;
}

bool LocalizationComponent::AddRawString(const std::string& key, const std::string& value) {
    return !key.empty() && m_strings.emplace(key, value).second;
}

OptionalText LocalizationComponent::GetRawString(const std::string& key) const {
    const auto found = m_strings.find(key);
    return found == m_strings.end() ? std::nullopt : OptionalText(found->second);
}

void DescribeLocalizationComponent(TypeRegistry& types) {
    types.Class<LocalizationComponent, FrameworkComponent>("LocalizationComponent")
        .Property("Language", &LocalizationComponent::Language, &LocalizationComponent::SetLanguage)
        .Stored()
        .Method("ParseData", &LocalizationComponent::ParseData)
        .Method("AddRawString", &LocalizationComponent::AddRawString)
        .Method("HasRawString", &LocalizationComponent::HasRawString)
        .Method("GetRawString", &LocalizationComponent::GetRawString);
}

}  // namespace brannock::framework
