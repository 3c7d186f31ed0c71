// Commands to the game server's GM interface, and the copying of another player's save onto this device.
#pragma once

#include "base/text.h"
#include "core/utils/singleton.h"

namespace brannock::devtools {

// As it stands, on the game websocket.
void SendGMCommand(const OptionalText& text);

class GMTool : public core::Singleton<GMTool> {
public:
    // Once the save has come from the global server, switches to that server and quits. A failure is logged and
    // changes nothing.
    void GetOnlineUserData(int64_t uid);
    // Has the server copy the data of the player last asked for.
    void SendTaskData() const;
    // Ends the run, so that the next start reads the copy.
    static void QuitApp();

private:
    int64_t userID = 0;
};

}  // namespace brannock::devtools
