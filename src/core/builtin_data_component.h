// The few texts and forms that the client needs before any resource has been loaded or downloaded.
#pragma once

#include "engine/assets/assets.h"
#include "framework/framework_component.h"

namespace brannock::ui {
// A forward declaration is enough here, because the header only holds and returns a `Ref`; the
// .cpp includes the complete type.
class DialogForm;
}

namespace brannock::core {

class UIAnnouncement;
class UpdateResourceForm;

struct BuildInfo {
    std::string GameVersion;
    int InternalGameVersion = 0;
    std::string CheckVersionUrl, WindowsAppUrl, MacOSAppUrl, IOSAppUrl, AndroidAppUrl;

    // One field list for every visitor: `auto&` also binds to a const record, so the same function
    // can serve reading and writing. A member missing from this list is never visited, and keeps
    // its default when a record is filled this way.
    static void Fields(auto& self, auto&& field) {
        field("GameVersion", self.GameVersion);
        field("InternalGameVersion", self.InternalGameVersion);
        field("CheckVersionUrl", self.CheckVersionUrl);
        field("WindowsAppUrl", self.WindowsAppUrl);
        field("MacOSAppUrl", self.MacOSAppUrl);
        field("IOSAppUrl", self.IOSAppUrl);
        field("AndroidAppUrl", self.AndroidAppUrl);
    }
};

class BuiltinDataComponent : public framework::FrameworkComponent {
public:
    // Has no value until `InitBuildInfo` has parsed an asset with text, so test it before use. The
    // type is qualified because the plain name means this method inside the class.
    const std::optional<core::BuildInfo>& BuildInfo() const { return m_BuildInfo; }
    void InitBuildInfo();
    void InitDefaultDictionary();

    // Templates, which their users copy under the loading screen.
    const Ref<UpdateResourceForm>& UpdateResourceFormTemplate() const { return m_UpdateResourceFormTemplate; }
    const Ref<ui::DialogForm>& UpdateResourceConfirmDialogForm() const { return m_ConfirmDialog; }
    const Ref<UIAnnouncement>& GetUIAnnouncement() const { return m_UIAnnouncement; }

private:
    // Needs friendship to take the addresses of the private fields.
    friend void DescribeBuiltinData(TypeRegistry& types);

    Ref<engine::TextAsset> m_BuildInfoTextAsset;
    Ref<engine::TextAsset> m_DefaultDictionaryTextAsset;
    Ref<UpdateResourceForm> m_UpdateResourceFormTemplate;
    Ref<ui::DialogForm> m_ConfirmDialog;
    Ref<UIAnnouncement> m_UIAnnouncement;
    std::optional<core::BuildInfo> m_BuildInfo;
};

void DescribeBuiltinData(TypeRegistry& types);

}  // namespace brannock::core
