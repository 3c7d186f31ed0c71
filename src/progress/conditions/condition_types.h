// The tests that a condition is made of, one class per `conditionType`, each parsing its own argument text.
#pragma once

#include <string>
#include <vector>

#include "progress/player/triangle.h"

namespace brannock::progress {

// One sub-condition row, with its argument text parsed by the type that tests it.
class ConditionTypeBase {
public:
    virtual ~ConditionTypeBase() = default;

    virtual bool Check() = 0;
    virtual void SetData(int id, int conditionType, int operation, std::string args);

    int Id = 0;
    int ConditionType = 0;
    int Operation = 0;
    std::string Args;
};

// The player's level.
class CommonLevelCondition : public ConditionTypeBase {
public:
    bool Check() override;
    void SetData(int id, int conditionType, int operation, std::string args) override;

    int a = 0;
    // Set by a second field; the level test is the same either way.
    bool isSpecial = false;
};

// Whether story tasks have had their rewards taken; `Operation` is the mode.
class TaskCondition : public ConditionTypeBase {
public:
    bool Check() override;
    void SetData(int id, int conditionType, int operation, std::string args) override;

    std::vector<int> a;
};

// Whether the player owns any of the goods; the argument lists their ids.
class GoodsExistCondition : public ConditionTypeBase {
public:
    bool Check() override;
    void SetData(int id, int conditionType, int operation, std::string args) override;

    int goodsType = 0;
    std::vector<int> goodsIds;
};

// Amounts of goods, "id:count:extra" each; id 0 is the player's payment total.
class ResourceCondition : public ConditionTypeBase {
public:
    bool Check() override;
    void SetData(int id, int conditionType, int operation, std::string args) override;

    std::string a;
    // Parsed from `a` at the first check.
    std::optional<std::vector<Triangle<>>> _resArray;
};

// Other conditions by id. Here `Operation` 0 means all, the reverse of `logicType`.
class ConditionCombine : public ConditionTypeBase {
public:
    bool Check() override;
    void SetData(int id, int conditionType, int operation, std::string args) override;

    std::vector<int> a;
};

// The number of levels failed in a row.
class ConditionContinueFail : public ConditionTypeBase {
public:
    bool Check() override;
    void SetData(int id, int conditionType, int operation, std::string args) override;

    int a = 0;
};

// The new-user layer that the player was put in.
class ConditionUserLayer : public ConditionTypeBase {
public:
    bool Check() override;
    void SetData(int id, int conditionType, int operation, std::string args) override;

    int a = 0;
};

// How often the player has bought a store row: "store id,count".
class ConditionPurchaseLimit : public ConditionTypeBase {
public:
    bool Check() override;
    void SetData(int id, int conditionType, int operation, std::string args) override;

    int nStoreID = 0;
    int nLimitTimes = 0;
};

}  // namespace brannock::progress
