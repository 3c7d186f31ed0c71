/*
 * Finds the idle cut-scenes for the shown area by way of a task. A dictionary keeps one task for
 * each area, filled when a task's reward is taken or, failing that, from the tasks in progress.
 * Each query starts from that entry, moves on to the following task if the state calls for it, and
 * reads the cut-scene rows and their actors from the tables.
 */
#include "map/cutscene/idle_cutscenes.h"

#include "base/number.h"
#include "base/reflection/type_registry.h"
#include "core/scenes/scene_manager.h"
#include "map/house/map_actors.h"
#include "progress/player/user_info.h"
#include "progress/tasks/task_manager.h"
#include "tables/characters.h"

namespace brannock::map {
namespace {

using progress::GameTaskManager;
using tables::ConfTask;

constexpr int kLastStoryChapter = 999, kNoNextChapter = -2;

// An empty list and one that starts with 0 count alike as having no id.
int FirstOf(const std::vector<int>& ids) { return ids.empty() ? 0 : ids.front(); }

// A following task in the row goes first: {205, 206} gives 205. Otherwise the next chapter's first
// task is taken, but a chapter above 999, or one whose next is -2, gives the same task back.
ConfTask::Record TaskAfter(const ConfTask::Record& task) {
    if (const int next = FirstOf(task->RearTaskIDs)) return ConfTask::Get(next);
    if (task->Chapter > kLastStoryChapter) return task;
    const int nextChapter = tables::ConfChapter::Get(task->Chapter)->nextChapterID;
    return nextChapter == kNoNextChapter ? task
                                         : ConfTask::Get(FirstOf(tables::ConfChapter::Get(nextChapter)->firstTaskID));
}

// None for 0, and for an id without a row.
OptionalText ActorOf(int cutsceneId) {
    const tables::ConfRandomCutScene::Record row =
        cutsceneId != 0 ? tables::ConfRandomCutScene::Get(cutsceneId) : nullptr;
    return row ? OptionalText(row->actorID) : std::nullopt;
}

// The first row whose actor is the chosen hero's role. With role 12 and rows 31 and 32 for the
// actors "11" and "12", this gives 32.
std::optional<int> ForChosenHero(const std::vector<int>& cutsceneIds) {
    if (FirstOf(cutsceneIds) == 0) return std::nullopt;
    const tables::ConfHero::Record hero = tables::ConfHero::Get(progress::Player().SelectingHeroId());
    for (const int id : cutsceneIds) {
        if (hero && TryParse<int>(ActorOf(id).value_or("")) == hero->LinkRoleId) return id;
    }
    return std::nullopt;
}

}  // namespace

RandomCutSceneManager::RandomCutSceneManager() {
    GameTaskManager::Instance().SetOnTaskCallBack(
        progress::CallBackInvokeType::OnGetRewardDoneCallBack,
        [](const std::string& taskId) { Instance().OnTaskGetRewardDone(taskId); }, false);
}

void RandomCutSceneManager::OnTaskGetRewardDone(const std::string& taskId) {
    const tables::ConfTask& task = progress::TaskRow(Parse<int>(taskId));
    // A later task of the same area takes the place of the earlier one.
    m_taskByArea->Set(task.triggerAreaId, task.id);
}

ConfTask::Record RandomCutSceneManager::GetRandomCutSceneTaskData() {
    using enum progress::GameTaskStateType;
    const int area = core::ReSceneManager::Instance().ActiveSceneConfId;
    if (!m_taskByArea->Contains(area)) {
        for (const Ref<progress::GameTask>& task : GameTaskManager::Instance().GetProcessingTaskIDs()) {
            // The loop runs to its end, so the last matching task is kept. Later calls find the
            // entry and skip the search.
            if (task->Row().triggerAreaId == area) m_taskByArea->Set(area, task->GameTaskID());
        }
    }
    const int* taskId = m_taskByArea->Find(area);
    const ConfTask::Record task = taskId ? ConfTask::Get(*taskId) : nullptr;
    if (!task) return nullptr;
    const auto state = GameTaskManager::Instance().GetGameTaskType(task->id);
    // The entry itself does not move on. If it holds task 120, whose reward has been taken, and
    // 121 follows, each call gives 121 until another task is set for the area.
    return state == NotActive || state == GetRewardOver || state == ConfirmOver ? TaskAfter(task) : task;
}

std::vector<int> RandomCutSceneManager::GetRandomCutSceneIds() {
    const ConfTask::Record task = GetRandomCutSceneTaskData();
    if (!task || FirstOf(task->RandomCutSceneIds) == 0) return {};
    // A copy, so that the hero's extra row does not end up in the table. It is added last, and
    // only to a list that has rows of its own.
    std::vector<int> ids = task->RandomCutSceneIds;
    if (const std::optional<int> extra = ForChosenHero(task->DifferentHeroCutSceneID)) ids.push_back(*extra);
    return ids;
}

// The first match wins, so the hero's extra row counts only if no earlier row has the same actor.
int RandomCutSceneManager::GetRandomCutSceneIdBaseActorId(const std::string& actorId) {
    for (const int id : GetRandomCutSceneIds()) {
        if (ActorOf(id) == actorId) return id;
    }
    return kNone;
}

// Ids without a row are left out, so positions here need not match those in
// `GetRandomCutSceneIds`.
std::vector<std::string> RandomCutSceneManager::GetRandomCutSceneActorIds() {
    std::vector<std::string> actorIds;
    for (const int id : GetRandomCutSceneIds()) {
        if (const OptionalText actorId = ActorOf(id)) actorIds.push_back(*actorId);
    }
    return actorIds;
}

void DescribeIdleCutscenes(TypeRegistry& types) {
    using Self = RandomCutSceneManager;
    // The scripts get a new list from each call, and changing it has no effect here.
    types.Class<Self>("RandomCutSceneManager")
        .StaticProperty("Instance", &Self::Instance)
        .Property("map_AreaID_taskID", &Self::m_taskByArea)
        .Method("OnTaskGetRewardDone", &Self::OnTaskGetRewardDone, {"taskId"})
        .Method("GetRandomCutSceneTaskData", &Self::GetRandomCutSceneTaskData)
        .Method("GetRandomCutSceneIds", [](Self& self) { return MakeRef<List<int>>(self.GetRandomCutSceneIds()); })
        .Method("GetRandomCutSceneIdBaseActorId", &Self::GetRandomCutSceneIdBaseActorId, {"actorId"})
        .Method("GetRandomCutSceneActorIds",
                [](Self& self) { return MakeRef<List<std::string>>(self.GetRandomCutSceneActorIds()); })
        .Method("PlayRondomCutScene", [](Self&) { MapManager::CheckLoadActor(true); });
}

}  // namespace brannock::map
