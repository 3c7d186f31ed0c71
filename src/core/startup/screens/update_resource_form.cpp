/*
 * Turns byte counts into short texts for the download line on the loading screen: ProgressText
 * builds on SizeText, and SetProgress shows the finished description and ignores the number.
 */
#include "core/startup/screens/update_resource_form.h"

#include "base/reflection/type_registry.h"

namespace brannock::core {

std::string SizeText(int64_t bytes) {
    constexpr int kStep = 1024;
    if (bytes < kStep) return fmt::format("{0} Bytes", bytes);

    const char* prefix = "KMGTPE";
    int64_t unit = kStep;
    // 5242880 bytes divided by 1024 gives 5120, so the unit grows once and the text is "5.00 MB".
    // The largest int64_t stops at E, before the unit can overflow.
    for (; bytes / unit >= kStep; unit *= kStep) ++prefix;
    return fmt::format("{:.2f} {}B", static_cast<float>(bytes) / static_cast<float>(unit), *prefix);
}

std::string ProgressText(float fraction, int64_t bytes, int64_t totalBytes) {
    return fmt::format("{0}% ({1}/{2})", FloorToInt(fraction * 100), SizeText(bytes), SizeText(totalBytes));
}

void UpdateResourceForm::SetProgress(float, const std::string& description) { m_DescriptionText->SetText(description); }

void DescribeUpdateResourceForm(TypeRegistry& types) {
    types.NativeClass<UpdateResourceForm, engine::Behaviour>("UpdateResourceForm")
        .Field("m_DescriptionText", &UpdateResourceForm::m_DescriptionText)
        .Field("m_ProgressSlider", &UpdateResourceForm::m_ProgressSlider);
}

}  // namespace brannock::core
