// The reader of the XML dictionaries that the client gives the framework's localization component.
#pragma once

#include "framework/localization_component.h"

namespace brannock::core {

class XmlLocalizationHelper final : public framework::LocalizationHelper {
public:
    // Adds the strings of the manager's language. False at the first that is refused or cannot be read.
    bool ParseData(framework::LocalizationComponent& localizationManager, const std::string& dictionaryString,
                   const Ref<Object>& userData) override;
};

}  // namespace brannock::core
