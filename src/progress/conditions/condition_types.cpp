/*
 * Tests single facts about the player, each class with its own source for the value.
 * ConditionManager builds an object and calls SetData once, which stores the table row and in most
 * classes parses the arguments; after that, Check can run any number of times and reads the
 * player's state afresh. Five classes pass Operation to Compare, while TaskCondition,
 * GoodsExistCondition and ConditionCombine give its numbers meanings of their own.
 */
#include "progress/conditions/condition_types.h"

#include "core/game_client.h"
#include "core/utils/common_util.h"
#include "core/utils/debug_util.h"
#include "net/clock/system_clock.h"
#include "progress/conditions/condition_manager.h"
#include "progress/player/user_info.h"
#include "progress/tasks/task_manager.h"

namespace brannock::progress {
namespace {

bool Compare(int64_t value, int64_t argument, int operation) {
    return ConditionManager::Compare2Num(value, argument, operation);
}

// A malformed entry is an error, so that the row is never used.
std::vector<int> ParseIds(std::string_view args) {
    std::vector<int> ids;
    // Empty pieces are dropped, so 3,,4 gives 3 and 4, and an empty text gives an empty list.
    for (const std::string& entry : Split(args, ',', EmptyPieces::Drop)) ids.push_back(Parse<int>(entry));
    return ids;
}

// The log line reads the condition's own fields, so the base SetData must have run before this.
// Text that is no number is logged and then compared as 0.
int ParseOrZero(const ConditionTypeBase& condition, std::string_view text) {
    const std::optional<int> number = TryParse<int>(text);
    if (!number)
        core::DebugUtil::LogError("condition id: {0} type: {1} args: {2} intParse error", condition.Id,
                                  condition.ConditionType, condition.Args);
    return number.value_or(0);
}

int64_t AmountOf(int goodsId) {
    // Id 0 stands for the sum the player has paid, not for goods.
    if (goodsId == 0) return core::CommonUtil::GetPaySum();
    const bool isTimeLimited = goodsId == DataConst::Ullife || goodsId == DataConst::Ulpreline ||
                               goodsId == DataConst::Ulprebomb || goodsId == DataConst::Ulprerainbow;
    const int64_t count = Player().GetGoodsCount(goodsId);
    // The count of time-limited goods is an end time, so the amount is the time left: an end of
    // 1000 at server time 940 gives 60, and a past end gives a negative amount.
    return isTimeLimited ? count - core::BrannockGameClient::SystemClock->ServerTime() : count;
}

}  // namespace

// The overrides call this first, because their parsing reads Args and not the moved-from
// parameter.
void ConditionTypeBase::SetData(int id, int conditionType, int operation, std::string args) {
    Id = id;
    ConditionType = conditionType;
    Operation = operation;
    Args = std::move(args);
}

void CommonLevelCondition::SetData(int id, int conditionType, int operation, std::string args) {
    ConditionTypeBase::SetData(id, conditionType, operation, std::move(args));
    const size_t comma = Args.find(',');
    // 12,1 gives level 12 and sets isSpecial. Without a comma, substr takes the whole text.
    a = ParseOrZero(*this, std::string_view(Args).substr(0, comma));
    isSpecial = comma != std::string::npos;
}

// With level 20 as the argument, operation 4 holds from level 20 upwards.
bool CommonLevelCondition::Check() { return Compare(Player().Level(), a, Operation); }

void TaskCondition::SetData(int id, int conditionType, int operation, std::string args) {
    ConditionTypeBase::SetData(id, conditionType, operation, std::move(args));
    a = ParseIds(Args);
}

bool TaskCondition::Check() {
    const auto isRewarded = [](int task) { return GameTaskManager::Instance().CheckTaskIsGetRewardDone(task); };
    // 1 wants no task rewarded, 2 wants all, and 5 wants at least one unrewarded. With tasks 3 and
    // 4 and only 3 rewarded, 1 and 2 fail and 5 holds. An empty list satisfies 1 and 2 but not 5.
    switch (Operation) {
        case 1: return std::ranges::none_of(a, isRewarded);
        case 2: return std::ranges::all_of(a, isRewarded);
        case 5: return !std::ranges::all_of(a, isRewarded);
        default: return false;
    }
}

void GoodsExistCondition::SetData(int id, int conditionType, int operation, std::string args) {
    ConditionTypeBase::SetData(id, conditionType, operation, std::move(args));
    goodsIds = ParseIds(Args);
}

// Operation 0 asks that the goods exist; every other number asks that they do not.
bool GoodsExistCondition::Check() { return core::CommonUtil::IsExistGoods(goodsType, goodsIds) == (Operation == 0); }

void ResourceCondition::SetData(int id, int conditionType, int operation, std::string args) {
    ConditionTypeBase::SetData(id, conditionType, operation, std::move(args));
    a = Args;
}

bool ResourceCondition::Check() {
    // Parsed at the first check and then kept, so a malformed list shows up here and not in
    // SetData.
    if (!_resArray) _resArray = Triangle<>::ParseList(a);
    // Without this test all_of would let an empty list pass.
    if (_resArray->empty()) {
        core::DebugUtil::LogError("condition {0} arg error", Id);
        return false;
    }
    // Each entry must pass by itself: V1 is the goods id and V2 the amount, so 0 with 100 under
    // operation 4 wants a paid sum of at least 100.
    return std::ranges::all_of(
        *_resArray, [&](const Triangle<>& goods) { return Compare(AmountOf(goods.V1), goods.V2, Operation); });
}

void ConditionCombine::SetData(int id, int conditionType, int operation, std::string args) {
    ConditionTypeBase::SetData(id, conditionType, operation, std::move(args));
    a = ParseIds(Args);
}

bool ConditionCombine::Check() {
    // The ids name whole composites, not sub-conditions. Here 0 means all, while in ConditionData
    // a logicType of 0 means any.
    return Operation == 0 ? std::ranges::all_of(a, ConditionManager::CheckCondition)
                          : std::ranges::any_of(a, ConditionManager::CheckCondition);
}

void ConditionContinueFail::SetData(int id, int conditionType, int operation, std::string args) {
    ConditionTypeBase::SetData(id, conditionType, operation, std::move(args));
    a = ParseOrZero(*this, Args);
}

bool ConditionContinueFail::Check() { return Compare(Player().UserData().ContinueFailedNum(), a, Operation); }

void ConditionUserLayer::SetData(int id, int conditionType, int operation, std::string args) {
    ConditionTypeBase::SetData(id, conditionType, operation, std::move(args));
    const std::optional<int> layer = TryParse<int>(Args);
    // A text that is no number is logged and leaves the field as it was, where ParseOrZero would
    // give 0.
    if (layer)
        a = *layer;
    else
        Log::Error("arg:${}", Args);
}

bool ConditionUserLayer::Check() { return Compare(Player().UserData().NewUserLayer(), a, Operation); }

void ConditionPurchaseLimit::SetData(int id, int conditionType, int operation, std::string args) {
    ConditionTypeBase::SetData(id, conditionType, operation, std::move(args));
    const std::vector<std::string> fields = Split(Args, ',');
    // 301,3 means store id 301 and a limit of 3. Both must be numbers, since Parse has no fallback
    // to 0.
    nStoreID = Parse<int>(At(fields, 0));
    nLimitTimes = Parse<int>(At(fields, 1));
}

bool ConditionPurchaseLimit::Check() {
    // With 301,3 and operation 1 this holds while the count for store id 301 is below 3.
    return Compare(Player().UserData().LimitBuyTimes().ValueOr(nStoreID), nLimitTimes, Operation);
}

}  // namespace brannock::progress
