// The lines and choices of each conversation. They are read on first use and then shared by all callers.
#pragma once

#include "progress/dialogue/dialog_data.h"

namespace brannock::progress {
namespace DialogDataGroupManager {

// In table order; null for a group without lines. NPC 0 stands for the main story of the chosen hero.
Ref<List<Ref<DialogData>>> getDialogList(int tGroupID, int tNpcPostfix = 0);
// One line. An `ActorAnim` of "None" or "" is none.
Ref<DialogData> parseDialogDataByConf(int npcId, int id, int GroupId, int Index, const std::string& RoleId,
                                      int Position, int Stranger, const std::string& RoleEmoj,
                                      const std::string& Content, int ActiveTask, const std::string& ActorAnim);

}  // namespace DialogDataGroupManager

void DescribeDialogGroups(TypeRegistry& types);

}  // namespace brannock::progress
