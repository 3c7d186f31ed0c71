// The line on the loading screen that tells how far a download has come.
#pragma once

#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace brannock::core {

// "1023 Bytes", "1.00 KB", "1.00 MB" and so on.
std::string SizeText(int64_t bytes);
// "50% (5.00 MB/10.00 MB)".
std::string ProgressText(float fraction, int64_t bytes, int64_t totalBytes);

class UpdateResourceForm : public engine::Behaviour {
public:
    // Shows the description; the slider is the template's own.
    void SetProgress(float progress, const std::string& description);

private:
    friend void DescribeUpdateResourceForm(TypeRegistry& types);

    Ref<engine::TextGraphic> m_DescriptionText;
    Ref<engine::Slider> m_ProgressSlider;
};

void DescribeUpdateResourceForm(TypeRegistry& types);

}  // namespace brannock::core
