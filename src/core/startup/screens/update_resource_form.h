// The line on the loading screen that tells how far a download has come.
#pragma once

#include "engine/ui/text.h"

namespace brannock::core {

// "1023 Bytes", "1.00 KB", "1.00 MB" and so on.
std::string SizeText(int64_t bytes);

class UpdateResourceForm : public engine::Behaviour {
public:
    // Shows "50% (5.00 MB/10.00 MB)", and returns the fraction.
    float SetProgress(int64_t bytes, int64_t totalBytes);

private:
    friend void DescribeUpdateResourceForm(TypeRegistry& types);

    Ref<engine::TextGraphic> m_DescriptionText;
};

void DescribeUpdateResourceForm(TypeRegistry& types);

}  // namespace brannock::core
