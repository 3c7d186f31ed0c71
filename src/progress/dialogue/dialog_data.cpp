/*
 * Decides whether a dialogue line offers choices, and binds the line's fields to the script type
 * "DialogData".
 */
#include "progress/dialogue/dialog_data.h"

#include "base/reflection/type_registry.h"

namespace brannock::progress {

// Buttons and their texts are two separate lists, so both must be set, be non-empty and have the
// same length. Two buttons with two texts give true; two buttons with one text give false. A line
// marked as history never offers a selection, whatever its lists hold.
bool DialogData::hasSelection() const {
    return !isHistory && SelectBtnData && SelectBtnContent && !SelectBtnData->empty() &&
           SelectBtnData->size() == SelectBtnContent->size();
}

// hasSelection and isPositionWithRole are functions bound as properties, so scripts read them like
// fields and get a value computed from the line's current state.
void DescribeDialogData(TypeRegistry& types) {
    types.Enum<ChoiceType>(
        "ChoiceType", {{"ChoiceDialog", ChoiceType::ChoiceDialog}, {"ChoiceSelcetSuit", ChoiceType::ChoiceSelcetSuit}});
    types.Class<DialogData>("DialogData")
        .Constructor<>()
        .Property("NpcId", &DialogData::NpcId)
        .Property("Id", &DialogData::Id)
        .Property("GroupId", &DialogData::GroupId)
        .Property("Index", &DialogData::Index)
        .Property("RoleId", &DialogData::RoleId)
        .Property("Position", &DialogData::Position)
        .Property("Stranger", &DialogData::Stranger)
        .Property("RoleSkinName", &DialogData::RoleSkinName)
        .Property("RoleEmoj", &DialogData::RoleEmoj)
        .Property("Content", &DialogData::Content)
        .Property("ActiveTask", &DialogData::ActiveTask)
        .Property("ActorAnim", &DialogData::ActorAnim)
        .Property("GroupList", &DialogData::GroupList)
        .Property("LimitTime", &DialogData::LimitTime)
        .Property("LimitSelcet", &DialogData::LimitSelcet)
        .Property("SelectBtnData", &DialogData::SelectBtnData)
        .Property("SelectBtnContent", &DialogData::SelectBtnContent)
        .Property("offset", &DialogData::offset)
        .Property("cutSceneName", &DialogData::cutSceneName)
        .Property("PaoPaoContent", &DialogData::PaoPaoContent)
        .Property("isText", &DialogData::isText)
        .Property("choiceType", &DialogData::choiceType)
        .Property("isHistory", &DialogData::isHistory)
        .Property("hasSelection", &DialogData::hasSelection)
        .Property("isPositionWithRole", &DialogData::isPositionWithRole);
}

}  // namespace brannock::progress
