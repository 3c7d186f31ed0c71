// The options that raise test events for the scripts, and those that try the device out.
#include <csignal>

#include "base/log.h"
#include "base/number.h"
#include "core/game_client.h"
#include "core/scripting/script_events.h"
#include "devtools/options/option_list.h"
#include "platform/ads/ads_component.h"
#include "platform/ads/ads_sdk.h"
#include "platform/haptics/haptics_component.h"

namespace brannock::devtools {
namespace {

namespace Events = core::HotFixBridgeEvents;
using Self = DebugOptions;
using platform::HapticsComponent;

// An array rather than a pointer, because it is the template argument of `ScriptSwitch` below, and
// a pointer to a string literal is not allowed there.
constexpr char kWindSurfingKey[] = "WindSurfingCheatSwitch";
constexpr const char* kTestAdPlacement = "1219";
// Given to every row of the haptics group, so this number does not tell those rows apart.
constexpr int kHapticsSort = 100;

// The getters of rows that only send what is entered.
int Zero(Self&) { return 0; }
// Nothing is stored for such a row, so its switch reads as off even just after it was turned on.
// It cannot tell what the scripts hold.
bool Off(Self&) { return false; }

// The handlers in this file that raise events all end here. The content is taken by value and
// moved into the event, so callers may pass a literal or a freshly formatted string.
void Fire(Self& self, int eventID, OptionalText content) {
    self.FireToTS(core::TSEventArgs::Create(eventID, std::move(content)));
}

// The payload is the prefix, which carries its own separator, and the value.
void FireValue(Self& self, std::string_view prefix, const auto& value) {
    // "BattlePassExp_" with 50 goes out as "BattlePassExp_50". A bool formatted by fmt would read
    // "true" or "false", which is why callers convert it first.
    Fire(self, Events::DEBUGOPTION_TS_EVENT, fmt::format("{}{}", prefix, value));
}

// The same joining under another event id. The town prefixes end in a comma, so
// "TownHouseTurnNpcHouse," with 12 gives "TownHouseTurnNpcHouse,12".
void FireTownCommand(Self& self, std::string_view prefix, const auto& value) {
    Fire(self, Events::TS_COMMON_DEBUG_EVENT, fmt::format("{}{}", prefix, value));
}

void SetShowAllBubble(Self& self, bool isOn) {
    self._isShowAllBubble = isOn;
    // On goes out as "0" and off as "1", the reverse of the numbers the activity switches send.
    // The flag is stored first, so it already holds the new state when the event is raised.
    Fire(self, Events::SHOWALLBUBBLE_CHANGE_EVENT, isOn ? "0" : "1");
}

void SetTicketNew(Self& self, bool isOn) {
    self.tickeyNewIsOn = isOn;
    FireValue(self, "GameTicketNewSwitch_", ToText(isOn));
}

void PlayTownTestCutscene(Self& self) {
    // An absent or empty text sends nothing. The check also has to come before the dereference.
    if (!IsNullOrEmpty(self.InputTownCutscene)) FireTownCommand(self, "PlayTownTestCutscene,", *self.InputTownCutscene);
}

void ForceCrash() {
    std::raise(SIGABRT);  // The script engine replaces `abort` with a wild write.
}

// With the member pointer as a template argument, each instance is a plain function without
// parameters that a button can take by address. `Haptics` is dereferenced at the press and not
// while the rows are described. Unary `*` binds tighter than `.*`, so the trigger is called on the
// component itself.
template <void (HapticsComponent::*kTrigger)()>
void Trigger() {
    (*core::BrannockGameClient::Haptics.*kTrigger)();
}

// The prefix, not the row's name, is what reaches the scripts: "RomanticDatingSwitch" sends
// "RomanticDatingIsOn_1" when turned on. `int{isOn}` makes the value 1 or 0.
void DescribeActivityOptions(TypeRegistry& types) {
    OptionList(types, "活动")
        .Row("BattlePassExp", {"战令EXP"}, &Zero, [](Self& self, int n) { FireValue(self, "BattlePassExp_", n); })
        .Row("BattlePassActivate", {"战令买"}, &Off,
             [](Self& self, bool isOn) { FireValue(self, "BattlePassActivate_", int{isOn}); })
        .Row("RomanticDatingSwitch", {"屏蔽新手推关"}, &Off,
             [](Self& self, bool isOn) { FireValue(self, "RomanticDatingIsOn_", int{isOn}); })
        .ScriptSwitch<kWindSurfingKey>("WindSurfingCheatSwitch", {"帆船作弊器"})
        .Row("MaxBalloonScore", {"麦克斯气球分"}, &Zero,
             [](Self& self, int n) { FireValue(self, "MaxBalloonScore_", n); })
        .Row("MaxBalloonStage", {"麦克斯气球阶段"}, &Zero,
             [](Self& self, int n) { FireValue(self, "MaxBalloonStage_", n); });

    // The ticket switch reads the flag that `SetTicketNew` stores, so unlike the switches above
    // that use `Off` it shows its last setting.
    OptionList(types, "测试")
        .Row(
            "TicketNewSwitch", {"新门票系统开关"}, [](Self& self) { return self.tickeyNewIsOn; }, &SetTicketNew)
        .Row("TestNotificationNew", {"本地推送消息几秒后"}, &Zero,
             [](Self& self, int seconds) { FireValue(self, "TestLocalNotification_", seconds); });
}

// The cutscene row only stores its text, and the button after it sends that, so the text has to be
// entered first. The pop-up command has no value and therefore calls `Fire` directly, without a
// trailing comma.
void DescribeTownOptions(TypeRegistry& types) {
    OptionList(types, "小镇")
        .Row("TurnTownHouseSene", {"切到NPC家", 0}, &Zero,
             [](Self& self, int id) { FireTownCommand(self, "TownHouseTurnNpcHouse,", id); })
        .Row("InputTownCutscene", {"测试剧情", 1}, &Self::InputTownCutscene)
        .Button("PlayTownTestCutscene", {"播放剧情", 2}, &PlayTownTestCutscene)
        .Button("ClearTownDayDayPop", {"清理每日弹窗", 3},
                [](Self& self) { Fire(self, Events::TS_COMMON_DEBUG_EVENT, "TownHousePopUIClear"); })
        .Row("SetTownHouseFinish", {"完成房间id", 3}, &Zero,
             [](Self& self, int id) { FireTownCommand(self, "TownHouseTaskFinish,", id); })
        .Row("SetTownHouseForceOpen", {"开启房间任务", 4}, &Zero,
             [](Self& self, int id) { FireTownCommand(self, "TownHouseTaskForceOpen,", id); })
        .Row("SetTownHouseForceRevertBuy", {"还原已购买房间", 5}, &Zero,
             [](Self& self, int id) { FireTownCommand(self, "TownHouseTaskForceRevertBuy,", id); });
}

void DescribeHapticOptions(TypeRegistry& types) {
    // The nine `Trigger` buttons take no settings. The continuous one reads intensity, sharpness
    // and duration at the press, so changes to the three rows at the end apply from the next press
    // on.
    OptionList(types, "震动")
        .Button("TriggerLightImpact", {"l", kHapticsSort}, &Trigger<&HapticsComponent::TriggerLightImpact>)
        .Button("TriggerMediumImpact", {"m", kHapticsSort}, &Trigger<&HapticsComponent::TriggerMediumImpact>)
        .Button("TriggerHeavyImpact", {"h", kHapticsSort}, &Trigger<&HapticsComponent::TriggerHeavyImpact>)
        .Button("TriggerFailure", {"failure", kHapticsSort}, &Trigger<&HapticsComponent::TriggerFailure>)
        .Button("TriggerSuccess", {"success", kHapticsSort}, &Trigger<&HapticsComponent::TriggerSuccess>)
        .Button("TriggerWarning", {"warning", kHapticsSort}, &Trigger<&HapticsComponent::TriggerWarning>)
        .Button("TriggerSelection", {"selection", kHapticsSort}, &Trigger<&HapticsComponent::TriggerSelection>)
        .Button("TriggerSoft", {"soft", kHapticsSort}, &Trigger<&HapticsComponent::TriggerSoft>)
        .Button("TriggerRigid", {"rigid", kHapticsSort}, &Trigger<&HapticsComponent::TriggerRigid>)
        .Button("ContinuousHaptic", {"continuous", kHapticsSort},
                [](Self& self) {
                    platform::TSHapticsExtension::ContinuousHaptic(self.intensity, self.sharpness, self.duration);
                })
        .Row("intensity", {"intensity", kHapticsSort, {{0, 1}}, 0.05}, &Self::intensity)
        .Row("sharpness", {"sharpness", kHapticsSort, {{0, 1}}, 0.05}, &Self::sharpness)
        .Row("duration", {"duration", kHapticsSort, {{0, 10}}, 0.02}, &Self::duration);
}

}  // namespace

// The entry point: it adds its own groups and calls the three helpers above, so a new group has to
// be reached from here to be described.
void DescribeTestOptions(TypeRegistry& types) {
    OptionList(types, "气泡")
        .Row(
            "isShowAllBubble", {"是否显示所有的气泡", 33}, [](Self& self) { return self._isShowAllBubble; },
            &SetShowAllBubble);
    OptionList(types, "广告")
        .Button("OpenAdsSettingUI", {"广告测试页面", 31}, &platform::QUORRA::showTestAdView)
        .Button("WatchAds", {"播放广告", 33}, [] { platform::QuorraComponent::DisplayAd(kTestAdPlacement); });
    // The two buttons fail differently. The first throws an error, which a caller can catch; the
    // second raises SIGABRT, whose default action ends the process.
    OptionList(types, "Test")
        .Button("MakeVorsk", {"普通报错"}, [] { Throw(ErrorKind::NullReference); })
        .Button("MakeUpdateVorsk", {"Engine干崩"}, &ForceCrash);
    DescribeActivityOptions(types);
    DescribeTownOptions(types);
    DescribeHapticOptions(types);
    // Here the entered number is the event id itself and not part of the text, so a test can raise
    // an event that has no row of its own.
    OptionList(types, "TEST")
        .Row("CurTestId", {"参数"}, &Self::CurTestId)
        .Button("StartTest", {"启动"}, [](Self& self) { Fire(self, self.CurTestId, ""); });
}

}  // namespace brannock::devtools
