/*
 * Reduces the attribution JSON to one campaign code, and wraps such a code in a pooled record. The
 * parser settles broken or missing data first, then organic players, and looks at the campaign's
 * name last.
 */
#include "platform/analytics/user_campaign.h"

#include "base/json.h"
#include "base/log.h"
#include "base/text.h"

namespace brannock::platform {
namespace {

int Complain(const std::string& message, int code) {
    Log::Error(message);
    return code;
}

std::string_view TextOf(const Json& json) { return json.IsText() ? json.AsText() : ""; }

}  // namespace

// Sets the code right after acquiring, so the record does not depend on what the pool hands out.
Ref<UserCampaignReceivedEventArgs> UserCampaignReceivedEventArgs::Create(int userCampaignType) {
    const auto record = framework::ReferencePool::Acquire<UserCampaignReceivedEventArgs>();
    record->m_receivedUserCampaign = userCampaignType;
    return record;
}

int ParseUserCampaign(const std::string& text) {
    Log::Info("归因数据:" + text);
    Json attribution;
    try {
        attribution = Json::Parse(text)["attribution"];
    } catch (const Error&) {
        return Complain("attributionData Format Error," + text, UserCampaignType::CAMPAIGN_NONE);
    }
    if (attribution.IsNull()) return Complain("attribution Node is Empty", UserCampaignType::CAMPAIGN_NONE);
    if (TextOf(attribution["af_status"]) == "Organic") return UserCampaignType::CAMPAIGN_ORIGINIC;

    const Json campaign = attribution["campaign"];
    if (campaign.IsNull()) return Complain("campaign Node is Empty", UserCampaignType::CAMPAIGN_VO);
    // Order decides when a name holds several keywords: "aeo_roas" gives CAMPAIGN_VO. A campaign
    // that is not text reads as empty, matches none and ends as CAMPAIGN_ORIGINIC.
    if (Contains(TextOf(campaign), "roas")) return UserCampaignType::CAMPAIGN_VO;
    if (Contains(TextOf(campaign), "aeo")) return UserCampaignType::CAMPAIGN_AEO;
    if (Contains(TextOf(campaign), "install")) return UserCampaignType::CAMPAIGN_INSTALL;
    return UserCampaignType::CAMPAIGN_ORIGINIC;
}

}  // namespace brannock::platform
