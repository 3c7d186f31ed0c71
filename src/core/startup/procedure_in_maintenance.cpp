/*
 * Holds the start back until the servers are open, and then goes to the version check. The first
 * request asks for the maintenance window; if that does not hold now and no announcement is up,
 * the game goes on at once. Otherwise the announcement stays, and a second request fetches the
 * server constants, which may also open the way. Both requests use the one m_sender, so the first
 * is ended before the second is made.
 */
#include "core/startup/procedure_in_maintenance.h"

#include "base/reflection/type_registry.h"
#include "core/config/game_config.h"
#include "core/startup/procedure_check_version.h"
#include "core/startup/screens/announcement.h"
#include "net/account/server_constants.h"
#include "net/json/replies.h"
#include "net/json/requests.h"
#include "ui/forms/dialog_form.h"

namespace brannock::core {
namespace {

constexpr float kTimeout = 5;

class ProcedureInMaintenance : public ProcedureBase {
    void Enter() override {
        ShowLoadingScreen();
        Ask<net::HttpGetSender>(GameConfig::Instance().GetGMServerUrl() + "/v1/gm/getMaintain",
                                {this, &ProcedureInMaintenance::OnWindow});
    }

    void OnUpdate(float elapseSeconds, float) override {
        // The sender has no clock of its own here: its time-out advances with these updates.
        // Between requests the pointer may be null.
        if (m_sender) m_sender->OnUpdate(elapseSeconds);
    }

    // A late answer must not call the game back here.
    void Leave() override { EndRequest(); }
    void OnDestroy() override { net::DestroySender(m_sender); }

    template <class Sender>
    void Ask(auto request, const net::ReplyHandler& onReply) {
        // A time-out leaves the sender in place, and "Try" sends the same request again. The
        // captured Ref keeps the procedure alive for as long as the dialog holds the action.
        const Action onTimeout = [self = Ref(this)] { ShowNoConnectionDialog([self] { self->m_sender->Send(); }); };
        m_sender = MakeRef<Sender>(request, onReply, onTimeout, kTimeout);
        m_sender->Send();
    }

    // An answer counts even after its time-out, and there is then nothing left to try.
    void EndRequest() {
        net::DestroySender(m_sender);
        ui::DialogForm::SetVisible(false);
    }

    void OnWindow(net::S2CMessageBase& message) {
        // Must come before Ask, which puts the next sender into m_sender.
        EndRequest();
        const auto* reply = dynamic_cast<net::SCGetMaintain*>(&message);
        // A reply of another type or with an error code leaves the window as it was, and that one
        // is then tested.
        if (reply && reply->ResponseCode() == 0) m_window = {reply->startTimeStamp, reply->endTimeStamp};
        const bool isInMaintenance = m_window.HoldsNow();
        if (isInMaintenance)
            UIAnnouncement::Instance().Show(m_window.start, m_window.end, {this, &ProcedureInMaintenance::GoOn});
        if (!isInMaintenance && !UIAnnouncement::GetVisible()) return GoOn();
        Ask<net::HttpPostSender>(MakeRef<net::CSGetConst>(), {this, &ProcedureInMaintenance::OnConstants});
    }

    void OnConstants(net::S2CMessageBase& reply) {
        EndRequest();
        // The way on is then left to the announcement, which was given GoOn when it was shown.
        if (reply.ResponseCode() != 0) return;
        net::TSServerConstExtension::SetServerConstData(reply.As<net::SCGetConst>().data);
        if (net::TSServerConstExtension::GetServerConst("InMaintenance") != "1" && !UIAnnouncement::GetVisible())
            GoOn();
        // Applied whether or not the game has just gone on.
        net::ApplyNetworkConstants();
    }

    void GoOn() { ChangeState<ProcedureCheckVersion>(); }

    // `maintenanceSender`, and then `serverConstSender`: one request runs at a time.
    Ref<net::IHttpSender> m_sender;
    // `m_StartTime` and `m_EndTime`.
    MaintenanceWindow m_window;
};

}  // namespace

// The class is local to this source, so it is through this registration that others can reach it
// by name.
void DescribeProcedureInMaintenance(TypeRegistry& types) {
    types.NativeClass<ProcedureInMaintenance, framework::Procedure>("ProcedureInMaintenance");
}

}  // namespace brannock::core
