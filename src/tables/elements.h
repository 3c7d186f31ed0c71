// What lies on the puzzle board, and what the player collects.
#pragma once

#include "tables/table.h"

namespace brannock::tables {

// Describes the board's pieces, the collection goals with their rewards, and the collecting
// events. The three layouts are independent structs, and their ids are plain int, so nothing in
// the types stops an id of one table from being used on another.
struct ElementColumns : Columns {
    int id = Column("id");
    std::string name = Column("name");
    std::string resPath = Column("resPath");
    bool isMoveable = Column("isMoveable");
    bool isFlyable = Column("isFlyable");
    Vector3 elementSize = Column("elementSize");
    // A single int despite the plural name, as is the next member, so there is no list to loop
    // over.
    int eliminatedByPropIds = Column("eliminatedByPropIds");
    int eliminatedByNormalIds = Column("eliminatedByNormalIds");
    float weight = Column("weight");
    std::string icon = Column("icon");
    int elementLayer = Column("elementLayer");
    std::string clickSound = Column("clickSound");
    std::string eliminateSound = Column("eliminateSound");
    std::string eliminateEF = Column("eliminateEF");
};
using ConfElement = Table<"ConfElement", ElementColumns>;

struct ElementCollectColumns : Columns {
    int id = Column("id");
    int Num = Column("Num");
    // One string, to be read as a whole; the layout doesn't split it into goods and amounts.
    std::string Reward = Column("Reward");
    std::string Tips = Column("Tips");
    std::string Picture = Column("Picture");
};
using ConfElementCollect = Table<"ConfElementCollect", ElementCollectColumns>;

struct CollectDataColumns : Columns {
    int id = Column("id");
    int remaimStep = Column("remaimStep");
    std::string Tips1 = Column("Tips1");
    std::string Tips2 = Column("Tips2");
    std::string Text = Column("Text");
    std::string Title = Column("Title");
    int itemId = Column("itemId");
    std::string targetImg = Column("targetImg");
    std::string targetTimImg = Column("targetTimImg");
    // The only list in this row. Its length is set by the data, so an index needs a check first.
    IntList traget = Column("traget");
    std::string imgBg = Column("imgBg");
};
using ConfCollectData = Table<"ConfCollectData", CollectDataColumns>;

}  // namespace brannock::tables
