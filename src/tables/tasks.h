// The story: its tasks and chapters.
#pragma once

#include "tables/table.h"

namespace brannock::tables {

struct TaskColumns : Columns {
    int id = Column("id");
    int Type = Column("Type");  // Up to 2, the main line; 4, a trigger task.
    int Chapter = Column("Chapter");
    IntList Active = Column("Active");  // The tasks that must be done first.
    int GroupPre = Column("GroupPre");
    int AreaID = Column("AreaID");
    std::string Icon = Column("Icon");
    IntList Star = Column("Star");  // The first is the cost, in goods `CurrencyType`.
    int CurrencyType = Column("CurrencyType");
    int BuildTime = Column("BuildTime");  // Seconds.
    int SpeedUp = Column("SpeedUp");
    std::string StartBuild = Column("StartBuild");
    std::string EndBuild = Column("EndBuild");
    int HeroJoinType = Column("HeroJoinType");  // 1: its cut-scenes differ by hero.
    std::string TaskName = Column("TaskName");
    std::string TaskShortName = Column("TaskShortName");
    int TaskMail = Column("TaskMail");
    FloatList CamPosSize = Column("CamPosSize");
    IntList chapterGift = Column("chapterGift");
    IntList RearTaskIDs = Column("RearTaskIDs");  // The tasks that follow, up to the first 0.
    IntList RandomCutSceneIds = Column("RandomCutSceneIds");
    int triggerAreaId = Column("triggerAreaId");
    IntList DifferentHeroCutSceneID = Column("DifferentHeroCutSceneID");
};
using ConfTask = Table<"ConfTask", TaskColumns>;

struct ChapterColumns : Columns {
    int id = Column("id");
    IntList firstTaskID = Column("firstTaskID");
    int nextChapterID = Column("nextChapterID");  // -2 ends the story.
    std::string RewardItem = Column("RewardItem");
    int TotleTaskCounts = Column("TotleTaskCounts");
    FloatList CameraLookAtPos = Column("CameraLookAtPos");
};
// Switched to "ConfChapter_<pay stage>" once there is a player.
using ConfChapter = Table<"ConfChapter", ChapterColumns>;

}  // namespace brannock::tables
