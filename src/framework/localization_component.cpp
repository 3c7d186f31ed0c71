/*
 * Holds texts by key and leaves the reading of dictionaries to a helper object. The helper is made
 * by class name in Awake or set by the game, and it must be there before ParseData is called.
 * ParseData hands the component itself to the helper, which can then fill it through AddRawString.
 */
#include "framework/localization_component.h"

#include "base/log.h"
#include "base/reflection/type.h"
#include "base/reflection/type_registry.h"

namespace brannock::framework {

void LocalizationComponent::Awake() {
    FrameworkComponent::Awake();
    // Without a name, a helper that was set earlier stays in place.
    if (m_helperTypeName.empty()) return;
    const Type* type = TypeRegistry::Instance().Find(m_helperTypeName);
    m_helper = type ? type->Create().As<LocalizationHelper>() : nullptr;
    // Covers both an unknown name and a class that is no helper. The component wakes all the same,
    // and ParseData throws later.
    if (!m_helper) Log::Error("There is no localization helper named '{}'.", m_helperTypeName);
}

bool LocalizationComponent::ParseData(const std::string& dictionaryString, const Ref<Object>& userData) {
    if (!m_helper)
        throw Error(ErrorKind::NullReference, "The localization component has no helper to read dictionaries.");
    return m_helper->ParseData(*this, dictionaryString, userData);
}

bool LocalizationComponent::AddRawString(const std::string& key, const std::string& value) {
    // The first text of a key stays: adding "title" as "A" and then as "B" returns false the
    // second time and keeps "A".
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
        .Field("m_helperTypeName", &LocalizationComponent::m_helperTypeName)
        .Method("ParseData", &LocalizationComponent::ParseData, {"dictionaryString", "userData"}, {Ref<Object>()})
        .Method("AddRawString", &LocalizationComponent::AddRawString, {"key", "value"})
        .Method("HasRawString", &LocalizationComponent::HasRawString, {"key"})
        .Method("GetRawString", &LocalizationComponent::GetRawString, {"key"});
}

}  // namespace brannock::framework
