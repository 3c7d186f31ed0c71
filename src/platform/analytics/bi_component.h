// The game's analytics: events with the common parameters, error reports, and the data SDK's answers for the scripts.
#pragma once

#include "base/log.h"
#include "core/services/global_service.h"
#include "platform/datasdk/event_params.h"

namespace brannock::platform {

class BIComponent final : public core::GlobalService<BIComponent> {
public:
    // For the launch-state event: 1 once the player has left the app while it was loading.
    static inline bool m_bIsLoading = false;
    static inline int OPEN_GAME_RETURN = 2;
    static inline int64_t UPDATE_RES_SIZE = 0;
    // Hears the campaign code of each attribution result.
    static inline Event<void(int)> OnReceivedUserCampaign;

    // Adds the common parameters. An event from before `Initialize` is lost.
    static void LogCustomEvent(const OptionalText& eventName, const OptionalText& eventID,
                               EventParams customParams = {});
    // Sent as it is.
    static void LogEventRegist(const OptionalText& registChannel, const OptionalText& name,
                               const std::optional<EventParams>& customParams);
    // Only the first call of a run counts.
    static void InitializeOnlimeTimeParams(EventParams params = {});

    void Initialize() override;
    void Start() override;
    void Update() override;
    void Destroy() override;
    void OnPause(bool isPause) override;

private:
    // The first message of the current run of similar ones.
    struct ErrorData {
        bool IsSimilar(const std::string& content) const;

        std::string type, errorMsg;
        int errorNum = 0;
    };

    void EngineLogCallback(const std::string& message, const std::string& trace, LogType logType);

    ErrorData errorData;
    // Passed to the SDK's init; nothing sets it.
    bool isDebug = false;
};

void DescribeAnalytics(TypeRegistry& types);

}  // namespace brannock::platform
