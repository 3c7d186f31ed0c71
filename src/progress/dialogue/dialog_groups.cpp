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

OrderedMap<int, Groups> g_groupsByHero, g_groupsByNpc;

Ref<DialogData> MakeLine(const tables::DialogColumns& row, int npcId) {
    const auto line = MakeRef<DialogData>();
    line->NpcId = npcId;
    line->Id = row.id;
    line->GroupId = row.GroupId;
    line->Index = row.Index;
    line->RoleId = row.RoleId;
    line->Position = row.Position;
    line->Stranger = row.Stranger;
    line->RoleEmoj = row.RoleEmoj;
    line->Content = row.Content;
    line->ActiveTask = row.ActiveTask;
    if (!row.ActorAnim.empty() && row.ActorAnim != "None") line->ActorAnim = row.ActorAnim;
    return line;
}

Groups ReadGroups(std::initializer_list<std::string> tableNames, int npcId) {
    Groups groups;
    for (const std::string& table : tableNames) {
        for (const auto& row : DialogManager::GetDialogConfig(table)) {
            Ref<Lines>& lines = groups[row->GroupId];
            if (!lines) lines = MakeRef<Lines>();
            lines->push_back(MakeLine(*row, npcId));
        }
    }
    return groups;
}

const Groups& MainStory(int hero) {
    if (const Groups* groups = g_groupsByHero.Find(hero)) return *groups;
    return g_groupsByHero.Add(hero,
                              ReadGroups({fmt::format("ConfDialog1{}", hero), fmt::format("ConfDialog2{}", hero)}, 0));
}

const Groups& NpcStory(int npc) {
    if (const Groups* groups = g_groupsByNpc.Find(npc)) return *groups;
    return g_groupsByNpc.Add(npc, ReadGroups({fmt::format("ConfDialogLove{}", npc)}, npc));
}

Ref<List<std::string>> getDialogActorAnimList(int npcPostfix, int groupID, const OptionalText& actorId) {
    const auto animations = MakeRef<List<std::string>>();
    const Ref<Lines> lines = DialogDataGroupManager::getDialogList(groupID, npcPostfix);
    if (!lines) return animations;
    for (const Ref<DialogData>& line : *lines) {
        if (line->RoleId == actorId && !IsNullOrEmpty(line->ActorAnim)) animations->push_back(*line->ActorAnim);
    }
    return animations;
}

struct ChooseDataGroupManager : core::LazySingleton<ChooseDataGroupManager> {
    using Choices = Dictionary<int, Ref<List<int>>>;

    // The ids of the group's choices, ascending.
    Ref<List<int>> GetDataBaseGroup(int groupID) {
        if (const Ref<List<int>>* known = chooseGroupDatas->Find(groupID)) return *known;
        const auto ids = MakeRef<List<int>>();
        for (const auto& choice : tables::ConfDialogChoose::FindByCondition(fmt::format("dialoggroup={}", groupID)))
            ids->push_back(choice->id);
        return chooseGroupDatas->Add(groupID, ids);
    }

    Ref<Choices> chooseGroupDatas = MakeRef<Choices>();
};

}  // namespace

Ref<Lines> DialogDataGroupManager::getDialogList(int groupID, int npcPostfix) {
    return (npcPostfix != 0 ? NpcStory(npcPostfix) : MainStory(Player().SelectingHeroId())).ValueOr(groupID);
}

void DescribeDialogGroups(TypeRegistry& types) {
    types.Class<DialogData>("DialogData")
        .Static("getDialogList", &DialogDataGroupManager::getDialogList, {0})
        .Static("getDialogActorAnimList", &getDialogActorAnimList)
        .Static("getDialogACList", [](int, int) { return Ref<List<std::string>>(); }, {0});
    types.Class<ChooseDataGroupManager>("ChooseDataGroupManager")
        .Constructor<>()
        .StaticProperty("Instance", &ChooseDataGroupManager::Instance)
        .Property("chooseGroupDatas", &ChooseDataGroupManager::chooseGroupDatas)
        .Method("GetDataBaseGroup", &ChooseDataGroupManager::GetDataBaseGroup);
}

}  // namespace brannock::progress
