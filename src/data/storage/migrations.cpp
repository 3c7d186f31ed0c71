/*
 * Brings a player's save up to the data version that the game configuration asks for. The manager
 * compares the stored version with the target, runs the steps between them in ascending order and
 * then records the target. Each step works directly on the shared task and map managers and
 * returns nothing.
 */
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
    // Only the first open main task decides the chapter, and both bounds are inclusive. The return
    // leaves just this helper, so the rest of the calling step still runs.
    if (open.empty() || open.front()->ChapterID() < firstChapter || open.front()->ChapterID() > lastChapter)
        return core::Qel_Test::Log("当前玩家不需要数据升级");
    tasks.ResetDoneTaskBaseNowTaskID();
    tasks.OnTaskLocalDataChange(true);
}

// The version that the last step starts from.
constexpr int kLastStep = 2;

}  // namespace

void UpdateStorageData0_1::UpdateData() { core::Qel_Test::Log("数据升级0->1完毕"); }

void UpdateStorageData1_2::UpdateData() {
    // INT_MIN leaves the range without a lower end, so any chapter up to and including 1
    // qualifies.
    ResetDoneTasks(INT_MIN, 1);
    map::MapManager::CheckIsUnlock();
    core::Qel_Test::Log("数据升级1->2完毕");
}

void UpdateStorageData2_3::UpdateData() {
    ResetDoneTasks(2, 4);
    map::MapManager::CheckIsUnlock();
    map::MapManager::ResetFuShuMapSkin();
    core::Qel_Test::Log("数据升级2->3完毕");
}

UpdateStorageDataManager& UpdateStorageDataManager::Instance() {
    static UpdateStorageDataManager instance;
    return instance;
}

// The id is the version that a step starts from, so 1 gives the step from 1 to 2. Any other id
// gives null, which the caller has to test.
std::unique_ptr<IUpdataStorageData> UpdateStorageDataManager::GetUpdateObj(int id) const {
    switch (id) {
        case 0: return std::make_unique<UpdateStorageData0_1>();
        case 1: return std::make_unique<UpdateStorageData1_2>();
        case 2: return std::make_unique<UpdateStorageData2_3>();
        default: return nullptr;
    }
}

void UpdateStorageDataManager::UpdateData(int oldVersion, int newVersion) {
    if (oldVersion == newVersion) return;
    // Read before any step runs, so that the log line at the end can show the level on both sides
    // of the upgrade.
    const int levelBefore = Saved<StorageUserInfo>().Level();
    // The step that starts from the new version runs too, if there is one. No version outside these has a step.
    for (int version = std::max(oldVersion, 0); version <= std::min(newVersion, kLastStep); ++version) {
        if (const auto step = GetUpdateObj(version)) step->UpdateData();
    }
    // Written after the steps, so a step that throws leaves the old version in place. It is also
    // written when no step applies, as from 3 to 5 or from 2 down to 1.
    Saved<StorageAccountInfo>().StorageVersion.Set(newVersion);
    core::Qel_Test::Log(fmt::format("升级版本数据：     旧版本: {}      新版本 {}  旧关卡： {}   新关卡{}", oldVersion,
                                    newVersion, levelBefore, Saved<StorageUserInfo>().Level()));
}

void UpdateStorageDataManager::UpdateData() {
    UpdateData(Saved<StorageAccountInfo>().StorageVersion(), core::GameConfig::Instance().StorageDataTargetVersion);
}

}  // namespace brannock::data
