// The debug options, and the panel that shows them on a debug device. The options themselves are members described to
// the type registry; see option_list.h.
#pragma once

#include "base/delegate.h"
#include "base/text.h"
#include "core/config/game_config.h"

namespace brannock::devtools {

enum class TriggerTaskType { MainTask, VoraTask, EngueTask, BennyTask, EdwardTask };

class DebugOptions : public Object {
public:
    static constexpr const char* kPanelTitle = "Debug options";

    static DebugOptions& Current();
    // Shows the panel when the device's debug switch is on, and takes it away when it is off.
    static void FollowDebugSwitch();

    // These two are stored settings.
    static bool SkipGuide();
    static void SetSkipGuide(bool skips);
    // On when not 0.
    static int OnlyPlayLevel();

    void OnPropertyChanged(const std::string& propertyName) { PropertyChanged(this, propertyName); }

    // Raised when one option changes what another shows.
    Event<void(const Ref<Object>&, const std::string&)> PropertyChanged;

    // What has been entered in the panel. A text is absent until it is first set.
    core::ServerType servalue = core::ServerType::None;
    OptionalText GoodsIDContent, GoodsCountContent, GMContent, GMKickAccount, UserId, InputTownCutscene;
    TriggerTaskType nowChangeTaskType = TriggerTaskType::MainTask;
    int taskAdcooling = core::GameConfig::Instance().TaskAdcooling;
    int CalcGiftID = 0;
    bool isShowAllBubble = false, tickeyNewIsOn = false;
    float intensity = 0, sharpness = 0, duration = 0;
    int CurTestId = 66666;
};

void DescribeDebugOptions(TypeRegistry& types);

}  // namespace brannock::devtools
