// One line of a dialogue, as the scripts see it.
#pragma once

#include "base/collections.h"
#include "base/text.h"
#include "progress/player/triangle.h"

namespace brannock::progress {

enum class ChoiceType { ChoiceDialog, ChoiceSelcetSuit };

struct DialogData : Object {
    bool hasSelection() const;
    bool isPositionWithRole() const { return Position >= 1 && Position <= 3; }

    // 0 in the main story.
    int NpcId = 0;
    int Id = 0, GroupId = 0, Index = 0, Position = 0, Stranger = 0, ActiveTask = 0;
    OptionalText RoleId, RoleEmoj, Content, ActorAnim;

    // These are the scripts' to set.
    OptionalText RoleSkinName, cutSceneName, PaoPaoContent;
    Ref<List<Ref<DialogData>>> GroupList;
    Ref<List<Triangle<>>> SelectBtnData;
    std::optional<std::vector<std::string>> SelectBtnContent;
    float LimitTime = 0, offset = 0;
    int LimitSelcet = 0;
    ChoiceType choiceType = ChoiceType::ChoiceDialog;
    bool isText = false, isHistory = false;
};

void DescribeDialogData(TypeRegistry& types);

}  // namespace brannock::progress
