#include "progress/conditions/condition_manager.h"

#include "base/reflection/type_registry.h"
#include "core/game_client.h"
#include "core/utils/common_util.h"
#include "core/utils/debug_util.h"
#include "net/clock/system_clock.h"
#include "progress/player/triangle.h"
#include "progress/player/user_info.h"
#include "progress/tasks/task_manager.h"
#include "tables/conditions.h"

namespace brannock::progress {
namespace {

using Row = tables::ConfSubCondition;
// A sub-condition with its argument parsed.
using Test = Delegate<bool()>;

using ConditionManager::Compare2Num;

Test Comparison(const Row& row, int argument, auto readValue) {
    return [=, operation = row.operation] { return Compare2Num(readValue(), argument, operation); };
}

std::vector<int> ParseIds(const Row& row) {
    std::vector<int> ids;
    for (const std::string& entry : Split(row.args, ',', EmptyPieces::Drop)) ids.push_back(Parse<int>(entry));
    return ids;
}

int ParseOrZero(const Row& row, std::string_view text) {
    const std::optional<int> number = TryParse<int>(text);
    if (!number)
        core::DebugUtil::LogError("condition id: {0} type: {1} args: {2} intParse error", row.id, row.conditionType,
                                  row.args);
    return number.value_or(0);
}

Test CommonLevelCondition(const Row& row) {
    return Comparison(row, ParseOrZero(row, row.args.substr(0, row.args.find(','))), [] { return Player().Level(); });
}

Test TaskCondition(const Row& row) {
    return [tasks = ParseIds(row), mode = row.operation] {
        const auto isRewarded = [](int id) { return GameTaskManager::Instance().CheckTaskIsGetRewardDone(id); };
        switch (mode) {
            case 1: return std::ranges::none_of(tasks, isRewarded);
            case 2: return std::ranges::all_of(tasks, isRewarded);
            case 5: return !std::ranges::all_of(tasks, isRewarded);
            default: return false;
        }
    };
}

Test GoodsExistCondition(const Row& row) {
    return [goods = ParseIds(row), mustOwn = row.operation == 0] {
        return core::CommonUtil::IsExistGoods(0, goods) == mustOwn;
    };
}

int64_t AmountOf(int goodsId) {
    if (goodsId == 0) return core::CommonUtil::GetPaySum();
    const bool isTimeLimited = goodsId == DataConst::Ullife || goodsId == DataConst::Ulpreline ||
                               goodsId == DataConst::Ulprebomb || goodsId == DataConst::Ulprerainbow;
    const int64_t count = Player().GetGoodsCount(goodsId);
    return isTimeLimited ? count - core::BrannockGameClient::SystemClock->ServerTime() : count;
}

Test ResourceCondition(const Row& row) {
    return [goods = Triangle::ParseList(row.args), id = row.id, operation = row.operation] {
        if (goods.empty()) core::DebugUtil::LogError("condition {0} arg error", id);
        const auto passes = [&](const Triangle& entry) { return Compare2Num(AmountOf(entry.V1), entry.V2, operation); };
        return !goods.empty() && std::ranges::all_of(goods, passes);
    };
}

// Here 0 means all, the reverse of `logicType`.
Test ConditionCombine(const Row& row) {
    return [ids = ParseIds(row), needsAll = row.operation == 0] {
        return needsAll ? std::ranges::all_of(ids, ConditionManager::CheckCondition)
                        : std::ranges::any_of(ids, ConditionManager::CheckCondition);
    };
}

Test ConditionContinueFail(const Row& row) {
    return Comparison(row, ParseOrZero(row, row.args), [] { return Player().UserData().ContinueFailedNum(); });
}

Test ConditionUserLayer(const Row& row) {
    const std::optional<int> layer = TryParse<int>(row.args);
    if (!layer) Log::Error("arg:${}", row.args);
    return Comparison(row, layer.value_or(0), [] { return Player().UserData().NewUserLayer(); });
}

Test ConditionPurchaseLimit(const Row& row) {
    const std::vector<std::string> fields = Split(row.args, ',');
    const int storeId = Parse<int>(At(fields, 0));
    return Comparison(row, Parse<int>(At(fields, 1)),
                      [storeId] { return Player().UserData().LimitBuyTimes().ValueOr(storeId); });
}

// The numbers of `conditionType`, each named after the test that it selects.
enum class ConditionTypeEnum {
    CommonLevelCondition = 1,
    TaskCondition,
    GoodsExistCondition,
    ResourceCondition,
    ConditionCombine,
    ConditionContinueFail,
    ConditionUserLayer,
    ConditionPurchaseLimit
};

// By `ConditionTypeEnum`, from 1: what builds each type's test.
constexpr std::array dicType{&CommonLevelCondition, &TaskCondition,         &GoodsExistCondition,
                             &ResourceCondition,    &ConditionCombine,      &ConditionContinueFail,
                             &ConditionUserLayer,   &ConditionPurchaseLimit};

struct ConditionData {
    // `logicType`: other than 0.
    bool needsAll = false;
    std::vector<Row::Record> subConditions{};
    bool isBeingChecked = false;
};

std::unordered_map<int, ConditionData> dicConditionData;
// Each is built when a check first reaches it.
std::unordered_map<int, Test> dicConditions;

bool IsKnownType(int conditionType) {
    return conditionType >= static_cast<int>(ConditionTypeEnum::CommonLevelCondition) &&
           conditionType <= static_cast<int>(ConditionTypeEnum::ConditionPurchaseLimit);
}

Test& GetCondition(const Row& row) {
    Test& test = dicConditions[row.id];
    if (!test) test = dicType[row.conditionType - 1](row);
    return test;
}

bool Passes(const Row::Record& row) { return GetCondition(*row)(); }

bool Holds(ConditionData& condition) {
    struct Checking {
        bool& flag;
        ~Checking() { flag = false; }
    } const checking{condition.isBeingChecked = true};
    return condition.needsAll ? std::ranges::all_of(condition.subConditions, Passes)
                              : std::ranges::any_of(condition.subConditions, Passes);
}

}  // namespace

bool ConditionManager::Compare2Num(int64_t num1, int64_t num2, int op) {
    switch (op) {
        case 0: return num1 == num2;
        case 1: return num1 < num2;
        case 2: return num1 > num2;
        case 3: return num1 <= num2;
        case 4: return num1 >= num2;
        case 5: return num1 != num2;
        default: return false;
    }
}

void ConditionManager::Init() {
    dicConditionData.clear();
    dicConditions.clear();
    for (const auto& row : tables::ConfCondition::GetAll()) {
        // A repeated id adds to the first row's list.
        ConditionData& condition =
            dicConditionData.try_emplace(row->id, ConditionData{row->logicType != 0}).first->second;
        for (const int id : row->subConditionIDs) {
            const Row::Record sub = Row::Get(id);
            if (sub && IsKnownType(sub->conditionType)) condition.subConditions.push_back(sub);
        }
    }
}

bool ConditionManager::CheckCondition(int id) {
    if (id == 0 || id == -1) return id == 0;
    const auto found = dicConditionData.find(id);
    if (found == dicConditionData.end()) return false;
    if (!found->second.isBeingChecked) return Holds(found->second);
    Log::Error("Condition {} depends on itself.", id);
    return false;
}

void DescribeConditions(TypeRegistry& types) {
    types.Facade("TSDataExtensions").Static("CheckCondition", &ConditionManager::CheckCondition);
}

}  // namespace brannock::progress
