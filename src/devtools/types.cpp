/*
 * Makes the developer tools known to the type registry, through one describe function for each
 * tool or group of tools. A tool that is added needs its call here too, since this function finds
 * none by itself.
 */
#include "devtools/types.h"

#include "base/reflection/type_registry.h"
#include "devtools/developer_settings.h"
#include "devtools/levels/level_editor.h"
#include "devtools/levels/online_levels.h"
#include "devtools/network/ping.h"
#include "devtools/network/udp_server.h"
#include "devtools/options/debug_options.h"
#include "devtools/skins/skin_plane_tool.h"
#include "devtools/skins/skin_position_recorder.h"
#include "devtools/skins/skin_suit_preview.h"
#include "devtools/story/auto_play.h"
#include "devtools/story/cutscene_panels.h"
#include "devtools/story/developer_keys.h"
#include "devtools/story/editor_support.h"

namespace brannock::devtools {

void DescribeDevtools(TypeRegistry& types) {
    // These settings are described in place instead of through a function of their own. The names
    // are what the registry knows the fields by, so renaming a member in C++ need not change them.
    types.NativeClass<DeveloperSettings>("DeveloperSettings")
        .Field("facebookTestIds", &DeveloperSettings::facebookTestIds)
        .Field("intranetLevelServer", &DeveloperSettings::intranetLevelServer);
    DescribeDebugOptions(types);
    DescribePing(types);
    DescribeUdpServer(types);
    DescribeOnlineLevels(types);
    DescribeLevelEditor(types);
    DescribeAutoPlay(types);
    DescribeDeveloperKeys(types);
    DescribeEditorSupport(types);
    DescribeSkinPositionRecorder(types);
    DescribeSkinSuitPreview(types);
    DescribeSkinPlaneTool(types);
    DescribeCutscenePanels(types);
}

}  // namespace brannock::devtools
