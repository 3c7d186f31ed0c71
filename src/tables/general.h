// Guide steps, sounds, the texts of the server's hints, and named parameters.
#pragma once

#include "tables/table.h"

namespace brannock::tables {

// Describes the rows of four unrelated kinds of general data. Guide steps and hint texts are keyed
// by int, whereas sounds and named parameters are keyed by string, so a lookup must pass the key
// type of its own table.
struct GuideColumns : Columns {
    int id = Column("id");
    int pre = Column("pre");
    int GuideGroup = Column("GuideGroup");
    std::string OPType = Column("OPType");
    bool IsRayCast = Column("IsRayCast");
    bool IsWeak = Column("IsWeak");
    bool IsUnfold = Column("IsUnfold");
    // Distinct from args further down: both are columns of their own, and mixing them up still
    // compiles because both are strings.
    std::string arg = Column("arg");
    std::string GuideType = Column("GuideType");
    int Condition = Column("Condition");
    std::string CustomClickArg = Column("CustomClickArg");
    int anim = Column("anim");
    bool IsShowMask = Column("IsShowMask");
    int MaskAlpha = Column("MaskAlpha");
    int waitTime = Column("waitTime");
    std::string Tip = Column("Tip");
    std::string Direct = Column("Direct");
    std::string TipPos = Column("TipPos");
    std::string OffsetPos = Column("OffsetPos");
    std::string Spine = Column("Spine");
    std::string SpineAnim = Column("SpineAnim");
    std::string args = Column("args");
    // An int, unlike the bool flags above, so it can hold values other than 0 and 1.
    int IsSave = Column("IsSave");
    std::string extraParam = Column("extraParam");
    std::string fingerOffset = Column("fingerOffset");
};
using ConfGuide = Table<"ConfGuide", GuideColumns>;

struct SoundsColumns : Columns {
    std::string id = Column("id");
    std::string value = Column("value");
    float volume = Column("volume");
    bool isLoop = Column("isLoop");
    // Present for these rows only; SoundFXColumns has no such member, so code shared by the two
    // layouts can't read it.
    bool overlap = Column("overlap");
};
using ConfSounds = Table<"ConfSounds", SoundsColumns>;

struct SoundFXColumns : Columns {
    std::string id = Column("id");
    std::string value = Column("value");
    float volume = Column("volume");
    bool isLoop = Column("isLoop");
};
using ConfSoundFX = Table<"ConfSoundFX", SoundFXColumns>;

struct StrColumns : Columns {
    int id = Column("id");
    int channelType = Column("channelType");
    // With the parameter 5, the text "Wait {0} s" becomes "Wait 5 s".
    std::string strContent = Column("strContent");  // "{0}" takes the hint's parameters.
    std::string alias = Column("alias");
};
using ConfStr = Table<"ConfStr", StrColumns>;

struct ParamColumns : Columns {
    std::string id = Column("id");
    std::string type = Column("type");
    // Text whatever the parameter's type is, so a number has to be parsed by the code that uses
    // it.
    std::string value = Column("value");
    std::string alias = Column("alias");
};
using ConfParam = Table<"ConfParam", ParamColumns>;

}  // namespace brannock::tables
