#include "platform/analytics/common_params.h"

#include "base/number.h"
#include "core/game_client.h"
#include "core/utils/device_helper.h"
#include "engine/application.h"
#include "engine/frame.h"
#include "framework/resource_component.h"

namespace brannock::platform {
namespace {

void Offer(EventParams& params, const std::string& key, const OptionalText& value) {
    if (!params.Contains(key)) params.Add(key, value);
}

void AddBuild(EventParams& params) {
    const auto& resources = core::BrannockGameClient::Resource;
    Offer(params, "GameVersion", engine::Application::Version());
    Offer(params, "CurAssetVersion", ToText(resources ? resources->InternalResourceVersion() : 0));
    Offer(params, "NetworkReachability", ToText(static_cast<int>(engine::Application::Reachability())));
}

}  // namespace

EventParams ConvertCustomParams(EventParams params) {
    AddBuild(params);
    params.Set("PlayingSecondTicks", ToText(FloorToInt(engine::Time::Realtime())));
    params.Set("DeviceId", core::DeviceHelper::GetRealDeviceId());
    return params;
}

}  // namespace brannock::platform
