#include "data/storage/migrations.h"

#include "core/config/game_config.h"
#include "core/utils/debug_util.h"
#include "data/storage/storage_component.h"
#include "map/house/skin_state.h"
#include "progress/tasks/task_manager.h"

namespace brannock::data {
namespace {

// For a player in one of the chapters whose tasks the new version has changed.
void ResetDoneTasks(int firstChapter, int lastChapter) {
    auto& tasks = progress::GameTaskManager::Instance();
    const auto open = tasks.GetProcessingTaskIDs_mainTask();
    if (open.empty() || open.front()->ChapterID() < firstChapter || open.front()->ChapterID() > lastChapter)
        return core::Qel_Test::Log("当前玩家不需要数据升级");
    tasks.ResetDoneTaskBaseNowTaskID();
    tasks.OnTaskLocalDataChange(true);
}

void UpdateStorageData0_1() {}

void UpdateStorageData1_2() {
    ResetDoneTasks(INT_MIN, 1);
    map::MapManager::CheckIsUnlock();
}

void UpdateStorageData2_3() {
    ResetDoneTasks(2, 4);
    map::MapManager::CheckIsUnlock();
    map::MapManager::ResetFuShuMapSkin();
}

// By the version that each starts from.
constexpr std::array kSteps{&UpdateStorageData0_1, &UpdateStorageData1_2, &UpdateStorageData2_3};

}  // namespace

void UpdateStorageDataManager::UpdateData(int oldVersion, int newVersion) {
    if (oldVersion == newVersion) return;
    const int levelBefore = Saved<StorageUserInfo>().Level();
    // The step that starts from the new version runs too, if there is one.
    for (int version = std::max(oldVersion, 0); version <= newVersion && version < std::ssize(kSteps); ++version) {
        kSteps[version]();
        core::Qel_Test::Log(fmt::format("数据升级{}->{}完毕", version, version + 1));
    }
    Saved<StorageAccountInfo>().StorageVersion.Set(newVersion);
    core::Qel_Test::Log(fmt::format("升级版本数据：     旧版本: {}      新版本 {}  旧关卡： {}   新关卡{}", oldVersion,
                                    newVersion, levelBefore, Saved<StorageUserInfo>().Level()));
}

void UpdateStorageDataManager::UpdateData() {
    UpdateData(Saved<StorageAccountInfo>().StorageVersion(), core::GameConfig::Instance().StorageDataTargetVersion);
}

}  // namespace brannock::data
