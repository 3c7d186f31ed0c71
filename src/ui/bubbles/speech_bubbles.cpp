/*
 * Speech bubbles over actors' heads come from a static pool in `BubbleItemCtrl`: a free one is
 * taken or made, given its text and offset by `SetData`, and set to follow the head. From then on
 * `Update` moves it each frame and closes it when its time is up or the head is gone, which frees
 * it for the next line. `BubbleItemCtrl::Init` has to supply the template and parent first.
 * `UIEdirotTaskBubble` stands apart from the pool: it marks a fixed place in the world and
 * destroys itself.
 */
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

// Where the camera shows the place, in the canvas's own space.
Vector2 OnCanvas(engine::Canvas& canvas, const engine::Camera& camera, Vector3 world) {
    const Vector2 screen = camera.WorldToScreenPoint(world);
    // A screen point that cannot be mapped onto the canvas gives the origin of its local space.
    return ScreenToLocalPoint(canvas.GetTransform(), screen, canvas.EventCamera()).value_or(Vector2(0));
}

// Needs the template and the parent to be set. Being inactive is what marks a bubble as free: with
// the first of three speaking, the second destroyed and the third closed, the third is returned. A
// reused bubble is not initialised again and keeps its canvas and parts.
BubbleItem& FreeBubble() {
    std::vector<Ref<BubbleItem>>& pool = BubbleItemCtrl::bubblePool;
    for (const Ref<BubbleItem>& bubble : pool) {
        if (bubble && !bubble->GetSceneObject().IsActiveSelf()) return *bubble;
    }
    // Destroyed bubbles stay in the list until a new one is made, which is why the loop above
    // tests for null.
    std::erase_if(pool, [](const Ref<BubbleItem>& bubble) { return !bubble; });
    BubbleItem& made =
        *pool.emplace_back(engine::Instantiate(*BubbleItemCtrl::BubbleItemTemplate, BubbleItemCtrl::ParentTrans)
                               ->GetOrAddComponent<BubbleItem>());
    made.Init();
    return made;
}

}  // namespace

Ref<engine::Transform> BubbleItemCtrl::ParentTrans;
Ref<engine::SceneObject> BubbleItemCtrl::BubbleItemTemplate;
std::vector<Ref<BubbleItem>> BubbleItemCtrl::bubblePool;

// Paths start at the bubble's own transform, so the template must contain `bubble`,
// `bubble/dialogText` and `pos`.
engine::RectTransform& BubbleItem::Part(std::string_view path) const {
    return GetTransform().Find(path)->GetSceneObject().GetRectTransform();
}

void BubbleItem::Init() {
    // The search starts at the parent, so a canvas on the bubble itself is not taken. The bubble
    // must already hang under its parent when this runs.
    CurCanvas = GetTransform().Parent()->GetSceneObject().GetComponentInParent<engine::Canvas>();
    bubbleImg = Part("bubble");
    dialogText = Part("bubble/dialogText").GetComponent<engine::TextGraphic>();
    posImg = Part("pos");
}

void BubbleItem::SetData(const std::string& bubbleId, const std::string& actorId) {
    if (bubbleId.empty()) return;
    const tables::ConfRole::Record role = tables::ConfRole::Get(actorId);
    // Only a list of exactly two numbers counts. With any other size, or no such role, both axes
    // take the default.
    const bool hasOffset = role && role->BubbleOffset.size() == 2;
    const Vector2 offset = hasOffset ? Vector2(role->BubbleOffset[0], role->BubbleOffset[1]) : kDefaultOffset;
    actorXoffset = offset.x;
    actorYoffset = offset.y;
    if (const tables::ConfLanguageBubble::Record row = tables::ConfLanguageBubble::Get(bubbleId)) {
        namespace Language = core::C_LanguageTool;
        // Names are put in before the length is measured, so the padding fits the text as shown.
        // Any display column other than "CHA" reads `EN`.
        std::string line = Language::ReplaceNames(Language::DisplayColumn() == "CHA" ? row->CHA : row->EN);
        // With `minLength` at 10, a line of 2 units gets 8 spaces. A line of 14 would give -4,
        // which `append` would take as a huge count, hence the `max`. Counting UTF-16 units makes
        // a common Chinese character 1, not its 3 bytes.
        line.append(std::max(0, minLength - Utf16Length(line)), ' ');
        dialogText->SetText(line);
    }
    // Comes last because `Follow` places the bubble at once, using the offsets set above.
    Follow(map::MapManager::GetActorHead(actorId));
}

void BubbleItem::Follow(const Ref<engine::Transform>& head) {
    targetActor = head;
    if (!head) return Close();
    // Placed before it is activated, so a reused bubble does not appear where it last stood.
    UpdateViews();
    GetSceneObject().SetActive(true);
    IsTimewait = true;
    leftTime = LeftTimeLimite;
}

void BubbleItem::Close() {
    IsTimewait = false;
    GetSceneObject().SetActive(false);
}

// A head that is gone closes the bubble, which would otherwise stay where it was for good.
void BubbleItem::Update() {
    // Without a main camera the countdown stands still as well, so the bubble keeps its remaining
    // time.
    if (!IsTimewait || !engine::Camera::Main()) return;
    // Has to precede `UpdateViews`, which reads the head's position unchecked.
    if (!targetActor) return Close();
    UpdateViews();
    leftTime -= engine::Time::Delta();
    if (leftTime <= 0) Close();
}

void BubbleItem::UpdateViews() {
    const Ref<engine::Camera> camera = engine::Camera::Main();
    if (!camera) return;
    // The height is read on every call, so a bubble that grows is lifted by what it gains. With
    // height 100, `BasicsRowHeight` 40 and `actorYoffset` 20, it stands 80 above the head's point,
    // and `posImg` goes 25 to the left of that and 50 plus `posY_offset` below it.
    const float height = bubbleImg->GetRect().height;
    const Vector2 place = OnCanvas(*CurCanvas, *camera, targetActor->Position()) +
                          Vector2(actorXoffset, actorYoffset + height - BasicsRowHeight);
    bubbleImg->SetAnchoredPosition(place);
    posX_offset = height / 4;
    posImg->SetAnchoredPosition(place - Vector2(posX_offset, posY_offset + height / 2));
}

void BubbleItemCtrl::Init(engine::SceneObject& bubbleTemplate, engine::Transform& parent, const std::string& bubbleId,
                          const std::string& actorId) {
    BubbleItemTemplate = bubbleTemplate;
    ParentTrans = parent;
    // The pooled bubbles are copies of the former template under the former parent, so the pool
    // starts anew.
    bubblePool.clear();
    FreeBubble().SetData(bubbleId, actorId);
}

void BubbleItemCtrl::ShowUIBubbleDialog(const std::string& bubbleId, const std::string& actorId) {
    if (!map::CutsceneManager::IsInGame()) return;
    if (BubbleItemTemplate && ParentTrans && !bubbleId.empty()) FreeBubble().SetData(bubbleId, actorId);
    // The scripts get this event even when no bubble was shown here for want of a template, a
    // parent or an id. For ids 12 and 3 the text is "UIBubbleDialog,12,3".
    core::FireScriptEvent(core::HotFixBridgeEvents::OPEN_UI_EVENT,
                          fmt::format("UIBubbleDialog,{},{}", bubbleId, actorId));
}

// Closes the bubbles but leaves them in the pool, ready for `FreeBubble` to hand out again.
void BubbleItemCtrl::DestoryAllItem() {
    for (const Ref<BubbleItem>& bubble : bubblePool) {
        if (bubble) bubble->Close();
    }
}

void UIEdirotTaskBubble::Init(const std::string& worldPosition, engine::Canvas& canvas) {
    const std::vector<std::string> parts = Split(worldPosition, ',');
    // "1.5,0,-2" gives those three numbers and "1,x,3" gives (1, 0, 3), but "1,2" has too few
    // parts and gives zero on all axes.
    for (int axis = 0; axis < 3; ++axis)
        m_TargetPos[axis] = parts.size() == 3 ? TryParse<float>(parts[axis]).value_or(0) : 0;
    // The camera is taken once, where `BubbleItem` asks for it every frame. `Init` must run before
    // the first `Update`, which uses camera and canvas unchecked.
    m_MainCamera = engine::Camera::Main();
    m_canvas = canvas;
    BubbleRt = GetSceneObject().GetRectTransform();
    engine::Destroy(GetSceneObject(), kTaskBubbleSeconds);
}

// The world position never changes, but projecting it every frame keeps the bubble on its place
// while the camera moves.
void UIEdirotTaskBubble::Update() { BubbleRt->SetAnchoredPosition(OnCanvas(*m_canvas, *m_MainCamera, m_TargetPos)); }

void DescribeSpeechBubbles(TypeRegistry& types) {
    // `posX_offset` is not among the fields: `UpdateViews` overwrites it with a quarter of the
    // height on each call.
    types.Class<BubbleItem, engine::Behaviour>("BubbleItem")
        .Field("actorXoffset", &BubbleItem::actorXoffset)
        .Field("actorYoffset", &BubbleItem::actorYoffset)
        .Field("BasicsRowHeight", &BubbleItem::BasicsRowHeight)
        .Field("posY_offset", &BubbleItem::posY_offset)
        .Field("LeftTimeLimite", &BubbleItem::LeftTimeLimite)
        .Field("minLength", &BubbleItem::minLength)
        .Method("Close", &BubbleItem::Close);
    types.Class<BubbleItemCtrl, engine::Behaviour>("BubbleItemCtrl")
        .Static("Init", &BubbleItemCtrl::Init, {"bubbleTemplate", "parent", "bubbleId", "actorId"})
        .Static("ShowUIBubbleDialog", &BubbleItemCtrl::ShowUIBubbleDialog, {"bubbleId", "actorId"})
        .Static("ClossItem", &BubbleItemCtrl::ClossItem, {"item"})
        .Static("DestoryAllItem", &BubbleItemCtrl::DestoryAllItem);
    types.NativeClass<UIEdirotTaskBubble, engine::Behaviour>("UIEdirotTaskBubble");
}

}  // namespace brannock::ui
