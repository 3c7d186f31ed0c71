// From ready resources to the running game, and round again for a relogin.
#pragma once

#include "core/startup/procedure_base.h"

namespace brannock::core {

// Loads the tables, the player and the script bundle, and then starts the scripts and the SDKs. Only the database
// and the bundle are needed; a piece that fails is logged and left out.
class ProcedurePreload : public ProcedureBase {
    void Enter() override;
    void OnUpdate(float, float) override;
    // Whatever else failed, the scripts are started, and once they have run the game goes on to the login.
    void OnFailure(const std::exception&) override;
    void LoadScripts();
    void OnScriptsLoaded();

    // Not reset on entry. `m_userComponent`: the handle `User`, here and in the login.
    bool loadSuccess = false, m_isLoadingScripts = false;
};

// Only starts the login, which goes on in the background while the game is played. What fails leaves the game
// offline.
class ProcedureLogin : public ProcedureBase {
    void Enter() override;
    void Leave() override;
    void OnFailure(const std::exception&) override;
};

class ProcedureChangeScene : public ProcedureBase {
    void Enter() override;
    void OnUpdate(float, float) override;
    // The loading screen steps on before the timing line is written.
    void OnLeave(bool isShutdown) override;
    void OnFailure(const std::exception&) override { m_IsChangeSceneComplete = true; }
    void EnterFirstArea();

    // 1 for a developer who plays levels only, else 0.
    int Mode = 0;
    bool m_IsChangeSceneComplete = false;
    // The house of the first area.
    int firstHouse = 0;
};

// Where the game rests, until a relogin.
class ProcedureMain : public ProcedureBase {
    void Enter() override;
    void OnLeave(bool) override {}
    // The scripts are told that the game is entered, whatever part of the house failed to appear.
    void OnFailure(const std::exception&) override;
    void OnEnterMainScene();

    bool m_hasEntered = false;
};

// In place of the main procedure, for playing levels without the house.
class ProcedureMenu : public framework::Procedure {
public:
    // Nothing waits for it.
    void StartGame() { m_StartGame = true; }

private:
    void OnEnter() override;

    bool m_StartGame = false;
};

class ProcedureReLogin : public ProcedureBase {
    void Enter() override;
    void OnUpdate(float, float) override;
    void OnFailure(const std::exception&) override { OnUpdate(0, 0); }

    // Nothing reads it.
    float countTime = 1;
};

void DescribeGameProcedures(TypeRegistry& types);

}  // namespace brannock::core
