// What the start-up's procedures share. On a device the chain is
//
//     Launch > Splash > CheckVersion > [UpdateVersion] > CheckResources > [UpdateResources | OfflineResourceIniter]
//            > Preload > Login > ChangeScene > Main, and from there ReLogin > Login.
//
// In package mode InitResources stands between the splash and the preload; in editor resource mode nothing does.
#pragma once

#include "framework/procedure_component.h"

namespace brannock::core {

class ProcedureBase : public framework::Procedure {
protected:
    virtual void Enter() = 0;
    // Also when the game ends, as at any change.
    virtual void Leave() {}

    // A value that the procedure before left on the machine, taken off it. A null-reference error without one.
    template <class T>
    T TakeData(const std::string& name) {
        T value = Require(Owner().GetData<T>(name));
        Owner().RemoveData(name);
        return value;
    }
    // `procedureOwner`: the machine is reached through Owner().
    template <std::derived_from<framework::Procedure> T>
    void ChangeState() {
        Owner().ChangeState<T>();
    }
    // Warns with the procedure's name and the seconds since it was entered.
    void LogTiming() const;

    void OnLeave(bool isShutdown) override;

private:
    void OnEnter() final;

    float InitTime = 0;
};

// Ends the game, because a built-in resource without which nothing can be shown is unusable: one line that names it,
// and status 2.
void EndTheRun(const std::string& reason);

// The ten steps of the loading bar, from the splash to the walkable house.
void InstallLoadingSteps();
// The splash and the loading screen take turns.
void ShowSplashScreen();
void ShowLoadingScreen();

// "Tips", with the one button "Try".
void ShowRetryDialog(const std::string& message, const Action& onTry);
void ShowNoConnectionDialog(const Action& onTry);
// Opens the store and quits. False, with nothing done, without an address.
bool GotoUpdateApp(const std::string& appUrl);
// Both buttons leave the game, one by way of the store. Without a store to go to, the dialog comes back.
void ShowForcedUpdateDialog(const std::string& appUrl, int mode, const std::string& title, const std::string& message);

}  // namespace brannock::core
