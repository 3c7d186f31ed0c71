// The options for the device's settings and for its save.
#include "core/tools/public_tools.h"
#include "core/utils/debug_util.h"
#include "core/utils/device_helper.h"
#include "data/storage/storage_component.h"
#include "devtools/options/option_list.h"
#include "framework/framework_component.h"
#include "net/account/user_component.h"
#include "platform/device/performance_adaptor.h"
#include "progress/player/user_info.h"

namespace brannock::devtools {
namespace {

using Client = core::BrannockGameClient;
using core::GameConfig;
using core::PublicTools;
using platform::PerformanceQualityAdaptor;

constexpr char kElementCollectKey[] = "ElementCollectCheatSwitch";
constexpr uint64_t kVersionSetback = 99999;

void OnSerChangeDone(DebugOptions& options) {
    if (options.servalue == core::ServerType::None) return;
    GameConfig& config = GameConfig::Instance();
    config.SetServerType(options.servalue);
    Client::User->DeleteDataAndQuit();
    core::Qel_Test::Log(
        fmt::format("当前服务器地址:       {}     {}", ToText(config.serverType()), ToText(config.serverType())));
}

// Here the server type goes too.
void ClearUserLevel() {
    Client::User->DeleteDataAndQuit();
    engine::Prefs::DeleteAll();
    engine::Application::ShuttingDown().Add(&engine::Prefs::DeleteAll);
}

auto& FinishedGuides() { return progress::Player().UserData().BrannockAlreadyGuideList(); }

void ResetGuide(bool resets) {
    if (resets && !DebugOptions::SkipGuide()) FinishedGuides().Clear();
}

}  // namespace

void DescribeSystemOptions(TypeRegistry& types) {
    OptionList(types, "系统设置")
        .Row(
            "Resolution", {"分辨率比例", 0, {{0.2, 1}}, 0.05},
            [] { return PerformanceQualityAdaptor::Instance().Factor(); },
            [](float factor) { PerformanceQualityAdaptor::Instance().ChangeResolution(factor); })
        .Button("OnSerChangeDone", {"ServerDone", 1}, &OnSerChangeDone)
        .Row("serverType", {"Server", 2}, &DebugOptions::servalue)
        .Row("nowRealSerType", {"nowRealSerType", 3}, [] { return GameConfig::Instance().serverType(); })
        // A field, so that the id can be selected.
        .Row("DeviceId", {"当前设备ID", 5}, &core::DeviceHelper::GetDeviceId, [](const std::string&) {})
        .Row("IsLog", {"日志", 6}, &Log::IsEnabled, &Log::SetEnabled)
        .ScriptSwitch<kSkipGuideKey>("SkipGuide", {"跳过引导", 7})
        .Row(
            "ResetGuide", {"重置引导", 8}, [] { return FinishedGuides().Count() == 0; }, &ResetGuide)
        .ScriptSwitch<kElementCollectKey>("ElementCollectCheatSwitch", {"元素收集作弊器", 9})
        .Row(
            "TimeScale", {"速度", 10, {{0, 16}}, 0.5}, [] { return Client::Base->GameSpeed(); },
            [](float speed) { Client::Base->SetGameSpeed(speed); })
        .Row("SpecialSpeedUp", {"特殊速度配置", 11}, &PublicTools::Instance().SpecialSpeedUp);

    OptionList(types, "个人系统")
        .Button("ReduceLocalDataVersion", {"本地数据版本号-10(需断网使用)", 1},
                [] {
                    Client::User->ReduceLocalVersionData(kVersionSetback);
                    Client::User->LogDataVersion();
                })
        .Button("CleanLocalPopData", {"清空本地弹出数据冲突提示存档", 1},
                [] { PublicTools::Instance().SetIshasPopDataDifferent(false); });

    OptionList(types, "游戏关卡").Button("ClearUserLevel", {"new account", 2}, &ClearUserLevel);
}

}  // namespace brannock::devtools
