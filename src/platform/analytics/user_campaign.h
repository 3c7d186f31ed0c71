// Which kind of advertising campaign brought the player.
#pragma once

#include "framework/event_component.h"

namespace brannock::platform {

namespace UserCampaignType {

inline constexpr int CAMPAIGN_NONE = 0, CAMPAIGN_ORIGINIC = 1, CAMPAIGN_INSTALL = 2, CAMPAIGN_AEO = 3, CAMPAIGN_VO = 4;

}  // namespace UserCampaignType

// Handed straight to the user component; it is not fired.
struct UserCampaignReceivedEventArgs : framework::TypedEventArgs<UserCampaignReceivedEventArgs> {
    static Ref<UserCampaignReceivedEventArgs> Create(int userCampaignType);

    int UserCampaign() const { return m_receivedUserCampaign; }

    int m_receivedUserCampaign = UserCampaignType::CAMPAIGN_NONE;
};

// The campaign code of the data SDK's attribution text.
int ParseUserCampaign(const std::string& text);

}  // namespace brannock::platform
