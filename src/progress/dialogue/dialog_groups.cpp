/*
 * Turns dialogue table rows into lines grouped by group id, and keeps the result for the life of
 * the process. A request for a group goes to the main story of the selected hero or to an NPC's
 * dialogue; the first request for either parses its whole tables, and later ones find the groups
 * in the cache. Choices are cached separately, one group at a time. The cached lists are handed
 * out by reference, so a change made by one caller is seen by the others.
 */
#include "progress/dialogue/dialog_groups.h"

#include <fmt/format.h>

#include "base/reflection/type_registry.h"
#include "core/utils/singleton.h"
#include "progress/dialogue/dialog_manager.h"
#include "progress/player/user_info.h"
#include "tables/dialogue.h"

namespace brannock::progress {
namespace {

using Lines = List<Ref<DialogData>>;
using Groups = OrderedMap<int, Ref<Lines>>;

// Hero id, or NPC postfix, to the lines of each group.
OrderedMap<int, Groups> mainDialogGroupDicDic, npcDialogGroupDicDic;

// The main story of a hero, or the dialogue of an NPC, in table order. A dialogue without rows is kept as no groups.
const Groups& parseDialogGroupListFromTableDialog(int dialogLanguageId, bool isMain) {
    // Hero 3 reads "ConfDialog13" and then "ConfDialog23"; NPC 3 reads only "ConfDialogLove3".
    const std::vector<std::string> tables = isMain ? std::vector{fmt::format("ConfDialog1{}", dialogLanguageId),
                                                                 fmt::format("ConfDialog2{}", dialogLanguageId)}
                                                   : std::vector{fmt::format("ConfDialogLove{}", dialogLanguageId)};
    // Filled locally and stored only at the end: if GetDialogConfig throws for an absent table, no
    // half-read story stays in the cache.
    Groups groups;
    for (const std::string& table : tables) {
        for (const auto& row : DialogManager::GetDialogConfig(table)) {
            // The map outlives the table loop, so a group with rows in both main tables becomes
            // one list, with the first table's rows in front.
            Ref<Lines>& lines = groups[row->GroupId];
            if (!lines) lines = MakeRef<Lines>();
            lines->push_back(DialogDataGroupManager::parseDialogDataByConf(
                isMain ? 0 : dialogLanguageId, row->id, row->GroupId, row->Index, row->RoleId, row->Position,
                row->Stranger, row->RoleEmoj, row->Content, row->ActiveTask, row->ActorAnim));
        }
    }
    return (isMain ? mainDialogGroupDicDic : npcDialogGroupDicDic).Add(dialogLanguageId, std::move(groups));
}

const Groups& MainStory(int hero) {
    if (const Groups* groups = mainDialogGroupDicDic.Find(hero)) return *groups;
    return parseDialogGroupListFromTableDialog(hero, true);
}

const Groups& NpcStory(int npc) {
    if (const Groups* groups = npcDialogGroupDicDic.Find(npc)) return *groups;
    return parseDialogGroupListFromTableDialog(npc, false);
}

// `heroID` is the NPC postfix of `getDialogList`.
Ref<List<std::string>> getDialogActorAnimList(int heroID, int tGroupID, const OptionalText& actorId) {
    const auto animations = MakeRef<List<std::string>>();
    // The argument order is swapped here: the group comes first and the postfix second. A heroID
    // of 0 therefore reads the main story of the selected hero.
    const Ref<Lines> lines = DialogDataGroupManager::getDialogList(tGroupID, heroID);
    if (!lines) return animations;
    for (const Ref<DialogData>& line : *lines) {
        // Lines without an animation are skipped, but repeats are kept: "wave", none, "wave" gives
        // two entries.
        if (line->RoleId == actorId && !IsNullOrEmpty(line->ActorAnim)) animations->push_back(*line->ActorAnim);
    }
    return animations;
}

// Looks up a conversation's choices in ConfDialogChoose and remembers the ids by group.
struct ChooseDataGroupManager : core::LazySingleton<ChooseDataGroupManager> {
    using Choices = Dictionary<int, Ref<List<int>>>;

    // The ids of the group's choices, ascending.
    Ref<List<int>> GetDataBaseGroup(int groupID) {
        if (const Ref<List<int>>* known = chooseGroupDatas->Find(groupID)) return *known;
        const auto ids = MakeRef<List<int>>();
        for (const auto& choice : tables::ConfDialogChoose::FindByCondition(fmt::format("dialoggroup={}", groupID)))
            ids->push_back(choice->id);
        // A group without choices is stored too, as an empty list, so it is not queried again.
        return chooseGroupDatas->Add(groupID, ids);
    }

    // One for the process, whichever manager asks; scripts may read and replace it.
    static inline Ref<Choices> chooseGroupDatas = MakeRef<Choices>();
};

}  // namespace

// Copies the table columns only; the fields that belong to the scripts keep their defaults.
Ref<DialogData> DialogDataGroupManager::parseDialogDataByConf(int npcId, int id, int GroupId, int Index,
                                                              const std::string& RoleId, int Position, int Stranger,
                                                              const std::string& RoleEmoj, const std::string& Content,
                                                              int ActiveTask, const std::string& ActorAnim) {
    const auto line = MakeRef<DialogData>();
    line->NpcId = npcId;
    line->Id = id;
    line->GroupId = GroupId;
    line->Index = Index;
    line->RoleId = RoleId;
    line->Position = Position;
    line->Stranger = Stranger;
    line->RoleEmoj = RoleEmoj;
    line->Content = Content;
    line->ActiveTask = ActiveTask;
    // Leaving the field unset lets getDialogActorAnimList skip such lines with one empty test.
    if (!ActorAnim.empty() && ActorAnim != "None") line->ActorAnim = ActorAnim;
    return line;
}

// The selected hero is asked for on each call, so after a change of hero the same group id gives
// the new hero's lines.
Ref<Lines> DialogDataGroupManager::getDialogList(int tGroupID, int tNpcPostfix) {
    return (tNpcPostfix != 0 ? NpcStory(tNpcPostfix) : MainStory(Player().SelectingHeroId())).ValueOr(tGroupID);
}

// This adds static functions to "DialogData"; its constructor and properties are bound in
// DescribeDialogData.
void DescribeDialogGroups(TypeRegistry& types) {
    types.Class<DialogData>("DialogData")
        .Static("getDialogList", &DialogDataGroupManager::getDialogList, {"tGroupID", "tNpcPostfix"}, {0})
        .Static("getDialogActorAnimList", &getDialogActorAnimList, {"heroID", "tGroupID", "actorId"})
        .Static("getDialogACList", [](int, int) { return Ref<List<std::string>>(); }, {"ignored1", "ignored2"}, {0});
    types.Class<ChooseDataGroupManager>("ChooseDataGroupManager")
        .Constructor<>()
        .StaticProperty("Instance", &ChooseDataGroupManager::Instance)
        .StaticProperty("chooseGroupDatas", &ChooseDataGroupManager::chooseGroupDatas)
        .Method("GetDataBaseGroup", &ChooseDataGroupManager::GetDataBaseGroup, {"groupID"});
}

}  // namespace brannock::progress
