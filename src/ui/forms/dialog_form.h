// The confirm dialog that the client owns itself, for the time before the scripts own the UI.
#pragma once

#include "base/text.h"
#include "engine/ui/text.h"

namespace brannock::ui {

struct DialogParams {
    // Takes the user data.
    using Callback = Delegate<void(const OptionalText&)>;

    // The row of buttons, counted from 1. In the sample, 1 is a confirm button and 2 adds a cancel button.
    int Mode = 0;
    std::string Title, Message;
    // Until the dialog closes.
    bool PauseGame = false;
    // "OK" when empty.
    std::string ConfirmText;
    Callback OnClickConfirm;
    // "NO" when empty.
    std::string CancelText;
    Callback OnClickCancel;
    // A third button's, which this dialog does not show.
    std::string OtherText;
    Callback OnClickOther;
    OptionalText UserData;
};

class DialogForm : public engine::Behaviour {
public:
    // Made under the loading screen when there is none. Between uses it is only hidden.
    static DialogForm& GetInstance();
    static void SetVisible(bool isShow);

    // Shows the dialog on top of its siblings. Nothing of an earlier use stays but a pause, until the dialog hides.
    void SetData(DialogParams dialogParams);
    // Hides the dialog, and resumes a game that it paused.
    void Close();
    void Destroy();

    // What the framework would call were it to open and close the dialog as one of its forms; the client shows and
    // hides it itself. Opening fills it as `SetData` does, without showing it; closing resumes a game that it paused
    // and empties it.
    void OnOpen(const DialogParams* userData);
    void OnClose(bool isShutdown);

    // Each closes the dialog first, so that the callback may show it again.
    void OnConfirmButtonClick() { Answer(m_params.OnClickConfirm); }
    void OnCancelButtonClick() { Answer(m_params.OnClickCancel); }

    int DialogMode() const { return m_params.Mode; }
    bool PauseGame() const { return m_params.PauseGame; }
    const OptionalText& UserData() const { return m_params.UserData; }

private:
    friend void DescribeDialogForm(TypeRegistry& types);

    void Answer(const DialogParams::Callback& callback);
    void Fill(DialogParams dialogParams);
    void RefreshDialogMode();
    void RefreshPauseGame();
    void ResumeIfPaused();
    void RefreshConfirmText(const std::string& confirmText) const;
    void RefreshCancelText(const std::string& cancelText) const;
    void DropReferences() override { m_params = {}; }

    static inline Ref<DialogForm> _instance;

    Ref<engine::TextGraphic> m_TitleText, m_MessageText;
    std::vector<Ref<engine::SceneObject>> m_ModeObjects;
    std::vector<Ref<engine::TextGraphic>> m_ConfirmTexts, m_CancelTexts;
    // `m_DialogMode`, `m_PauseGame`, `m_UserData`, `m_OnClickConfirm` and `m_OnClickCancel`.
    DialogParams m_params{.Mode = 1};
    bool m_hasPaused = false;
};

void DescribeDialogForm(TypeRegistry& types);

}  // namespace brannock::ui
