// The options that play the story, or jump about in it.
#include "base/number.h"
#include "devtools/options/option_list.h"
#include "devtools/story/auto_play.h"
#include "devtools/story/task_jump.h"
#include "progress/player/goods.h"
#include "progress/tasks/task_manager.h"

namespace brannock::devtools {
namespace {

namespace DataConst = progress::DataConst;
using progress::GameTaskManager;

constexpr int kAutoPlayFunds = 10000;
constexpr int kFirstTaskId = 10000, kLastTaskId = 99999;

AutoPlotTools& AutoPlayer() { return *AutoPlotTools::Instance(); }

void PrepareAutoPlay(std::initializer_list<int> goodsIds) {
    for (const int id : goodsIds) DebugOptions::SetGoodsCount(id, kAutoPlayFunds);
    DebugOptions::SetSkipGuide(true);
}

void SwitchMainAutoPlay(bool isOn) {
    AutoPlotTools& player = AutoPlayer();
    if (isOn) PrepareAutoPlay({DataConst::Star});
    player.SetIsStartAutoPlot(isOn);
}

void SwitchTriggerAutoPlay(bool isOn) {
    AutoPlotTools& player = AutoPlayer();
    if (isOn) PrepareAutoPlay({DataConst::Star, DataConst::Clover});
    player.SetIsStartAutoTriggerPlot(isOn);
}

std::string ListTasksInHand(std::optional<TriggerTaskType> area) {
    std::string text;
    for (const auto& task : GameTaskManager::Instance().GetProcessingTaskIDs()) {
        if (!area || task->Row().triggerAreaId == static_cast<int>(*area)) text += ToText(task->GameTaskID()) + "  ";
    }
    return text;
}

void ChooseTaskArea(DebugOptions& options, TriggerTaskType area) {
    options._nowChangeTaskType = area;
    options.OnPropertyChanged("CurTaskId");
}

void SetTaskId(DebugOptions& options, int taskId) {
    if (taskId < kFirstTaskId || !JumpToTask(static_cast<int>(options._nowChangeTaskType), taskId)) return;
    options.OnPropertyChanged("CurTaskId");
    options.OnPropertyChanged("CurAllTaskIds");
    const GameTaskManager& tasks = GameTaskManager::Instance();
    if (options._nowChangeTaskType == TriggerTaskType::MainTask) {
        FinishJump(tables::ConfTask::GetAll(), [&](int id) { return tasks.CheckTaskIsGetRewardDone(id); });
    } else {
        FinishJump(tables::ConfTask::FindByCondition("Type='4'"),
                   [&](int id) { return Contains(*tasks.triggerDoneTaskInfo, id); });
    }
}

}  // namespace

void DescribeStoryOptions(TypeRegistry& types) {
    using enum TriggerTaskType;
    types.NativeEnum<TriggerTaskType>("TriggerTaskType", {{"MainTask", MainTask},
                                                          {"VoraTask", VoraTask},
                                                          {"EngueTask", EngueTask},
                                                          {"BennyTask", BennyTask},
                                                          {"EdwardTask", EdwardTask}});

    OptionList(types, "自动剧情")
        .Row(
            "IsStartAutoPlot", {"自动主线任务", 1}, [] { return AutoPlayer().IsStartAutoPlot(); }, &SwitchMainAutoPlay)
        .Row(
            "IsStartTriggerTaskPlot", {"自动触发任务", 2}, [] { return AutoPlayer().IsStartAutoTriggerPlot(); },
            &SwitchTriggerAutoPlay)
        .Row(
            "NowChooseHouseID", {"当前剧情对应的房间ID", 3}, [] { return AutoPlayer().TriggerTaskHouseID(); },
            [](int id) { AutoPlayer().SetTriggerTaskHouseID(id); })
        .Row(
            "NowChooseSkinIndex", {"当前选择的皮肤ID", 4, {{1, 3}}},
            [] { return WrappingAdd(AutoPlayer().nowChooseSkinIndex, 1); },
            [](int number) { AutoPlayer().nowChooseSkinIndex = WrappingSubtract(number, 1); });

    OptionList(types, "剧情任务")
        .Row("CurAllTaskIds", {"当前所有激活的任务ID", 0}, [] { return ListTasksInHand(std::nullopt); })
        .Row(
            "NowChangeTaskType", {"当前任务类型", 1}, [](DebugOptions& self) { return self._nowChangeTaskType; },
            &ChooseTaskArea)
        .Row("CurTaskId", {"当前类型对应的任务", 2},
             [](DebugOptions& self) { return ListTasksInHand(self._nowChangeTaskType); })
        .Row(
            "SetTaskId", {"设置当前任务类型对应的任务", 3, {{kFirstTaskId, kLastTaskId}}, 1},
            [](DebugOptions&) { return -1; }, &SetTaskId)
        .Row(
            "SetLangType", {"语言"}, [] { return core::GameConfig::Instance().defaultLangType; },
            [](core::LangType language) { core::GameConfig::Instance().defaultLangType = language; });
}

}  // namespace brannock::devtools
