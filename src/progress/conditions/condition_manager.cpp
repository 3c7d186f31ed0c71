/*
 * Decides whether a condition id holds. CheckCondition looks up the composite that Init read from
 * the tables, and ConditionData::Check runs its sub-conditions, which GetCondition builds on
 * demand and keeps. A ConditionCombine among them calls CheckCondition again, so checks can nest.
 * All three maps are static and shared by every caller.
 */
#include "progress/conditions/condition_manager.h"

#include "base/reflection/type_registry.h"
#include "tables/conditions.h"

namespace brannock::progress {
namespace {

// Gives each class a builder of the same function type, so that one table can hold them all.
template <class Condition>
std::unique_ptr<ConditionTypeBase> Make() {
    return std::make_unique<Condition>();
}

// Each class under the member of its name.
const std::pair<ConditionTypeEnum, std::unique_ptr<ConditionTypeBase> (*)()> conditionClasses[] = {
    {ConditionTypeEnum::CommonLevelCondition, &Make<CommonLevelCondition>},
    {ConditionTypeEnum::TaskCondition, &Make<TaskCondition>},
    {ConditionTypeEnum::GoodsExistCondition, &Make<GoodsExistCondition>},
    {ConditionTypeEnum::ResourceCondition, &Make<ResourceCondition>},
    {ConditionTypeEnum::ConditionCombine, &Make<ConditionCombine>},
    {ConditionTypeEnum::ConditionContinueFail, &Make<ConditionContinueFail>},
    {ConditionTypeEnum::ConditionUserLayer, &Make<ConditionUserLayer>},
    {ConditionTypeEnum::ConditionPurchaseLimit, &Make<ConditionPurchaseLimit>}};

}  // namespace

bool ConditionData::Check() {
    // If composite 5 reaches itself through a ConditionCombine, the inner check of 5 logs and
    // counts as false, and the outer one goes on with that.
    if (isBeingChecked) {
        Log::Error("Condition {} depends on itself.", id);
        return false;
    }
    // The destructor clears the flag even when a malformed argument throws out of the check.
    // Otherwise the condition would count as depending on itself from then on.
    struct Checking {
        bool& flag;
        ~Checking() { flag = false; }
    } const checking{isBeingChecked = true};
    const auto holds = [](int subConditionId) {
        // Used without a null test, which holds because Init adds only ids that have a row of a
        // known type.
        return ConditionManager::Instance().GetCondition(subConditionId)->Check();
    };
    // With an empty list, any_of is false and all_of is true, so logicType 0 fails and the others
    // hold.
    return logicType == 0 ? std::ranges::any_of(subConditions, holds) : std::ranges::all_of(subConditions, holds);
}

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
    dicType.clear();
    // Destroys the built objects, so pointers from earlier GetCondition calls must not be kept
    // across Init.
    dicConditions.clear();
    std::unordered_set<int> knownTypes;
    for (const auto& [type, make] : conditionClasses) {
        dicType.emplace(static_cast<int>(type), make);
        knownTypes.insert(static_cast<int>(type));
    }
    for (const auto& row : tables::ConfCondition::GetAll()) {
        // A repeated id adds to the first row's list.
        ConditionData& condition = dicConditionData.try_emplace(row->id, row->id, row->logicType).first->second;
        for (const int id : row->subConditionIDs) {
            const tables::ConfSubCondition::Record sub = tables::ConfSubCondition::Get(id);
            // An id that fails this test is left out, not counted as false: an all-composite of
            // three with one unknown type is decided by the other two.
            if (sub && knownTypes.contains(sub->conditionType)) condition.Add(id);
        }
    }
}

bool ConditionManager::CheckCondition(int id) {
    if (id == 0 || id == -1) return id == 0;
    const auto found = dicConditionData.find(id);
    return found != dicConditionData.end() && found->second.Check();
}

ConditionTypeBase* ConditionManager::GetCondition(int id) {
    if (const auto built = dicConditions.find(id); built != dicConditions.end()) return built->second.get();
    const tables::ConfSubCondition::Record row = tables::ConfSubCondition::Get(id);
    if (!row) return nullptr;
    const auto type = dicType.find(row->conditionType);
    if (type == dicType.end()) return nullptr;
    // A row whose arguments fail to parse is never stored, so every check that reaches it fails alike.
    std::unique_ptr<ConditionTypeBase> condition = type->second();
    condition->SetData(id, row->conditionType, row->operation, row->args);
    // The map owns the object. Later insertions do not move it, so the pointer stays good until
    // the next Init.
    return dicConditions.emplace(id, std::move(condition)).first->second.get();
}

void DescribeConditions(TypeRegistry& types) {
    types.Facade("TSDataExtensions").Static("CheckCondition", &ConditionManager::CheckCondition, {"nConditionID"});
}

}  // namespace brannock::progress
