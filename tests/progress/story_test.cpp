/*
 * Checks the rules of the story, its conditions, dialogues and furniture on a booted client,
 * partly through the native managers and partly through scripts that reach the same state. A test
 * calls BootWith before it touches the client, which lays the test's own JSON rows over a set of
 * sample tables. It then drives the task, condition, dialogue or map managers and reads the
 * outcome from their fields, from the player's saved text or from the log. Task IDs that a test
 * uses without giving them a row, such as 29999, 103 or 201, belong to the sample.
 */
#include "core/language/language_tool.h"
#include "data/storage/storage_component.h"
#include "engine/prefs/prefs.h"
#include "map/house/map_const.h"
#include "map/house/skin_state.h"
#include "net/json/message_handler.h"
#include "net/json/replies.h"
#include "progress/conditions/condition_manager.h"
#include "progress/dialogue/dialog_manager.h"
#include "progress/player/user_info.h"
#include "progress/tasks/task_manager.h"
#include "support/client_test.h"
#include "support/tables.h"

namespace brannock {
namespace {

using namespace progress;
using namespace map;
using Ids = std::vector<int>;

class StoryRules : public ClientTest {
protected:
    // On the sample's story, with these rows added or amended.
    void BootWith(std::string_view rows = "{}") {
        // The tables have to be in place before Boot, so that the client starts from the added
        // rows.
        WriteSampleTables(m_resources.Root(), rows);
        Boot();
        // Declared with var at the top level, because later Eval calls refer to tasks by name.
        Eval("var tasks = native.GameTaskManager.Instance;");
    }
    // Swaps the player's saved text, initialises the manager without arguments and then lets it
    // react to the changed save. What TaskText() holds afterwards is therefore either the given
    // text, left alone, or what the manager wrote back.
    void Restore(const std::string& text) {
        TaskText().Set(text);
        m_tasks.Init();
        m_tasks.OnTaskLocalDataChange(true);
    }
    // The doubled parentheses make decltype keep the reference of the expression, so Set reaches
    // the player's own data and not a copy.
    static auto TaskText() -> decltype((Player().UserData().taskData)) { return Player().UserData().taskData; }
    // Prints the chains in their stored order, with commas between the tasks of a chain and a
    // space between chains: "5 3,4" is a chain of task 5 alone, followed by one of 3 and 4.
    std::string Chains() { return Eval("[...tasks.m_tasks].map(c => [...c].map(t => t.GameTaskID)).join(' ')"); }

    // Bound when the fixture is built, before BootWith runs, so the tests count on Boot keeping
    // this same instance.
    GameTaskManager& m_tasks = GameTaskManager::Instance();
};

// A chain follows the first entry of RearTaskIDs, and further entries open chains of their own.
// From 1 the line is 1,2; its branch 3 gives 3,4, whose branch 5 stands alone, hence 5, then 3,4,
// then 1,2. Task 6 adds only 6,2, because its branches 5 and 4 already stand in earlier chains.
TEST_F(StoryRules, BranchesStandBeforeTheirChainDeepestFirst) {
    BootWith(R"({"ConfTask": [{"id": 1, "RearTaskIDs": [2, 3]}, {"id": 2}, {"id": 3, "RearTaskIDs": [4, 5]},
                              {"id": 4}, {"id": 5}, {"id": 6, "RearTaskIDs": [2, 5, 4]}]})");
    // Task 1 is given twice, and the second mention adds neither a chain nor an entry in the list
    // of current tasks.
    Eval("tasks.Init(0, [1, 6, 1], null, null, null, false, null)");
    EXPECT_EQ(Chains(), "5 3,4 1,2 6,2");
    EXPECT_EQ(GameTaskManager::GetNowTaskInfo(), (Ids{1, 6}));
}

// Tasks 1 and 2 list each other as successors, and task 101 refers to a task 777 that has no row.
// Each failing call meets one of these faults, and the manager must find it before it alters its
// chains or the save.
TEST_F(StoryRules, FaultyRowsFailBeforeAnythingChanges) {
    BootWith(R"({"ConfTask": [{"id": 1, "RearTaskIDs": [101, 2]}, {"id": 2, "RearTaskIDs": [1]},
                              {"id": 101, "Active": [777]}]})");
    const std::string chains = Chains(), text = *TaskText()();
    EXPECT_EQ(ErrorOf([&] { m_tasks.AddATask(1); }), ErrorKind::InvalidOperation);
    // Confirming 29999 would move on to 101, whose Active list names the absent 777.
    EXPECT_EQ(ErrorOf([&] { m_tasks.OnConfirmOver(29999); }), ErrorKind::NullReference);
    // The valid 201 comes first in the list, so a manager that took over tasks one at a time would
    // be left half changed here.
    EXPECT_EQ(ErrorOf([&] { m_tasks.Init(1, {201, 777}, {}, {}, {}, false, nullptr); }), ErrorKind::NullReference);
    m_tasks.OnTaskLocalDataChange(false);
    EXPECT_EQ(Chains(), chains);
    EXPECT_EQ(TaskText()(), text);
}

// A text cut off in the middle cannot be parsed, and loading it must not overwrite it with a fresh
// state. Only the explicit start from the first task replaces it, with 29999 in state 2 and
// chapter 0.
TEST_F(StoryRules, AnUnreadableTextIsKept) {
    BootWith();
    Restore("{\"taskStates\":");
    EXPECT_EQ(TaskText()(), "{\"taskStates\":");
    m_tasks.InitWhitFirstTask();
    EXPECT_EQ(TaskText()(),
              R"({"taskStates":{"29999":2},"chapterID":0,"delayTimeTask":{},"isAllDone":false,"triggerDoneTask":[]})");
}

// With chapter 1 finished there is no further chapter, so the text comes back unchanged, including
// trigger task 901, its delay and the done task 900.
TEST_F(StoryRules, TriggerTasksOutlastAFinishedStory) {
    BootWith();
    const std::string finished =
        R"({"taskStates":{"901":3},"chapterID":1,"delayTimeTask":{"901":77},"isAllDone":true,"triggerDoneTask":[900]})";
    Restore(finished);
    EXPECT_EQ(TaskText()(), finished);

    // The same save with chapter 0 finished has chapter 1 still ahead. Loading it starts 201 in
    // state 2 and clears isAllDone, while the entries for the trigger tasks stay as they were.
    Restore(ReplaceAll(finished, "\"chapterID\":1", "\"chapterID\":0"));
    EXPECT_EQ(TaskText()(), R"({"taskStates":{"201":2,"901":3},"chapterID":1,"delayTimeTask":{"901":77},)"
                            R"("isAllDone":false,"triggerDoneTask":[900]})");
    EXPECT_EQ(m_tasks.GetGameTaskType(901), GameTaskStateType::Building);
}

// Init has to replace the chains, states and counts of the save before it. Its third argument
// carries the trigger tasks in hand, the sixth tells whether the story is finished, and the last
// lists the trigger tasks already done.
TEST_F(StoryRules, AFinishedStoryOfAnotherSaveKeepsNoneOfTheFormerTasks) {
    BootWith();
    ASSERT_EQ(Chains(), "901 29999,101,102,103");
    // The other save has finished chapter 0 and holds no trigger task.
    m_tasks.Init(0, {}, {}, {}, {}, false, nullptr);
    // With nothing in hand in chapter 0, the next chapter opens at 201. Its branch 203 comes
    // first, and 204 ends both lines; trigger task 901 of the former save is gone.
    EXPECT_EQ(Chains(), "203,204 201,202,204");
    // The other save has finished the last chapter and holds one trigger task in hand.
    m_tasks.Init(1, {}, {901}, {}, {}, true, MakeRef<List<int>>(Ids{900}));
    EXPECT_EQ(Chains(), "901");
    EXPECT_EQ(m_tasks.m_taskIdAndType->Keys(), Ids{901});
    EXPECT_EQ(m_tasks.totleTaskCount, 0);
    EXPECT_TRUE(m_tasks.isAllDone);
}

// Task 103 is in hand, so only the tasks before it count as done, and the finished trigger task
// 901 stays out of the list. Init gives the tasks in ascending order here, while the rebuild
// follows the story from its first task 29999.
TEST_F(StoryRules, RebuiltDoneListsHoldNeitherTriggerTasksNorTasksAhead) {
    BootWith();
    m_tasks.Init(0, {103}, {}, {}, {}, false, MakeRef<List<int>>(Ids{901}));
    EXPECT_EQ(Ids(*m_tasks.doneTaskInfo), (Ids{101, 102, 29999}));
    m_tasks.ResetDoneTaskBaseNowTaskID();
    EXPECT_EQ(Ids(*m_tasks.doneTaskInfo), (Ids{29999, 101, 102}));

    // The first argument is the area, and the jump is refused when it does not fit the task, as
    // with area 5 below. After the jump to 203 the other branch, 202, counts as done, but 204 lies
    // ahead of 203 and does not.
    ASSERT_TRUE(m_tasks.SetNowTaskId(0, 203));
    m_tasks.ResetDoneTaskBaseNowTaskID();
    EXPECT_EQ(Ids(*m_tasks.doneTaskInfo), (Ids{201, 202}));
    EXPECT_FALSE(m_tasks.SetNowTaskId(5, 203));
}

// Both branches, 942 and 943, lead to 944, which is in hand. A walk that stopped at 944 only on
// its first visit would pass it by way of 943 and wrongly list 945.
TEST_F(StoryRules, ARebuiltDoneListStopsAtATaskInHandOnEveryBranchThatReachesIt) {
    BootWith(R"({"ConfChapter_0": [{"id": 1001, "firstTaskID": [941], "TotleTaskCounts": 5}],
                 "ConfTask": [{"id": 941, "Type": 1, "Chapter": 1001, "RearTaskIDs": [942, 943]},
                              {"id": 942, "Type": 1, "Chapter": 1001, "RearTaskIDs": [944]},
                              {"id": 943, "Type": 1, "Chapter": 1001, "RearTaskIDs": [944]},
                              {"id": 944, "Type": 1, "Chapter": 1001, "RearTaskIDs": [945]},
                              {"id": 945, "Type": 1, "Chapter": 1001}]})");
    m_tasks.Init(1001, {944}, {}, {}, {}, false, nullptr);
    m_tasks.ResetDoneTaskBaseNowTaskID();
    EXPECT_EQ(Ids(*m_tasks.doneTaskInfo), (Ids{941, 942, 943}));
}

// The first successor of 932 leads back to 931, so a walk without a record of visited tasks would
// not end. The jump must reach 933 through the second successor and record 931 and 932 once each.
// Rows of type 4 are trigger tasks, so they go to the trigger list and not to the story's own.
TEST_F(StoryRules, AJumpAlongALineThatCirclesPastItsTaskEnds) {
    // The first task's chain is the one that the jump replaces.
    BootWith(R"({"ConfTask": [{"id": 29999, "AreaID": 7},
                              {"id": 931, "Type": 4, "Chapter": 1, "triggerAreaId": 7, "RearTaskIDs": [932]},
                              {"id": 932, "Type": 4, "Chapter": 1, "triggerAreaId": 7, "RearTaskIDs": [931, 933]},
                              {"id": 933, "Type": 4, "Chapter": 1, "triggerAreaId": 7}]})");
    ASSERT_TRUE(m_tasks.SetNowTaskId(7, 933));
    EXPECT_EQ(Ids(*m_tasks.triggerDoneTaskInfo), (Ids{931, 932}));
}

// With 914 in hand, the tasks 911, 912 and 913 are passed. The chapter allows two: 912 is already
// listed and keeps its place, 911 is added, and 913 finds no room. Chapter 1002 allows none, so
// 921 stays out although 922 is in hand.
TEST_F(StoryRules, RepairedTriggerListsGainThePassedTasksUpToTheChapterCount) {
    BootWith(R"({"ConfChapter_0": [{"id": 1001, "firstTaskID": [911], "TotleTaskCounts": 2},
                                   {"id": 1002, "firstTaskID": [921], "TotleTaskCounts": 0}],
                 "ConfTask": [{"id": 911, "Type": 4, "Chapter": 1001, "RearTaskIDs": [912]},
                              {"id": 912, "Type": 4, "Chapter": 1001, "RearTaskIDs": [913]},
                              {"id": 913, "Type": 4, "Chapter": 1001, "RearTaskIDs": [914]},
                              {"id": 914, "Type": 4, "Chapter": 1001},
                              {"id": 921, "Type": 4, "Chapter": 1002, "RearTaskIDs": [922]},
                              {"id": 922, "Type": 4, "Chapter": 1002}]})");
    m_tasks.Init(0, {103, 914, 922}, {}, {}, {}, false, MakeRef<List<int>>(Ids{912}));
    m_tasks.ResetTriggerDoneTaskBaseNowTaskId();
    EXPECT_EQ(Ids(*m_tasks.triggerDoneTaskInfo), (Ids{912, 911}));
}

// The last argument of SetOnTaskCallBack marks a listener that is heard once. Lasting listeners
// run before those, so the first update gives "kept" and then "once 29999", and the second gives
// only "kept", while the listener that throws fails in between.
TEST_F(StoryRules, AFailingListenerStopsNeitherTheOthersNorTheSave) {
    BootWith();
    EXPECT_EQ(Eval(R"(const heard = [];
        tasks.SetOnTaskCallBack(3, id => heard.push('once ' + id), true);
        tasks.SetOnTaskCallBack(3, () => { throw new Error('listener'); }, false);
        tasks.SetOnTaskCallBack(3, id => heard.push('kept'), false);
        tasks.UpdateTask(29999); tasks.UpdateTask(29999); heard.join())"),
              "kept,once 29999,kept");
    // The new state is in the saved text although a listener threw during the change.
    EXPECT_TRUE(Contains(*TaskText()(), "\"29999\":3"));
}

// The one-shot listeners are taken off the list before the first of them runs. The nested raise
// therefore reaches only the lasting listener, and the second one-shot listener still hears
// "first" when the outer raise goes on.
TEST_F(StoryRules, AOneShotListenerThatRaisesItsKindAgainLeavesEveryOneShotListenerHeardOnce) {
    BootWith();
    EXPECT_EQ(Eval(R"(const heard = [];
        tasks.SetOnTaskCallBack(4, id => { heard.push('again ' + id); tasks.OnTaskStateChange(4, 'nested'); }, true);
        tasks.SetOnTaskCallBack(4, id => heard.push('once ' + id), true);
        tasks.SetOnTaskCallBack(4, id => heard.push('kept ' + id), false);
        tasks.OnTaskStateChange(4, 'first'); heard.join())"),
              "kept first,again first,kept nested,once first");
}

TEST_F(StoryRules, AFailingTaskHookStopsNeitherTheChangeNorTheSave) {
    BootWith();
    // GetProcessingTaskIDs yields task objects, not numbers, and the destructuring takes the first
    // of them to set the hook on.
    Eval(R"(const [task] = tasks.GetProcessingTaskIDs();
        task.SetOnTaskDataChangeCallBack(() => { throw new Error('hook'); }, null);
        tasks.UpdateTask(29999);)");
    EXPECT_TRUE(Contains(*TaskText()(), "\"29999\":3"));
    // The error of the hook is not lost: it reaches the log, and only once.
    EXPECT_EQ(m_log.Count("hook"), 1);
}

// Registering the same function again adds nothing, and one removal is enough to silence it. The
// first reply counts 1 and the second, after the removal, counts nothing.
TEST_F(StoryRules, ScriptsSubscribeToTaskRepliesOnce) {
    BootWith();
    const auto reply = MakeRef<net::SCWsTaskVersion>();
    // The names are global vars because the removal below must pass the very same function object.
    Eval(R"(var heard = 0, count = () => ++heard, tools = native.MessageTools.Instance;
            tools.RegisterOnSCWsTaskVersionMessageCallBack(count);
            tools.RegisterOnSCWsTaskVersionMessageCallBack(count);)");
    net::MessageHandler::Call("SCWsTaskVersion", *reply);
    Eval("tools.UnRegisterOnSCWsTaskVersionMessageCallBack(count)");
    net::MessageHandler::Call("SCWsTaskVersion", *reply);
    EXPECT_EQ(Eval("heard"), "1");
}

// Condition n joins the sub-condition of case n with 404, which has no row and is passed over, so
// the result is that of the case alone. Sub-conditions of type 5 name other conditions by ID: the
// thirteenth case names 13, itself, and the twelfth relies on condition 1. A case inserted before
// them would change what they check.
TEST_F(StoryRules, ConditionsCombineTestsOnThePlayer) {
    const struct {
        int type, operation;
        const char* args;
        bool holds;
    } cases[] = {{1, 4, "1,9", true},    {1, 2, "1", false},        {1, 6, "1", false},    {2, 1, "101", true},
                 {2, 2, "0,101", false}, {2, 5, "", false},         {3, 0, "13,1", true},  {4, 4, "1:500", true},
                 {4, 4, "", false},      {4, 4, "1:5,13:1", false}, {5, 0, "0,-1", false}, {5, 1, "-1,1", true},
                 {5, 0, "13", false},    {6, 0, "x", true},         {8, 1, "7,1", true},   {9, 0, "", true}};
    std::string conditions, subs;
    for (int id = 1; const auto& each : cases) {
        conditions += fmt::format(R"({{"id": {0}, "logicType": 1, "subConditionIDs": [{0}, 404]}},)", id);
        // The ID moves on only here, after the condition above has used it, so that both rows of a
        // case share one number.
        subs += fmt::format(R"({{"id": {}, "conditionType": {}, "operation": {}, "args": "{}"}},)", id++, each.type,
                            each.operation, each.args);
    }
    // The generated rows end in commas, which the fixed rows after them make valid JSON.
    BootWith(R"({"ConfCondition": [)" + conditions + R"({"id": 50, "subConditionIDs": [1, 50]},
                 {"id": 51, "subConditionIDs": [50]}], "ConfSubCondition": [)" +
             subs + R"({"id": 50, "conditionType": 8, "args": "7"}]})");
    for (int id = 1; const auto& each : cases)
        EXPECT_EQ(ConditionManager::CheckCondition(id++), each.holds) << each.args;
    // Condition 50 has logic type 0, for which one sub-condition that holds is enough.
    // Sub-condition 1 holds, so the faulty 50, with one argument where two are needed, is not
    // evaluated.
    EXPECT_EQ(Eval("native.TSDataExtensions.CheckCondition(50)"), "true");
    // Condition 51 has only the faulty sub-condition. The second attempt must fail in the same
    // way, so the first may leave neither a stored result nor a mark that 51 is still being
    // checked.
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_EQ(ErrorOf([] { ConditionManager::CheckCondition(51); }), ErrorKind::IndexOutOfRange);
}

// Condition 70 reaches itself through sub-condition 71 and fails with a log line on each check.
// Condition 83 is named twice by 81 but has been left before the second check begins, so that is
// no circle; having no sub-conditions, it holds under logic type 1.
TEST_F(StoryRules, AConditionThatListsItselfDoesNotHoldAndOneListedTwiceStillDoes) {
    BootWith(R"({"ConfCondition": [{"id": 70, "logicType": 1, "subConditionIDs": [71]},
                                   {"id": 80, "logicType": 1, "subConditionIDs": [81]}, {"id": 83, "logicType": 1}],
                 "ConfSubCondition": [{"id": 71, "conditionType": 5, "operation": 0, "args": "70"},
                                      {"id": 81, "conditionType": 5, "operation": 0, "args": "83,83"}]})");
    for (int attempt = 1; attempt <= 2; ++attempt) {
        EXPECT_FALSE(ConditionManager::CheckCondition(70));
        EXPECT_EQ(m_log.Count("Condition 70 depends on itself."), attempt);
    }
    EXPECT_TRUE(ConditionManager::CheckCondition(80));
    EXPECT_EQ(m_log.Count("depends on itself"), 2);
}

// Row 51 has a word where its type number belongs. It is skipped as if absent, so both conditions
// are decided by 52 alone, under either logic type, and the log mentions the row once.
TEST_F(StoryRules, ASubConditionThatCannotBeReadCostsOnlyItself) {
    BootWith(R"({"ConfCondition": [{"id": 50, "logicType": 0, "subConditionIDs": [51, 52]},
                                   {"id": 55, "logicType": 1, "subConditionIDs": [52]}],
                 "ConfSubCondition": [{"id": 51, "conditionType": "x"},
                                      {"id": 52, "conditionType": 1, "operation": 4, "args": "1"}]})");
    EXPECT_TRUE(ConditionManager::CheckCondition(50));
    EXPECT_TRUE(ConditionManager::CheckCondition(55));
    EXPECT_EQ(m_log.Count("数据表ConfSubCondition跳过一行无法读取的数据，id:51"), 1);
}

// GetCondition hands out the same object until Init, so whatever its first check parsed stays with
// it.
TEST_F(StoryRules, SubConditionsKeepTheirParsedArgumentsUntilTheNextInit) {
    BootWith(R"({"ConfCondition": [{"id": 60, "logicType": 0, "subConditionIDs": [61, 62]}],
                 "ConfSubCondition": [{"id": 61, "conditionType": 1, "operation": 4, "args": "1,9"},
                                      {"id": 62, "conditionType": 8, "args": "7"},
                                      {"id": 63, "conditionType": 4, "operation": 4, "args": "1:500"},
                                      {"id": 64, "conditionType": 8, "operation": 1, "args": " 7 ,2"}]})");
    // Sub-condition 61 holds and settles the matter; evaluating 62, which lacks its second
    // argument, would raise an error.
    EXPECT_TRUE(ConditionManager::CheckCondition(60));
    ConditionManager& conditions = ConditionManager::Instance();
    const auto* level = dynamic_cast<CommonLevelCondition*>(conditions.GetCondition(61));
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(std::tuple(level->Id, level->ConditionType, level->Operation, level->Args, level->a, level->isSpecial),
              std::tuple(61, 1, 4, std::string("1,9"), 1, true));
    auto* goods = dynamic_cast<ResourceCondition*>(conditions.GetCondition(63));
    ASSERT_NE(goods, nullptr);
    // The list of goods is parsed at the first Check and not when the object is made. The text
    // 1:500 becomes the triple 1, 500, 0, where the missing third number is 0.
    EXPECT_FALSE(goods->_resArray);
    EXPECT_TRUE(goods->Check());
    EXPECT_EQ(goods->_resArray, (std::vector{Triangle{1, 500, 0}}));
    EXPECT_EQ(conditions.GetCondition(63), goods);
    const auto* limit = dynamic_cast<ConditionPurchaseLimit*>(conditions.GetCondition(64));
    ASSERT_NE(limit, nullptr);
    // Blanks around a number are ignored, so the text " 7 ,2" gives 7 and 2.
    EXPECT_EQ(std::pair(limit->nStoreID, limit->nLimitTimes), std::pair(7, 2));
    EXPECT_EQ(conditions.GetCondition(404), nullptr);
    // Init drops the objects, so 63 is asked for again here and the earlier pointers are left
    // alone.
    conditions.Init();
    EXPECT_FALSE(dynamic_cast<ResourceCondition&>(*conditions.GetCondition(63))._resArray);
}

TEST_F(StoryRules, DialoguesJoinBothTablesOfTheChosenHero) {
    BootWith(R"({"ConfDialog21": [{"id": 90, "GroupId": 101, "RoleId": "1", "ActorAnim": "wave"},
                                  {"id": 91, "GroupId": 101, "RoleId": "1", "ActorAnim": "None"}],
                 "ConfDialogChoose": [{"id": 2, "dialoggroup": 101}]})");
    EXPECT_EQ(Eval("[...native.DialogData.getDialogList(101)].map(line => line.Id).join()"), "5,6,90,91");
    EXPECT_EQ(Eval("[...native.DialogData.getDialogActorAnimList(0, 101, '1')].join()"), "wave");
    EXPECT_EQ(Eval("[...native.ChooseDataGroupManager.Instance.GetDataBaseGroup(101)].join()"), "2");
    Player().UserData().SelectingHeroId.Set(2);
    EXPECT_EQ(Eval("native.DialogData.getDialogList(101) === null"), "true");
}

// The failure for hero 4 must not be remembered as an empty result, so the second request raises
// the same error. Hero 2 has tables without such lines and gets null.
TEST_F(StoryRules, AHeroWithoutDialogueTablesIsAnErrorAskedAgainWhileAnEmptyTableIsNoLines) {
    BootWith();
    // An error from native code carries its stack after a comma, so only the part before the first
    // comma is compared.
    const std::string ask =
        "try { native.DialogData.getDialogList(101) === null } catch (e) { e.message.split(',')[0] }";
    Player().UserData().SelectingHeroId.Set(4);
    EXPECT_EQ(Eval(ask), "no such table: ConfDialog14");
    EXPECT_EQ(Eval(ask), "no such table: ConfDialog14");
    Player().UserData().SelectingHeroId.Set(2);
    EXPECT_EQ(Eval(ask), "true");
}

TEST_F(StoryRules, ADialogueLineThatCannotBeReadCostsOnlyThatLine) {
    BootWith(R"({"ConfDialog21": [{"id": 90, "GroupId": 101}, {"id": 91, "GroupId": 101, "Index": "x"},
                                  {"id": 92, "GroupId": 101}]})");
    EXPECT_EQ(Eval("[...native.DialogData.getDialogList(101)].map(line => line.Id).join()"), "5,6,90,92");
    EXPECT_EQ(m_log.Count("数据表ConfDialog21跳过一行无法读取的数据，id:91"), 1);
    EXPECT_EQ(Eval("[...native.DialogData.getDialogList(102)].map(line => line.Id).join()"), "7,8");
}

// The groups lie in one static map, so the 9 that a script adds through one manager is seen by a
// new one too. Once a script has replaced the map, group 101 is missing from it and is built again
// from the two rows, without the 9.
TEST_F(StoryRules, ChoiceGroupsAreOneCacheForEveryManagerAndForScripts) {
    BootWith(R"({"ConfDialogChoose": [{"id": 2, "dialoggroup": 101}, {"id": 3, "dialoggroup": 101}]})");
    Eval("var choices = native.ChooseDataGroupManager; choices.Instance.GetDataBaseGroup(101).Add(9)");
    EXPECT_EQ(Eval("[...choices.chooseGroupDatas.get(101)].join()"), "2,3,9");
    EXPECT_EQ(Eval("var own = new choices(); [...own.GetDataBaseGroup(101)].join()"), "2,3,9");
    Eval("choices.chooseGroupDatas = new Map([[102, [7]]])");
    EXPECT_EQ(Eval("[...choices.Instance.GetDataBaseGroup(102)].join() + ' ' + own.GetDataBaseGroup(101).Count"),
              "7 2");
}

// The language code is matched exactly, so lower-case "en" falls back to Chinese like an empty
// one. A key without a row is returned as it is.
TEST_F(StoryRules, AnNpcDialogueTextIsEnglishOnlyForEnAndElseChineseOrTheKey) {
    BootWith(R"({"ConfLanguageDialogLove1": [{"id": "Dialog_7", "EN": "Hello", "CHA": "你好"}]})");
    const std::pair<const char*, std::string> cases[] = {
        {"EN", "Hello"}, {"CHA", "你好"}, {"en", "你好"}, {"", "你好"}};
    for (const auto& [lang, text] : cases)
        EXPECT_EQ(DialogManager::GetDialogLanguageText("ConfLanguageDialogLove1", "Dialog_7", lang), text) << lang;
    EXPECT_EQ(DialogManager::GetDialogLanguageText("ConfLanguageDialogLove1", "Dialog_8", "EN"), "Dialog_8");
    // The last argument, "1", leads to the table whose name ends in Love1.
    EXPECT_EQ(core::C_LanguageTool::GetText("Dialog_7", "EN", "1"), "Hello");
}

// The stages of the fireplace are -2 for untouched and -1 for the stage between, and selectable
// skins follow once its second task is confirmed. Number 3 is the skin ID under which the
// fireplace is saved.
TEST_F(StoryRules, FurnitureIsBuiltInStagesAndInheritsTheAdvertisingSkin) {
    BootWith(R"({"ConfMapObj": [{"id": "Gate", "PostObjId": "Fireplace"}]})");
    // The added row names only PostObjId, so the district shows that it amended the sample's row
    // and did not replace it.
    EXPECT_EQ(Eval("native.MapConfig.instance.GetObjectByObjectKey('Gate').District"), "Garden");
    EXPECT_EQ(MapManager::GetSkinIndex("Fireplace"), -2);
    MapManager::UnlockSkin("Gate", 34);
    MapManager::OnTaskConfirmOverCallBack(102);
    // With the second task still to do, the stage between is shown once the task's scene selects it.
    EXPECT_EQ(MapManager::GetSkinIndex("Fireplace"), -2);
    MapManager::ChangeSkinIndex(3, -1);
    EXPECT_EQ(MapManager::GetSkinIndex("Fireplace"), -1);
    m_tasks.Init(1, {201}, {}, {}, {}, false, nullptr);
    EXPECT_EQ(MapManager::GetSkinIndex("Fireplace"), -1);
    MapManager::OnTaskConfirmOverCallBack("103");
    // The value is a set of bits, one for each skin: 7 stands for skins 0, 1 and 2.
    EXPECT_EQ(MapManager::GetSkinUnlockData("Fireplace"), 7);
    EXPECT_TRUE(MapManager::CanSelectSkin(3));

    MapManager::ChangeSkinIndex(3, -1);
    EXPECT_FALSE(MapManager::CanSelectSkin(3) || MapManager::CheckSkinUnlock(3, 0));
    MapManager::UnlockSkin(3, 1);
    // The saved number holds the unlocked skins in its upper 32 bits and the chosen one in its
    // lower 32. Skin 1 is bit 1, so the upper half is 2, and the lower half chooses skin 0.
    EXPECT_EQ(data::Saved<data::StorageMapInfo>().RoomSkinData().Get(3), int64_t{2} << 32);
}

// Ghost depends on a task without a row and fails its check, which is logged. The loop goes on to
// Shed, and the flag is set all the same, so the check counts as done.
TEST_F(StoryRules, TheOneTimeFurnitureCheckGoesPastAnObjectWhoseTaskIsMissing) {
    BootWith(R"({"ConfMapObj": [{"id": "Ghost", "District": "Garden", "TaskIds": [424242]},
                                {"id": "Shed", "District": "Garden"}]})");
    MapManager::InitData();
    EXPECT_TRUE(data::Saved<data::StorageMapInfo>().IsMapObjSplitSync());
    EXPECT_TRUE(MapManager::HaveMapObj("Shed"));
    EXPECT_FALSE(MapManager::HaveMapObj("Ghost"));
    EXPECT_EQ(m_log.Count("could not check the furniture 'Ghost'"), 1);
}

TEST_F(StoryRules, FurnitureFollowsASwitchOfAccountsOrOfCloudSaves) {
    BootWith();
    MapManager::UnlockMapObj("Fireplace");
    MapManager::UnlockSkin(3, 2);
    // The other account has the gate built, and the fireplace's skins 0 and 1 unlocked with 1 chosen.
    engine::Prefs::SetString("5", R"(StorageMapInfo:{"m_RoomSkinData":{"3":12884901889},"m_MapObjList":{"Gate":1}};)");
    core::BrannockGameClient::LocalStorage->OverrideAccount(R"({"m_Uid":5})", 5);
    EXPECT_TRUE(MapManager::HaveMapObj("Gate") && !MapManager::HaveMapObj("Fireplace"));
    EXPECT_EQ(MapManager::GetSkinUnlockData("Fireplace"), 3);
    MapManager::ChangeSkinIndex(3, 0);
    EXPECT_EQ(data::Saved<data::StorageMapInfo>().RoomSkinData().Get(3), int64_t{3} << 32);

    // The saved -3 has its upper bits set like any negative number, yet it stands for a stage
    // without unlocked skins. The unlock that follows must start from an empty set and not add to
    // those bits.
    core::BrannockGameClient::LocalStorage->CoverData(*data::StorageMapInfo::Parse(R"({"m_RoomSkinData":{"3":-3}})"));
    EXPECT_FALSE(MapManager::HaveMapObj("Gate") || MapManager::CheckSkinUnlock(3, 0));
    MapManager::UnlockSkin(3, 1);
    EXPECT_EQ(data::Saved<data::StorageMapInfo>().RoomSkinData().Get(3), int64_t{2} << 32);

    // A module that a script sets is the one read, until it sets none.
    Eval("var kept = native.MapManager.MapInfo;");
    core::BrannockGameClient::LocalStorage->CoverData(*data::StorageMapInfo::Parse(R"({"m_MapObjList":{"Gate":1}})"));
    Eval("native.MapManager.MapInfo = kept;");
    EXPECT_FALSE(MapManager::HaveMapObj("Gate"));
    Eval("native.MapManager.MapInfo = null;");
    EXPECT_TRUE(MapManager::HaveMapObj("Gate"));
}

// The name of a cutscene decides its folder. F_task12345 is split into f1, from the first digit,
// and 234, from the next three; T_hx and O_a get the number of the chosen hero both as a folder
// and as a suffix.
TEST_F(StoryRules, CutscenesLieByPrefixChapterAndHero) {
    BootWith();
    const std::pair<const char*, std::string> cases[] = {{"T_task201", "day2/T_task201"},
                                                         {"X", "day1/X"},
                                                         {"F_task12345", "F/f1/234/F_task12345"},
                                                         {"T_hx", "day1/1/T_hx_1"},
                                                         {"O_a", "OtherTask/1/O_a_1"}};
    for (const auto& [name, path] : cases)
        EXPECT_EQ(MapConst::getCutscenePathNew(name), "Assets/Brannock/Res/OrchelMap/Cutscenes/" + path + ".prefab");
    // The older rule adds no hero and no file ending. A name that it cannot place gets an empty
    // folder, which leaves two slashes in a row in the path.
    const std::pair<const char*, std::string> older[] = {
        {"T_hx", "10001/T_hx"}, {"T_f1", "/T_f1"}, {"C_a", "C/C_a"}, {"X", "/X"}};
    for (const auto& [name, path] : older)
        EXPECT_EQ(MapConst::getCutscenePath(name), "Assets/Brannock/Res/OrchelMap/Cutscenes/" + path);
    EXPECT_EQ(MapConst::getPayTaskChapter("T_task201"), "");
}

// A second Init must empty the index before filling it, or the count would rise from 1 to 2.
TEST_F(StoryRules, TheFurnitureIndexesBuiltAgainListEachObjectOnce) {
    BootWith();
    EXPECT_EQ(
        Eval("const c = native.MapConfig.instance, skin = c.GetObjectByObjectKey('Gate').SkinId;"
             "const before = c.GetObjsBySkinId(skin).Count; c.Init(); `${before} ${c.GetObjsBySkinId(skin).Count}`"),
        "1 1");
}

// Heroes and other actors lie in different folders, and getMapPath returns a folder with its
// closing slash, to which a file name can be added.
TEST_F(StoryRules, ScriptsFindTheHousesAssetsByTheSameRules) {
    BootWith();
    EXPECT_EQ(Eval("const c = native.MapConst;"
                   "[c.getActorPath('Hero_2'), c.getActorDirectoryPath('Dog'), c.getMapRootPath(c.MapDefaultRoot),"
                   " c.getMapPath('Orchard'), c.getCutscenePathNew('X')].join(' ')"),
              "Assets/Brannock/Res/OrchelMap/Actors/Heros/Hero_2/Hero_2 Assets/Brannock/Res/OrchelMap/Actors/Dogs/Dog "
              "Assets/Brannock/Res/OrchelMap/MapRoots/MapRoot/MapRoot Assets/Brannock/Res/OrchelMap/MapRooms/Orchard/ "
              "Assets/Brannock/Res/OrchelMap/Cutscenes/day1/X.prefab");
}

}  // namespace
}  // namespace brannock
