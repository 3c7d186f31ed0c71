/*
 * Wraps the entry and the leaving of the start-up's procedures in a time measurement, and gives
 * them their screens and dialogs. OnEnter takes the time and calls Enter; OnLeave logs what has
 * passed and calls Leave. The dialogs here all fill the same ui::DialogForm, so a procedure hides
 * that form when its question no longer matters.
 */
#include "core/startup/procedure_base.h"

#include "core/startup/screens/loading_screen.h"
#include "core/startup/screens/splash.h"
#include "core/utils/singleton.h"
#include "engine/application.h"
#include "engine/device/device.h"
#include "engine/frame.h"
#include "ui/forms/dialog_form.h"

namespace brannock::core {
namespace {

// One flag drives both screens, so they are not shown together. Once the splash is gone, true
// still hides the loading screen.
void ShowScreen(bool isSplash) {
    UILoadingLogic::Instance()->GetSceneObject().SetActive(!isSplash);
    // A splash that fades out destroys itself.
    if (const auto& splash = UISplash::Instance()) splash->GetSceneObject().SetActive(isSplash);
}

}  // namespace

void ProcedureBase::OnEnter() {
    // Taken before Enter, so that the logged time includes the work done there.
    InitTime = engine::Time::Realtime();
    Enter();
}

// The machine leaves the current procedure at quit as at any change, so its leave step runs then too.
void ProcedureBase::OnLeave(bool /*isShutdown*/) {
    // Logged before Leave, whose own work is therefore not counted. A class that overrides OnLeave
    // loses both steps unless it calls this one, as ProcedureInitResources does.
    LogTiming();
    Leave();
}

void ProcedureBase::LogTiming() const {
    // typeid of the dereferenced object gives the derived class. A procedure entered at 3 seconds
    // and left at 5.5 is logged under its own name with 2.5.
    Log::Warning("Orv {}: {}", PlainClassName(typeid(*this)), ToText(engine::Time::Realtime() - InitTime));
}

void EndTheRun(const std::string& reason) {
    Log::End("brannock: " + reason);
    engine::Application::Quit(2);
}

void InstallLoadingSteps() {
    // NextStep is called without a name, so the order of this list has to follow the order in
    // which the procedures call it.
    UILoadingLogic::Instance()->InitializeLoadingWithSteps({{"LaunchAndSplash", 0, 1},
                                                            {"CheckForceUpdate", 0.2f, 1},
                                                            {"CheckHotFixUpdate", 0.3f, 1},
                                                            {"CheckResource", 0.4f, 1},
                                                            {"Preload", 0.5f, 1},
                                                            {"LoadRoom_1", 0.6f, 1},
                                                            {"LoadRoom_2", 0.7f, 1},
                                                            {"LoadRoom_3", 0.8f, 1},
                                                            {"LoadRoom_4", 0.9f, 1},
                                                            {"LoadNesh", 1, 1}});
}

void ShowSplashScreen() { ShowScreen(true); }

void ShowLoadingScreen() { ShowScreen(false); }

void ShowRetryDialog(const std::string& message, const Action& onTry) {
    // The action is copied into the handler, because the button is pressed long after the
    // reference has ended.
    ui::DialogForm::GetInstance().SetData({.Mode = 1,
                                           .Title = "Tips",
                                           .Message = message,
                                           .ConfirmText = "Try",
                                           .OnClickConfirm = [onTry](const OptionalText&) { onTry(); }});
}

void ShowNoConnectionDialog(const Action& onTry) {
    ShowRetryDialog("Unable to connect. Please check your network connection.", onTry);
}

bool GotoUpdateApp(const std::string& appUrl) {
    if (appUrl.empty()) return false;
    engine::Device().shell->OpenUrl(appUrl);
    engine::Application::Quit();
    return true;
}

void ShowForcedUpdateDialog(const std::string& appUrl, int mode, const std::string& title, const std::string& message) {
    // Pressing the button takes the form away, so without an address it is made visible again and
    // the player cannot slip past the update.
    const auto update = [appUrl](const OptionalText&) {
        if (!GotoUpdateApp(appUrl)) ui::DialogForm::SetVisible(true);
    };
    ui::DialogForm::GetInstance().SetData({.Mode = mode,
                                           .Title = title,
                                           .Message = message,
                                           .OnClickConfirm = update,
                                           .OnClickCancel = [](const OptionalText&) { engine::Application::Quit(); }});
}

}  // namespace brannock::core
