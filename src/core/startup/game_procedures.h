// From ready resources to the running game, and round again for a relogin.
#pragma once

#include "core/startup/procedure_base.h"

namespace brannock::core {

// Loads the tables, the player and the script bundle, and then starts the scripts and the SDKs.
class ProcedurePreload : public ProcedureBase {
    void Enter() override;
    void OnUpdate(float, float) override;
    void OnScriptsLoaded();

    bool loadSuccess = false;
};

// Only starts the login, which goes on in the background while the game is played.
class ProcedureLogin : public ProcedureBase {
    void Enter() override;
    void Leave() override;
};

class ProcedureChangeScene : public ProcedureBase {
    void Enter() override;
    void OnUpdate(float, float) override;
    void Leave() override;
    void EnterFirstArea();

    bool m_IsChangeSceneComplete = false, m_playsLevelsOnly = false;
};

// Where the game rests, until a relogin.
class ProcedureMain : public ProcedureBase {
    void Enter() override;
    void OnLeave(bool) override {}
    void OnEnterMainScene();
};

// In place of the main procedure, for playing levels without the house.
class ProcedureMenu : public framework::Procedure {
    void OnEnter() override;
};

class ProcedureReLogin : public ProcedureBase {
    void Enter() override;
    void OnUpdate(float, float) override;
};

void DescribeGameProcedures(TypeRegistry& types);

}  // namespace brannock::core
