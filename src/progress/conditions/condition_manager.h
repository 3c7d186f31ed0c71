// The conditions that content rows name by id: each is all or any of a list of tests on the player.
#pragma once

#include <functional>
#include <memory>
#include <unordered_map>

#include "core/utils/singleton.h"
#include "progress/conditions/condition_types.h"

namespace brannock::progress {

// The numbers of `conditionType`, each named after the class that tests it.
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

// One composite condition: its sub-conditions by id, in the order of the tables.
class ConditionData {
public:
    ConditionData(int id, int logicType) : id(id), logicType(logicType) {}

    int ID() const { return id; }
    // 0: any sub-condition must hold; else all.
    int LogicType() const { return logicType; }
    void Add(int subConditionId) { subConditions.push_back(subConditionId); }
    // Stops at the first sub-condition that decides; those after it are not built.
    bool Check();

private:
    int id;
    int logicType;
    std::vector<int> subConditions;
    // The tables can nest a composite in itself.
    bool isBeingChecked = false;
};

class ConditionManager : public core::Singleton<ConditionManager> {
public:
    // Reads the composites from the tables and forgets every built sub-condition. Until then only 0 holds.
    void Init();
    // 0 always holds; -1 and unknown ids never do. A malformed argument is an error once a check reaches it.
    static bool CheckCondition(int id);
    // The player's value on the left; an unknown operator is false.
    static bool Compare2Num(int64_t num1, int64_t num2, int op);
    // The sub-condition with its arguments parsed, built at the first request; null without a row of a known type.
    ConditionTypeBase* GetCondition(int id);

private:
    static inline std::unordered_map<int, ConditionData> dicConditionData;
    static inline std::unordered_map<int, std::function<std::unique_ptr<ConditionTypeBase>()>> dicType;
    static inline std::unordered_map<int, std::unique_ptr<ConditionTypeBase>> dicConditions;
};

void DescribeConditions(TypeRegistry& types);

}  // namespace brannock::progress
