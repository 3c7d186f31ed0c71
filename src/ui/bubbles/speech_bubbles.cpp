#include "ui/bubbles/speech_bubbles.h"

#include "base/reflection/type_registry.h"
#include "core/language/language_tool.h"
#include "core/scripting/script_events.h"
#include "engine/frame.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/text.h"
#include "map/cutscene/cutscene_manager.h"
#include "map/house/map_actors.h"
#include "tables/characters.h"
#include "tables/language.h"

namespace brannock::ui {
namespace {

constexpr float kTaskBubbleSeconds = 5;

Ref<engine::SceneObject> g_template;
Ref<engine::Transform> g_parent;
std::vector<Ref<BubbleItem>> g_pool;

// Where the camera shows the place, in the canvas's own space.
Vector2 OnCanvas(engine::Canvas& canvas, const engine::Camera& camera, Vector3 world) {
    const Vector2 screen = camera.WorldToScreenPoint(world);
    return ScreenToLocalPoint(canvas.GetTransform(), screen, canvas.EventCamera()).value_or(Vector2(0));
}

BubbleItem& FreeBubble() {
    for (const Ref<BubbleItem>& bubble : g_pool) {
        if (bubble && !bubble->GetSceneObject().IsActiveSelf()) return *bubble;
    }
    std::erase_if(g_pool, [](const Ref<BubbleItem>& bubble) { return !bubble; });
    return *g_pool.emplace_back(engine::Instantiate(*g_template, g_parent)->GetOrAddComponent<BubbleItem>());
}

}  // namespace

engine::RectTransform& BubbleItem::Part(std::string_view path) const {
    return GetTransform().Find(path)->GetSceneObject().GetRectTransform();
}

void BubbleItem::SetData(const std::string& bubbleId, const std::string& actorId) {
    if (bubbleId.empty()) return;
    const tables::ConfRole::Record role = tables::ConfRole::Get(actorId);
    const bool hasOffset = role && role->BubbleOffset.size() == 2;
    m_offset = hasOffset ? Vector2(role->BubbleOffset[0], role->BubbleOffset[1]) : kDefaultOffset;
    if (const tables::ConfLanguageBubble::Record row = tables::ConfLanguageBubble::Get(bubbleId)) {
        namespace Language = core::C_LanguageTool;
        std::string line = Language::ReplaceNames(Language::DisplayColumn() == "CHA" ? row->CHA : row->EN);
        line.append(std::max(0, minLength - Utf16Length(line)), ' ');
        Part("bubble/dialogText").GetComponent<engine::TextGraphic>()->SetText(line);
    }
    Follow(map::MapManager::GetActorHead(actorId));
}

void BubbleItem::Follow(const Ref<engine::Transform>& head) {
    if (!head) return Close();
    m_head = head;
    m_secondsLeft = LeftTimeLimite;
    UpdateViews();
    GetSceneObject().SetActive(true);
}

void BubbleItem::Close() {
    m_head = nullptr;
    GetSceneObject().SetActive(false);
}

void BubbleItem::Update() {
    if (m_head.IsNull() || !engine::Camera::Main()) return;
    m_secondsLeft -= engine::Time::Delta();
    const bool stays = m_head && m_secondsLeft > 0;
    stays ? UpdateViews() : Close();
}

void BubbleItem::UpdateViews() {
    const Ref<engine::Camera> camera = engine::Camera::Main();
    if (!camera) return;
    engine::Canvas& canvas = *GetSceneObject().GetComponentInParent<engine::Canvas>();
    engine::RectTransform& balloon = Part("bubble");
    const float height = balloon.GetRect().height;
    const Vector2 place =
        OnCanvas(canvas, *camera, m_head->Position()) + m_offset + Vector2(0, height - BasicsRowHeight);
    balloon.SetAnchoredPosition(place);
    Part("pos").SetAnchoredPosition(place - Vector2(height / 4, posY_offset + height / 2));
}

void BubbleItemCtrl::Init(engine::SceneObject& bubbleTemplate, engine::Transform& parent, const std::string& bubbleId,
                          const std::string& actorId) {
    g_template = bubbleTemplate;
    g_parent = parent;
    g_pool.clear();
    FreeBubble().SetData(bubbleId, actorId);
}

void BubbleItemCtrl::ShowUIBubbleDialog(const std::string& bubbleId, const std::string& actorId) {
    if (!map::CutsceneManager::IsInGame()) return;
    if (g_template && g_parent && !bubbleId.empty()) FreeBubble().SetData(bubbleId, actorId);
    core::FireScriptEvent(core::HotFixBridgeEvents::OPEN_UI_EVENT,
                          fmt::format("UIBubbleDialog,{},{}", bubbleId, actorId));
}

void BubbleItemCtrl::DestoryAllItem() {
    for (const Ref<BubbleItem>& bubble : g_pool) {
        if (bubble) bubble->Close();
    }
}

void UIEdirotTaskBubble::Init(const std::string& worldPosition, engine::Canvas& canvas) {
    const std::vector<std::string> parts = Split(worldPosition, ',');
    for (int axis = 0; axis < 3; ++axis)
        m_target[axis] = parts.size() == 3 ? TryParse<float>(parts[axis]).value_or(0) : 0;
    m_camera = engine::Camera::Main();
    m_canvas = canvas;
    engine::Destroy(GetSceneObject(), kTaskBubbleSeconds);
}

void UIEdirotTaskBubble::Update() {
    if (m_camera && m_canvas)
        GetSceneObject().GetRectTransform().SetAnchoredPosition(OnCanvas(*m_canvas, *m_camera, m_target));
}

void DescribeSpeechBubbles(TypeRegistry& types) {
    types.Class<BubbleItem, engine::Behaviour>("BubbleItem")
        .Field("BasicsRowHeight", &BubbleItem::BasicsRowHeight)
        .Field("posY_offset", &BubbleItem::posY_offset)
        .Field("LeftTimeLimite", &BubbleItem::LeftTimeLimite)
        .Field("minLength", &BubbleItem::minLength)
        .Method("Close", &BubbleItem::Close);
    types.Facade("BubbleItemCtrl")
        .Static("Init", &BubbleItemCtrl::Init)
        .Static("ShowUIBubbleDialog", &BubbleItemCtrl::ShowUIBubbleDialog)
        .Static("ClossItem", [](BubbleItem& bubble) { bubble.Close(); })
        .Static("DestoryAllItem", &BubbleItemCtrl::DestoryAllItem);
    types.NativeClass<UIEdirotTaskBubble, engine::Behaviour>("UIEdirotTaskBubble");
}

}  // namespace brannock::ui
