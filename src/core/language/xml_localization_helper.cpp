/*
 * Parses an XML dictionary and adds the strings of the current language to the localization
 * component. Strings added before a failure stay added.
 */
#include "core/language/xml_localization_helper.h"

#include <pugixml.hpp>

namespace brannock::core {

bool XmlLocalizationHelper::ParseData(framework::LocalizationComponent& localizationManager,
                                      const std::string& dictionaryString, const Ref<Object>&) {
    pugi::xml_document document;
    if (!document.load_buffer(dictionaryString.data(), dictionaryString.size())) return false;
    const pugi::xml_node root = document.child("Dictionaries");
    if (!root) return false;

    for (const pugi::xml_node& section : root.children("Dictionary")) {
        const pugi::xml_attribute language = section.attribute("Language");
        // A section without a language fails the whole parse, even after a matching one has been
        // read.
        if (!language) return false;
        // Sections in other languages are skipped without looking at their entries.
        if (language.value() != localizationManager.Language()) continue;
        for (const pugi::xml_node& entry : section.children("String")) {
            const pugi::xml_attribute key = entry.attribute("Key"), value = entry.attribute("Value");
            if (!key || !value || !localizationManager.AddRawString(key.value(), value.value())) return false;
        }
    }
    return true;
}

}  // namespace brannock::core
