// The story's cast: characters, heroes, their bubbles, photos and portraits.
#pragma once

#include "tables/table.h"

namespace brannock::tables {

// Lays out the rows that describe the cast, from roles and heroes to bubbles, portraits and avatar
// parts, and ends with the favour constants. As in every layout, members consume the cells of a
// row from top to bottom, each decoded by its own type. The types of ids differ between these
// tables: a role's id is a text, a hero's an int, so a lookup across tables may need a conversion.
// Lists come already split, while some plain texts are left whole for their readers.
struct RoleColumns : Columns {
    std::string id = Column("id");
    std::string RoldId = Column("RoldId");
    std::string Name = Column("Name");  // A language key.
    int Sex = Column("Sex");            // 2 is a woman.
    std::string Relation = Column("Relation");
    int HeadID = Column("HeadID");
    std::string BgSpineName = Column("BgSpineName");
    std::string HalfSpineName = Column("HalfSpineName");
    std::string HeadSpineName = Column("HeadSpineName");
    std::string ModelId = Column("ModelId");
    std::string Introduct = Column("Introduct");
    int TaskID = Column("TaskID");
    int SortNum = Column("SortNum");
    TextList RoleTask = Column("RoleTask");
    float ModelScale = Column("ModelScale");  // 0 keeps the model's own.
    // A blank cell gives a list of one 0. Code that wants several coordinates must check the size
    // first, as index 1 is then out of range.
    FloatList BubbleOffset = Column("BubbleOffset");
    // One text despite the plural name, so it must be split before its ids can be looked up.
    std::string BubbleIDs = Column("BubbleIDs");
};
using ConfRole = Table<"ConfRole", RoleColumns>;

struct HeroColumns : Columns {
    int id = Column("id");
    // An int, whereas the id of ConfRole is a text. Convert one before comparing them.
    int LinkRoleId = Column("LinkRoleId");
    int Unlock = Column("Unlock");
    std::string CutScenePostFix = Column("CutScenePostFix");
    std::string IntroKey = Column("IntroKey");
    std::string TaskBoardSpine = Column("TaskBoardSpine");
    std::string SpineInitSkin = Column("SpineInitSkin");
    std::string AnimalNames = Column("AnimalNames");
    // Pos and Consume are not split on reading, unlike the two lists below them.
    std::string Pos = Column("Pos");
    std::string Consume = Column("Consume");
    IntList TaskIcons = Column("TaskIcons");
    // When blank this holds a single 0, so a search for task 0 would succeed. Rule out 0 before
    // testing whether a task is in the list.
    IntList CantChangeBtnTasks = Column("CantChangeBtnTasks");
    std::string SliderIconPreFix = Column("SliderIconPreFix");
    std::string CloseUpPreFix = Column("CloseUpPreFix");
    std::string HalfBodyIcon = Column("HalfBodyIcon");
    std::string HeadIcon = Column("HeadIcon");
    std::string WholeBodySpine = Column("WholeBodySpine");
    std::string CutsceneInitSkin = Column("CutsceneInitSkin");
};
using ConfHero = Table<"ConfHero", HeroColumns>;

struct RandomCutSceneColumns : Columns {
    int id = Column("id");
    std::string actorID = Column("actorID");
    // A list of floats, not a Vector3, so its length is whatever the cell holds. A blank cell
    // gives one 0 here and in pointDirect, too few for a point.
    FloatList pointPos = Column("pointPos");
    FloatList pointDirect = Column("pointDirect");
    std::string cutSceneName = Column("cutSceneName");
    int AreaID = Column("AreaID");
};
using ConfRandomCutScene = Table<"ConfRandomCutScene", RandomCutSceneColumns>;

struct ActorBubbleColumns : Columns {
    int id = Column("id");
    // A text here, but an int in BubbleColumns, so the two types of bubble cannot be compared
    // directly.
    std::string bubbleType = Column("bubbleType");
    std::string iconPath = Column("iconPath");
    std::string plotPath = Column("plotPath");
    std::string dialogID = Column("dialogID");
    // Pairs of ints, split while the row is decoded by GetIntPairs in columns.cpp. Readers need no
    // parsing of their own.
    PairList rewards = Column("rewards");
};
using ConfActorBubble = Table<"ConfActorBubble", ActorBubbleColumns>;

struct BubbleColumns : Columns {
    int id = Column("id");
    int bubbleType = Column("bubbleType");  // 0 is a task bubble.
    std::string bubbleIcon = Column("bubbleIcon");
    int taskID = Column("taskID");
    // areaID and belongAreaID are neighbours of the same type. Only their order, cell 4 and then
    // cell 5, keeps them apart.
    int areaID = Column("areaID");
    int belongAreaID = Column("belongAreaID");
};
using ConfBubble = Table<"ConfBubble", BubbleColumns>;

struct PhotoColumns : Columns {
    int id = Column("id");
    // The member may share its name with the column, as the string is what reaches the reader and
    // the member is only where the value lands.
    std::string Photo = Column("Photo");
};
using ConfPhoto = Table<"ConfPhoto", PhotoColumns>;

struct HeadPortraitColumns : Columns {
    int id = Column("id");
    int Level = Column("Level");
    int Type = Column("Type");
    std::string Icon = Column("Icon");
    std::string Frame = Column("Frame");
};
using ConfHeadPortrait = Table<"ConfHeadPortrait", HeadPortraitColumns>;

struct AvatarAnimationConfigColumns : Columns {
    int id = Column("id");
    std::string ActorId = Column("ActorId");
    std::string AvatarAnimationName = Column("AvatarAnimationName");
    int AvatarAnimationType = Column("AvatarAnimationType");
    int AnimationOrder = Column("AnimationOrder");
    // Two lists with different kinds of id: avatars here, avatar parts below. In both, a lone 0
    // means that there is no conflict, so it must not be matched against an id.
    IntList ConflictAvatarIds = Column("ConflictAvatarIds");
    IntList ConflictAvatarPartIds = Column("ConflictAvatarPartIds");
    std::string AnimationFx = Column("AnimationFx");
    std::string AvatarFXParentName = Column("AvatarFXParentName");
};
using ConfAvatarAnimationConfig = Table<"ConfAvatarAnimationConfig", AvatarAnimationConfigColumns>;

struct AvatarMaskInfoColumns : Columns {
    std::string id = Column("id");
    // The main part and its flag take cells 1 and 2, and the texture name in cell 3 parts them
    // from the combined ones.
    int MainMaskAvatarPartID = Column("MainMaskAvatarPartID");
    int MainMaskAvatarFlag = Column("MainMaskAvatarFlag");
    std::string MaskTexName = Column("MaskTexName");
    // Three pairs of part and flag follow, in cells 4 and 5, 6 and 7, and 8 and 9. Part and flag
    // alternate: grouping the three ids before the three flags would compile, as all six are int,
    // but would read flags as parts.
    int CombinedAvatarPartID1 = Column("CombinedAvatarPartID1");
    int CombinedAvatarPartFlag1 = Column("CombinedAvatarPartFlag1");
    int CombinedAvatarPartID2 = Column("CombinedAvatarPartID2");
    int CombinedAvatarPartFlag2 = Column("CombinedAvatarPartFlag2");
    int CombinedAvatarPartID3 = Column("CombinedAvatarPartID3");
    int CombinedAvatarPartFlag3 = Column("CombinedAvatarPartFlag3");
};
using ConfAvatarMaskInfo = Table<"ConfAvatarMaskInfo", AvatarMaskInfoColumns>;

// Nine ints come first, in cells 0 to 8, then four doubles in cells 9 to 12. There is no id, since
// the accessors below ask for a column and not for a row.
struct FavorDegreeColumns : Columns {
    int EverydayGiftNumber = Column("EverydayGiftNumber");
    int EverydayGiftResetTime = Column("EverydayGiftResetTime");
    int EverydayDialogueNumber = Column("EverydayDialogueNumber");
    int EverydayDialogueTime = Column("EverydayDialogueTime");
    int NoDialogueReduce_1 = Column("NoDialogueReduce_1");
    int NoDialogueReduce_2 = Column("NoDialogueReduce_2");
    int NoDialogueReduce_3 = Column("NoDialogueReduce_3");
    int FriendLevel = Column("FriendLevel");
    int MarryLevel = Column("MarryLevel");
    // double, not float as ModelScale is, so it is decoded by GetDouble and listed as
    // ColumnKind::Double.
    double Box_Quality_Coefficient_1 = Column("Box_Quality_Coefficient_1");
    double Box_Quality_Coefficient_2 = Column("Box_Quality_Coefficient_2");
    double Box_Quality_Coefficient_3 = Column("Box_Quality_Coefficient_3");
    double Box_Quality_Coefficient_4 = Column("Box_Quality_Coefficient_4");
};
// The return types repeat the column types by hand. If a coefficient's accessor said int, the
// value would be cut without an error: 1.5 would come back as 1.
struct Const_FavorDegree : ConstantTable<"Const_FavorDegree", FavorDegreeColumns> {
    static int EverydayGiftNumber() { return Value(&Layout::EverydayGiftNumber); }
    static int EverydayGiftResetTime() { return Value(&Layout::EverydayGiftResetTime); }
    static int EverydayDialogueNumber() { return Value(&Layout::EverydayDialogueNumber); }
    static int EverydayDialogueTime() { return Value(&Layout::EverydayDialogueTime); }
    static int NoDialogueReduce_1() { return Value(&Layout::NoDialogueReduce_1); }
    static int NoDialogueReduce_2() { return Value(&Layout::NoDialogueReduce_2); }
    static int NoDialogueReduce_3() { return Value(&Layout::NoDialogueReduce_3); }
    static int FriendLevel() { return Value(&Layout::FriendLevel); }
    static int MarryLevel() { return Value(&Layout::MarryLevel); }
    static double Box_Quality_Coefficient_1() { return Value(&Layout::Box_Quality_Coefficient_1); }
    static double Box_Quality_Coefficient_2() { return Value(&Layout::Box_Quality_Coefficient_2); }
    static double Box_Quality_Coefficient_3() { return Value(&Layout::Box_Quality_Coefficient_3); }
    static double Box_Quality_Coefficient_4() { return Value(&Layout::Box_Quality_Coefficient_4); }
};

}  // namespace brannock::tables
