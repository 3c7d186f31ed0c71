/*
 * Runs a single confirm dialog, held in a static reference and instantiated on first request.
 * `SetData` and `OnOpen` both go through `Fill`, which stores the parameters and refreshes texts,
 * button row and pause from them. A button click goes through `Answer`, which hides the dialog and
 * then runs the stored callback. `m_hasPaused` carries a pause from `Fill` to whichever closing
 * call comes first.
 */
#include "ui/forms/dialog_form.h"

#include "base/reflection/type_registry.h"
#include "core/builtin_data_component.h"
#include "core/game_client.h"
#include "core/startup/screens/loading_screen.h"
#include "engine/scene/instantiate.h"

namespace brannock::ui {
namespace {

using Client = core::BrannockGameClient;

void Label(const std::vector<Ref<engine::TextGraphic>>& labels, const std::string& text, const char* fallback) {
    for (const Ref<engine::TextGraphic>& label : labels) label->SetText(text.empty() ? fallback : text);
}

}  // namespace

DialogForm& DialogForm::GetInstance() {
    if (!_instance) {
        _instance = engine::Instantiate(*Client::BuiltinData->UpdateResourceConfirmDialogForm(),
                                        core::UILoadingLogic::Instance()->GetTransform());
    }
    return *_instance;
}

void DialogForm::SetVisible(bool isShow) {
    // Only toggles an existing dialog: none is made, and a pause stays in force until `Close` or
    // `OnClose`.
    if (_instance) _instance->GetSceneObject().SetActive(isShow);
}

void DialogForm::SetData(DialogParams dialogParams) {
    Fill(std::move(dialogParams));
    // Shown only once filled, so that the texts of an earlier use do not appear.
    GetSceneObject().SetActive(true);
    GetTransform().SetAsLastSibling();
}

void DialogForm::Fill(DialogParams dialogParams) {
    m_params = std::move(dialogParams);
    RefreshDialogMode();
    m_TitleText->SetText(m_params.Title);
    m_MessageText->SetText(m_params.Message);
    RefreshPauseGame();
    RefreshConfirmText(m_params.ConfirmText);
    RefreshCancelText(m_params.CancelText);
}

void DialogForm::OnOpen(const DialogParams* userData) {
    if (userData) Fill(*userData);
}

void DialogForm::OnClose(bool /*isShutdown*/) {
    ResumeIfPaused();
    m_params = {.Mode = 1};
    m_TitleText->SetText("");
    m_MessageText->SetText("");
    RefreshConfirmText("");
    RefreshCancelText("");
}

void DialogForm::RefreshDialogMode() {
    // Exactly the row whose number equals the mode is active: with two rows, mode 2 hides the
    // first and shows the second. A mode without a row, such as 0, hides them all.
    for (int mode = 1; const Ref<engine::SceneObject>& row : m_ModeObjects) row->SetActive(mode++ == m_params.Mode);
}

void DialogForm::RefreshPauseGame() {
    if (!m_params.PauseGame) return;
    Client::Base->PauseGame();
    m_hasPaused = true;
}

void DialogForm::ResumeIfPaused() {
    // The flag is cleared as it is read, so `Close` followed by `OnClose` resumes the game once.
    if (std::exchange(m_hasPaused, false)) Client::Base->ResumeGame();
}

void DialogForm::RefreshConfirmText(const std::string& confirmText) const { Label(m_ConfirmTexts, confirmText, "OK"); }

void DialogForm::RefreshCancelText(const std::string& cancelText) const { Label(m_CancelTexts, cancelText, "NO"); }

void DialogForm::Close() {
    GetSceneObject().SetActive(false);
    ResumeIfPaused();
}

void DialogForm::Destroy() {
    Close();
    engine::Destroy(GetSceneObject());
    _instance = nullptr;
}

void DialogForm::Answer(const DialogParams::Callback& callback) {
    Close();
    // The user data goes out as a copy, because the callback may call `SetData` and so replace
    // `m_params` while it still reads its argument.
    callback.CallIfSet(OptionalText(m_params.UserData));
}

void DescribeDialogForm(TypeRegistry& types) {
    types.NativeClass<DialogForm, engine::Behaviour>("DialogForm")
        .Field("m_TitleText", &DialogForm::m_TitleText)
        .Field("m_MessageText", &DialogForm::m_MessageText)
        .Field("m_ModeObjects", &DialogForm::m_ModeObjects)
        .Field("m_ConfirmTexts", &DialogForm::m_ConfirmTexts)
        .Field("m_CancelTexts", &DialogForm::m_CancelTexts)
        .Method("OnConfirmButtonClick", &DialogForm::OnConfirmButtonClick)
        .Method("OnCancelButtonClick", &DialogForm::OnCancelButtonClick);
}

}  // namespace brannock::ui
