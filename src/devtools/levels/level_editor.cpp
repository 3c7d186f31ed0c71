#include "devtools/levels/level_editor.h"

#include "base/number.h"
#include "base/reflection/type_registry.h"
#include "engine/frame.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "progress/level/game_const.h"

namespace brannock::devtools {
namespace {

using Item = LevelEditorBaseDebugItem;

constexpr char kStartSpeed[] = "GAME_ELEMENT_STARTUP_SPEED", kAcceleration[] = "GAME_ELEMENT_ACCELERATION",
               kMaxSpeed[] = "GAME_ELEMENT_MAX_SPEED", kSilentTime[] = "GAME_LOCKBOMB_SILENT_TIME";

template <const char* kConstant>
struct GameConstItem final : Item {
    GameConstItem() { number = progress::GameConst(kConstant); }
    void Execute() override { progress::GameConst(kConstant) = number; }
};

struct LevelEditorGameSpeedItem final : Item {
    LevelEditorGameSpeedItem() { number = 1; }
    void Execute() override { engine::Time::SetScale(number); }
};

}  // namespace

void LevelEditorBaseDebugItem::Start() {
    input->SetText(ToText(number));
    input->onValueChanged.Add({this, &Item::OnValueChanged});
}

// The field's change notice does the rest.
void LevelEditorBaseDebugItem::OnDrag(const engine::PointerEvent& event) {
    number += (event.position.x - std::exchange(last, event.position.x)) * k;
    input->SetText(ToText(number));
}

void LevelEditorBaseDebugItem::OnValueChanged(const std::string& text) {
    const std::optional<float> typed = TryParse<float>(text);
    if (!typed || !std::isfinite(*typed)) return;
    number = *typed;
    Execute();
}

void LevelEditorLevelDebugButton::Start() {
    SwitchBtn->onClick.Add({this, &LevelEditorLevelDebugButton::OnClickSwitch});
}

void LevelEditorArrowTip::Start() { Camera = engine::Scenes::FindWithTag("UI Camera")->GetComponent<engine::Camera>(); }

void LevelEditorArrowTip::Update() {
    if (isEnter) UpdateTipPos();
}

void LevelEditorArrowTip::UpdateTipPos() {
    const Vector3 pointer = Camera->ScreenToWorldPoint({engine::Input::PrimaryPointer().position, 0});
    tip->SetPosition({pointer.x, pointer.y, 0});
}

void DescribeLevelEditor(TypeRegistry& types) {
    using engine::Behaviour;
    types.NativeClass<Item, Behaviour>("LevelEditorBaseDebugItem").Field("input", &Item::input).Field("k", &Item::k);
    types.NativeClass<GameConstItem<kStartSpeed>, Item>("LevelEditorElementStartSpeedItem");
    types.NativeClass<GameConstItem<kAcceleration>, Item>("LevelEditorElementAccelerationItem");
    types.NativeClass<GameConstItem<kMaxSpeed>, Item>("LevelEditorElementMaxSpeedItem");
    types.NativeClass<GameConstItem<kSilentTime>, Item>("LevelEditorRocketRandomSwitch");
    types.NativeClass<LevelEditorGameSpeedItem, Item>("LevelEditorGameSpeedItem");
    types.NativeClass<LevelEditorLevelDebugButton, Behaviour>("LevelEditorLevelDebugButton")
        .Field("SwitchBtn", &LevelEditorLevelDebugButton::SwitchBtn)
        .Field("Go", &LevelEditorLevelDebugButton::Go);
    types.NativeClass<LevelEditorArrowTip, Behaviour>("LevelEditorArrowTip").Field("tip", &LevelEditorArrowTip::tip);
    types.NativeClass<CellDebug, Behaviour>("CellDebug")
        .Field("isStable", &CellDebug::isStable)
        .Field("isEnter", &CellDebug::isEnter)
        .Field("isFreeze", &CellDebug::isFreeze)
        .Field("isLeave", &CellDebug::isLeave)
        .Field("leaveSpeed", &CellDebug::leaveSpeed)
        .Field("isEmpty", &CellDebug::isEmpty)
        .Field("CellText", &CellDebug::CellText)
        .Field("entityID", &CellDebug::entityID);
}

}  // namespace brannock::devtools
