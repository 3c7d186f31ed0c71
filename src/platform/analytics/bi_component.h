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
    // The scripts' form: keys and values in turn, with "|" between them. An odd number of pieces adds none.
    static void LogCustomEvent(const OptionalText& eventName, const OptionalText& eventID, const std::string& param);
    // Only the first call of a run counts.
    static void InitializeOnlimeTimeParams(EventParams dic = {});
    static void LogAppsFlyerCustomEvent(const OptionalText& eventName, const std::string& param);
    static void LogEventPurchase(const OptionalText& channel, const OptionalText& itemid, const OptionalText& itemName,
                                 int usdPrice, int price, const OptionalText& currency, bool isTest, bool isTrial,
                                 bool isScalp, const std::string& param);
    // The player's level and goods go with the user component, as the common parameters do.
    static void TrackAd(const OptionalText& type, const OptionalText& adtype, const std::string& entryid,
                        const OptionalText& adid, const std::string& adplatform, const OptionalText& positionid);
    static void GetDeviceInfo();
    // Without the common parameters.
    static void TrackCCPA(bool isAgree, const std::string& param);
    // Both work before `Initialize`.
    static void SetAgreePrivatePolicyState(bool isAgree);
    static bool GetAgreePrivatePolicyState();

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
