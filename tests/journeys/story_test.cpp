/*
 * Plays the sample story through scripts and checks that its state survives restarts and the
 * migration of old saves. The shared prelude offers report(), which prints chapter, tasks and
 * skins as one line, and step(), which moves a single task on by one operation. One uninterrupted
 * run supplies the expected lines for the run that restarts after every step. The migration tests
 * set StorageVersion back to 0 and look at what the next start makes of the save.
 */
#include "support/journey.h"

namespace brannock {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// `step` moves the story on by one operation; the side task waits for the second chapter.
const std::string kStory = R"(
    const tasks = native.GameTaskManager.Instance, map = native.MapManager, State = native.GameTaskStateType;
    const player = native.TSDataExtensions.UserInfo();
    const byId = (a, b) => a.GameTaskID - b.GameTaskID;
    function report() {
        const open = tasks.GetProcessingTaskIDs().sort(byId).map(task => `${task.GameTaskID}:${task.GameTaskStateType}`);
        const words = map.MapInfo.RoomSkinData.Keys.map(group => `${group}=${map.MapInfo.RoomSkinData.get(group).toString(16)}`);
        print(`chapter ${tasks.GetChapterId()} open ${open} left ${tasks.GetLeftTaskCount()} ` +
              `side ${[...tasks.triggerDoneTaskInfo]} skins ${words}`);
    }
    function step() {
        const side = tasks.GetChapterId() == 1 ? tasks.GetProcessingTaskIDs_triggerTask() : [];
        const task = side[0] ?? tasks.GetProcessingTaskIDs_mainTask().sort(byId)[0], id = task.GameTaskID;
        player.SetGoodsCount(13, 2);
        if (task.GameTaskStateType == State.Processing) tasks.UpdateTask(id);
        else if (task.GameTaskStateType == State.GetRewardOver) tasks.OnConfirmOver(id);
        else tasks.OnGetRewardOver(id);
    }
)";
// The number of step() calls from the empty save to the end. The straight run prints once before
// the first step and once after each, which makes 28 lines.
constexpr int kSteps = 27;

using Story = Journey;

// step() sets good 13 to 2 before each operation, so the supply never depends on earlier steps,
// and sorts the tasks by id, so both ways of playing choose the same one.
TEST_F(Story, PlaysAlikeStraightAndWithARestartAfterEveryStep) {
    const auto straight = Lines(kStory + "for (report(); !tasks.IsAllTaskOver(); report()) step();");
    ASSERT_EQ(straight.size(), kSteps + 1);
    EXPECT_EQ(straight.front(), "chapter 0 open 29999:2 left 3 side  skins ");
    // Index 16 is the state after sixteen steps; 901 is the side task, which step() prefers to the
    // main tasks during chapter 1.
    EXPECT_THAT(straight[16], HasSubstr("chapter 1 open 201:6 left 4 side 901"));
    EXPECT_THAT(straight[21], HasSubstr("open 203:2 left 2"));
    EXPECT_EQ(straight.back(),
              "chapter 1 open  left 0 side 901 skins "
              "1=300000000,3=300000000,2=300000000,5=300000000,6=300000000,4=300000000");

    // The straight run left a finished story behind; the second pass has to begin with an empty
    // save.
    remove_all(m_data.Root());
    // Run n prints the state it loaded and then takes one step, so it must print line n of the
    // straight run. The last run finds the story over and only reports. The first deviation ends
    // the test, as every later line would differ too.
    for (const std::string& expected : straight)
        ASSERT_THAT(Lines(kStory + "report(); if (!tasks.IsAllTaskOver()) step();"), ElementsAre(expected));
}

TEST_F(Story, AnOldSaveIsMigratedOnce) {
    // A finished story in the first format, with one negative word and the other furniture missing.
    Lines(kStory + R"(
        tasks.Init(1, [], [], [], null, true, [901]);
        tasks.OnTaskLocalDataChange(false);
        map.UnlockMapObj('Gate');
        map.ChangeSkinIndex('Gate', -3);
        client.LocalStorage.GetStorageByStorageKey('StorageAccountInfo').StorageVersion = 0;)");

    // The value is read before it is changed, so each run prints what it loaded and leaves -2 for
    // the next.
    Script(kStory + "print(map.GetSkinIndex('Gate'), map.HaveMapObj('Table')); map.ChangeSkinIndex('Gate', -2);");
    // The initializers run from left to right, so second starts from what first has saved.
    const auto first = Play(), second = Play();
    // The migration turned -3 into 0 and supplied the missing table.
    EXPECT_THAT(first.lines, ElementsAre("0 true"));
    EXPECT_THAT(first.log, HasSubstr("数据升级2->3完毕"));
    // The -2 set after the migration stays negative, which shows that the repair was not applied
    // again.
    EXPECT_THAT(second.lines, ElementsAre("-2 true"));
    EXPECT_THAT(second.log, Not(HasSubstr("数据升级")));
}

TEST_F(Story, AnOldSaveIsMigratedEvenWhenItsTasksDoNotFitTheTables) {
    const std::string account = "client.LocalStorage.GetStorageByStorageKey('StorageAccountInfo')";
    // The saved task data name a task and a chapter 424242, for which the tables have no entry.
    Lines(kStory + R"(
        client.LocalStorage.GetStorageByStorageKey('StorageUserInfo').taskData =
            '{"taskStates":{"424242":1},"chapterID":424242}';)" +
          account + ".StorageVersion = 0;");

    Script(kStory + "print(" + account + ".StorageVersion);");
    const auto migrated = Play();
    EXPECT_THAT(migrated.log, HasSubstr("424242"));
    EXPECT_THAT(migrated.log, HasSubstr("数据升级2->3完毕"));
    // The log must mention the odd id, yet the version must have moved on from 0: unknown tasks do
    // not hold up the migration.
    EXPECT_THAT(migrated.lines, Not(ElementsAre("0")));
}

}  // namespace
}  // namespace brannock
