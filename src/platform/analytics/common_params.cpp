/*
 * Builds the set of common values around whatever parameters the caller passes in.
 * `ConvertCustomParams` takes its own copy and hands it by reference through the Add functions,
 * which read the global user and player objects. Values go in through `Offer`, which yields to a
 * key already present, or through `Set`, which replaces it. Without a user component, the device
 * id is the one thing added.
 */
#include "platform/analytics/common_params.h"

#include "base/number.h"
#include "core/game_client.h"
#include "core/utils/device_helper.h"
#include "data/player/data_manager.h"
#include "engine/application.h"
#include "engine/frame.h"
#include "framework/resource_component.h"
#include "net/account/server_constants.h"
#include "net/account/user_component.h"
#include "progress/player/user_info.h"
#include "progress/tasks/task_manager.h"

namespace brannock::platform {
namespace {

// Tests before adding, so a caller's "GameLevel" of "7" stays "7" even when the player's own level
// is 12.
void Offer(EventParams& params, const std::string& key, const OptionalText& value) {
    if (!params.Contains(key)) params.Add(key, value);
}

void AddBuild(EventParams& params) {
    const auto& resources = core::BrannockGameClient::Resource;
    Offer(params, "GameVersion", engine::Application::Version());
    Offer(params, "CurAssetVersion", ToText(resources ? resources->InternalResourceVersion() : 0));
    Offer(params, "NetworkReachability", ToText(static_cast<int>(engine::Application::Reachability())));
}

void AddIdentity(EventParams& params, const net::UserComponent& user) {
    Offer(params, "userID", user.UserIdentifier());
    Offer(params, "UID", ToText(user.GetUID()));
    // Joins both ids with a hyphen: UID 42 and identifier "abc" give "42-abc".
    Offer(params, "playerid", ToText(user.GetUID()) + "-" + user.UserIdentifier());
}

void AddProgress(EventParams& params, progress::C_UserInfo& player) {
    namespace Goods = progress::DataConst;
    static constexpr std::pair<const char*, int> kReportedGoods[] = {
        {"Coin", Goods::Coin},           {"Life", Goods::Life},
        {"Ticket", Goods::Ticket},       {"TicketNew", Goods::TicketNew},
        {"CacheLife", Goods::CacheLife}, {"TimerTicket", Goods::TimerTicket},
        {"Clover", Goods::Clover},       {"Star", Goods::Star}};

    const data::StorageUserInfo& saved = player.UserData();
    Offer(params, "GameLevel", ToText(player.Level()));
    std::string tasks;
    // Each id brings its own comma, so tasks 3 and 8 give "3,8," with a trailing comma, and no
    // tasks give empty text.
    for (const int id : progress::GameTaskManager::GetNowTaskInfo()) tasks += ToText(id) + ",";
    Offer(params, "CurTaskID", tasks);
    for (const auto& [key, goodsId] : kReportedGoods) Offer(params, key, ToText(player.GetGoodsCount(goodsId)));
    Offer(params, "AllianceID", saved.UnionId());
    Offer(params, "AdvancedLevel", ToText(saved.AdvancedLevel()));
    Offer(params, "AdvancedCurrentLevel", ToText(saved.AdvancedCurrentLevel()));
}

void AddStanding(EventParams& params, const Ref<progress::C_UserInfo>& player) {
    // These four replace the caller's values. A null player gives "0" for each, so the keys are
    // present whenever there is a user.
    params.Set("30", ToText(player ? player->GetLimitedTime(progress::DataConst::Ticket) : 0));
    params.Set("37", ToText(player ? player->GetGoodsCount(progress::DataConst::FurnitureCoin) : 0));
    params.Set("PayStage", ToText(player ? player->UserData().PayStage() : 0));
    params.Set("UserStage", ToText(player ? player->UserData().NewUserLayer() : 0));
}

}  // namespace

EventParams ConvertCustomParams(EventParams params) {
    if (const Ref<net::UserComponent>& user = core::BrannockGameClient::User) {
        const Ref<progress::C_UserInfo>& player = data::DataManager::CUserInfo;
        AddIdentity(params, *user);
        AddBuild(params);
        // `AddProgress` takes a reference, so the null test has to be here; `AddStanding` takes
        // the pointer and tests it itself.
        if (player) AddProgress(params, *player);
        Offer(params, "LimitLevelNumber", net::TSServerConstExtension::GetServerConst("LimitLevelNumber"));
        AddStanding(params, player);
        // Whole seconds, rounded down: 12.9 is sent as "12".
        params.Set("PlayingSecondTicks", ToText(FloorToInt(engine::Time::Realtime())));
        Offer(params, "DebugUser", ToText(user->IsDebug()));
    }
    params.Set("DeviceId", core::DeviceHelper::GetRealDeviceId());
    return params;
}

}  // namespace brannock::platform
