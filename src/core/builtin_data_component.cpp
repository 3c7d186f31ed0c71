/*
 * Turns two text assets into usable data: one is parsed as JSON into the optional build info, the
 * other goes to the localization component as dictionary text. The assets and the form templates
 * are fields bound by name in the type registry, so they have to be filled before either init
 * method runs. An init method whose asset is unset or has no text does nothing.
 */
#include "core/builtin_data_component.h"

#include "base/json_record.h"
#include "base/log.h"
#include "base/reflection/type_registry.h"
#include "core/game_client.h"
#include "core/startup/screens/announcement.h"
#include "core/startup/screens/update_resource_form.h"
#include "framework/localization_component.h"
#include "ui/forms/dialog_form.h"

namespace brannock::core {

void BuiltinDataComponent::InitBuildInfo() {
    if (!m_BuildInfoTextAsset || m_BuildInfoTextAsset->Text().empty()) return;
    // Until this line has run, `m_BuildInfo` holds no value. A second call replaces the record as
    // a whole.
    m_BuildInfo = FromJson<core::BuildInfo>(Json::Parse(m_BuildInfoTextAsset->Text()));
}

void BuiltinDataComponent::InitDefaultDictionary() {
    if (!m_DefaultDictionaryTextAsset || m_DefaultDictionaryTextAsset->Text().empty()) return;
    // The reader stops at the first fault: what stands before it is kept, and nothing of a text that is not XML.
    if (!BrannockGameClient::Localization->ParseData(m_DefaultDictionaryTextAsset->Text())) {
        Log::Error(
            "The dictionary '{}' cannot be read: its texts from the first fault on are left out, and all of them when "
            "it is not well-formed XML.",
            m_DefaultDictionaryTextAsset->Name());
    }
}

void DescribeBuiltinData(TypeRegistry& types) {
    types.NativeClass<BuiltinDataComponent, framework::FrameworkComponent>("BuiltinDataComponent")
        .Field("m_BuildInfoTextAsset", &BuiltinDataComponent::m_BuildInfoTextAsset)
        .Field("m_DefaultDictionaryTextAsset", &BuiltinDataComponent::m_DefaultDictionaryTextAsset)
        .Field("m_UpdateResourceFormTemplate", &BuiltinDataComponent::m_UpdateResourceFormTemplate)
        .Field("m_ConfirmDialog", &BuiltinDataComponent::m_ConfirmDialog)
        .Field("m_UIAnnouncement", &BuiltinDataComponent::m_UIAnnouncement);
}

}  // namespace brannock::core
