/*
 * Fits rects and backgrounds to the screen, fills a name field at random and opens links clicked
 * in a text. The behaviours are independent of each other. The adaptors do their work once, in
 * `Awake` or `Start`, so a later change of the screen's size is not followed. The classes are
 * local to this code, and templates reach them by the names that `DescribeSmallWidgets` registers.
 */
#include "ui/widgets/small_widgets.h"

#include "base/reflection/type_registry.h"
#include "core/language/language_tool.h"
#include "core/utils/utils.h"
#include "engine/application.h"
#include "engine/device/device.h"
#include "engine/scene/scene.h"
#include "engine/ui/input_field.h"

namespace brannock::ui {
namespace {

constexpr Vector2 kDesignResolution{720, 1280};
constexpr float kNotchHeight = 80;

Vector2 ScreenSize() { return Vector2(engine::Screen::Width(), engine::Screen::Height()); }

// Keeps its top edge clear of a notch.
class XAdaptor : public engine::Behaviour {
    void Awake() override {
        mRect = GetComponent<engine::RectTransform>();
        // Sets the top offset to -80 rather than adding to it, so it replaces the template's own;
        // the right-hand offset is kept.
        if (mRect && core::Utils::IsChinScreen()) mRect->SetOffsetMax({mRect->OffsetMax().x, -kNotchHeight});
    }

    Ref<engine::RectTransform> mRect;
};

// Stretches along one axis to the screen's shape.
class ScaleFit : public engine::Behaviour {
    void Start() override {
        const Vector2 screen = ScreenSize(), ratio = screen / kDesignResolution;
        // A 1080x2400 screen is tall, and its ratios 1.5 and 1.875 give a y scale of 1.25. A
        // 1080x2000 one is not, and its x scale is 1.5 / 1.5625 = 0.96.
        const bool isTall = screen.y >= 2 * screen.x;
        GetTransform().SetLocalScale(isTall ? Vector3(1, ratio.y / ratio.x, 1) : Vector3(ratio.x / ratio.y, 1, 1));
    }
};

// Sizes a background to cover the screen.
struct BgScreenFit : engine::Behaviour {
    void Start() override {
        m_RectTrans = GetSceneObject().GetRectTransform();
        engine::RectTransform& rect = *m_RectTrans;
        const Vector2 size = rect.GetRect().Size(), target = m_TargetResolution;
        const float tallness = ScreenSize().y / ScreenSize().x;
        // The screen's height at the target's width, and its width at the target's height. For a
        // 720x1280 background, a 1080x2400 screen gives height 1600 and a rect of 900x1600; a
        // 1536x2048 screen gives width 960 and a rect of about 960x1707.
        const float height = tallness * target.x, width = target.y / tallness;
        rect.SetSizeDelta(tallness > size.y / size.x ? Vector2(size.x * height / target.y, height)
                                                     : Vector2(width, size.y * width / size.x));
    }

    Vector2 m_TargetResolution = kDesignResolution;
    Ref<engine::RectTransform> m_RectTrans;
};

// Templates call it "SetName", which here is a method of every object.
struct RandomNameButton : engine::Behaviour {
    void RandomNameClick() { inputFied->SetText(core::C_LanguageTool::GetRandomName()); }

    Ref<engine::InputField> inputFied;
};

// Opens the id of the link that was clicked as an address.
struct MeshTextLinkClick : engine::Behaviour, engine::PointerClickHandler {
    void OnPointerClick(const engine::PointerEvent& event) override {
        // Looked up at the first click and kept; while it is not found, each click looks again.
        if (!_uiCamera) {
            const auto holder = engine::Scenes::Find("GameClient/CoreFramework/UI/UICanvas/UICamera");
            if (holder) _uiCamera = holder->GetComponent<engine::Camera>();
        }
        // Without the client's UI camera, the camera that saw the click.
        const Ref<engine::Camera> camera = _uiCamera ? _uiCamera : event.camera;
        // The link is searched in the text's own space, on a layout of the text as it is now. A
        // click that maps to no point or hits no link does nothing.
        const std::optional<Vector2> point = ScreenToLocalPoint(text->GetTransform(), event.position, camera);
        if (!point) return;
        if (const auto link = text->LayOut(text->GetText()).LinkAt(*point)) engine::Device().shell->OpenUrl(*link);
    }

    Ref<engine::MeshText> text;
    Ref<engine::Camera> _uiCamera;
};

}  // namespace

void DescribeSmallWidgets(TypeRegistry& types) {
    types.NativeClass<XAdaptor, engine::Behaviour>("XAdaptor");
    types.NativeClass<ScaleFit, engine::Behaviour>("ScaleFit");
    types.NativeClass<BgScreenFit, engine::Behaviour>("BgScreenFit")
        .Field("m_TargetResolution", &BgScreenFit::m_TargetResolution);
    types.NativeClass<RandomNameButton, engine::Behaviour>("SetName")
        .Field("inputFied", &RandomNameButton::inputFied)
        .Method("RandomNameClick", &RandomNameButton::RandomNameClick);
    types.NativeClass<MeshTextLinkClick, engine::Behaviour>("MeshTextLinkClick")
        .Field("text", &MeshTextLinkClick::text);
}

}  // namespace brannock::ui
