/*
 * Passes one registry in turn to the describe functions of the start-up's screens, its version
 * label and its procedures, so that the caller needs a single call. A describe function added for
 * another start-up type has to be called from here too, or this call will not reach that type.
 */
#include "core/startup/types.h"

#include "core/startup/editor_procedures.h"
#include "core/startup/game_procedures.h"
#include "core/startup/launch_procedures.h"
#include "core/startup/procedure_check_version.h"
#include "core/startup/procedure_in_maintenance.h"
#include "core/startup/procedure_tools.h"
#include "core/startup/screens/announcement.h"
#include "core/startup/screens/loading_screen.h"
#include "core/startup/screens/splash.h"
#include "core/startup/screens/update_resource_form.h"
#include "core/startup/update_procedures.h"
#include "core/startup/version_helper.h"

namespace brannock::core {

void DescribeStartup(TypeRegistry& types) {
    DescribeLoadingScreen(types);
    DescribeSplash(types);
    DescribeUpdateResourceForm(types);
    DescribeAnnouncement(types);
    DescribeShowVersion(types);
    DescribeProcedureTools(types);
    DescribeLaunchProcedures(types);
    DescribeProcedureCheckVersion(types);
    DescribeUpdateProcedures(types);
    DescribeGameProcedures(types);
    DescribeProcedureInMaintenance(types);
    DescribeEditorProcedures(types);
}

}  // namespace brannock::core
