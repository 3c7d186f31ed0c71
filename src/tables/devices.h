// Device grades and advert placements.
#pragma once

#include "tables/table.h"

namespace brannock::tables {

// Describes the rows of two device grade tables, which share one layout and are keyed by text, and
// of the advert table, which is keyed by number.
struct PerformanceColumns : Columns {
    std::string id = Column("id");
    int level = Column("level");
    int ranking = Column("ranking");
};
using ConfGPUPerformance = Table<"ConfGPUPerformance", PerformanceColumns>;
using ConfProcessorPerformance = Table<"ConfProcessorPerformance", PerformanceColumns>;

struct AdvertiseColumns : Columns {
    int id = Column("id");
    int Layer = Column("Layer");
    int Type = Column("Type");
    int Condition = Column("Condition");
    int TimesLimit = Column("TimesLimit");
    int CDTime = Column("CDTime");
    int ClearCD = Column("ClearCD");
    std::string ExtraParams = Column("ExtraParams");
    // An int and not a bool, like ClearCD, so a comparison with 1 and a test for nonzero differ
    // for other values.
    int UseCurCondition = Column("UseCurCondition");
};
using ConfAdvertise = Table<"ConfAdvertise", AdvertiseColumns>;

}  // namespace brannock::tables
