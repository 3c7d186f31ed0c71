/*
 * Drives simple visual effects from components: shader properties sent to materials, vertex
 * colours, sprite animation and a camera's depth mode. The effects built on `MaterialOwner` first
 * make a private copy of a material with `UseCopyOf` and then write to `m_instance`, so other
 * users of the original are untouched. `FlowLight` instead writes to the material it was given or
 * found. Colours of a byte a channel are converted in `Color32`, which the gradient and the script
 * values share.
 */
#include "ui/widgets/visual_effects.h"

#include <cmath>

#include "base/random.h"
#include "base/reflection/type_registry.h"
#include "engine/frame.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"

namespace brannock::ui {
namespace {

// A light that sweeps across everything that shares the material.
struct FlowLight : engine::Behaviour {
    // A material set beforehand wins; the graphic's own is used only when there is none. Without
    // either, `Update` does nothing.
    void Start() override {
        const Ref<engine::Graphic> graphic = GetComponent<engine::Graphic>();
        if (!material && graphic) material = graphic->GetMaterial();
    }
    void Update() override {
        if (!material) return;
        // The interval is raised past the duration, so the warning does not repeat each frame: a
        // duration of 1.2 with an interval of 1 gives an interval of 1.7. Equal values pass as
        // they are.
        if (Duration > Interval) {
            Log::Warning("ImageFlashEffect.UpdateParam:Duration need less Interval");
            Interval = Duration + 0.5f;
        }
        // Sent every frame, so a change to a field shows without any further call.
        material->SetFloat("_LightPower", Power);
        material->SetFloat("_LightDuration", Duration);
        material->SetFloat("_LightInterval", Interval);
        material->SetFloat("_LightAngle", Angle);
        material->SetFloat("_LightScale", Scale);
        material->SetFloat("_DirFactor", DirFactor);
    }

    Ref<engine::Material> material;
    float Duration = 0.5f, Interval = 1, Power = 1, Angle = 2, Scale = 1, DirFactor = -1;
};

// A sweep at a pace of its own, so that neighbours do not flash in step.
struct UITextFlowLight : MaterialOwner {
    void Start() override {
        if (!maskMaterial) return;
        // Short of 3, which the random source would include.
        duration = 2 + Random::Range(0.f, std::nextafter(1.f, 0.f));
        // Has to come before the property is set, because it creates `m_instance`. The duration
        // drawn above replaces whatever the field held.
        UseCopyOf(*maskMaterial);
        m_instance->SetFloat("_Duration", duration);
    }

    Ref<engine::Material> maskMaterial;
    float duration = 2;
};

// Sends `progress` to its own copy of the mask material each frame, so whatever moves the field
// moves the mask. `Start` puts it back to one half, which discards a value set earlier.
struct UIMaskAnim : MaterialOwner {
    void Start() override {
        if (!maskMaterial) return;
        progress = 0.5f;
        UseCopyOf(*maskMaterial);
    }
    void Update() override {
        if (m_instance) m_instance->SetFloat("_Progress", progress);
    }

    Ref<engine::Material> maskMaterial;
    float progress = 0.5f;
};

class DepthTexRenderer : public engine::Behaviour {
    static constexpr int kNone = 0, kDepthAndNormals = 3;

    void OnEnable() override {
        if (!m_camera) m_camera = GetComponent<engine::Camera>();
        if (m_camera) m_camera->depthTextureMode = kDepthAndNormals;
    }
    // Sets the mode to none whatever it was before `OnEnable`. The camera found there is kept, so
    // enabling again does not search anew.
    void OnDisable() override {
        if (m_camera) m_camera->depthTextureMode = kNone;
    }

    Ref<engine::Camera> m_camera;
};

}  // namespace

namespace {

// Clamped first, because converting a float outside the range of a byte is undefined in C++.
// Halves go to the even neighbour in the default rounding mode: 127.5 gives 128 and 126.5 gives
// 126.
uint8_t ToByte(float value) { return static_cast<uint8_t>(std::nearbyint(Clamp(value, 0, 255))); }

}  // namespace

Color32 Color32::From(Color color) {
    return {ToByte(color.r * 255), ToByte(color.g * 255), ToByte(color.b * 255), ToByte(color.a * 255)};
}

Color Color32::ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }

Color32 Color32::Lerp(Color32 from, Color32 to, float t) {
    t = Clamp(t, 0, 1);
    // The difference is taken as an int, so it can be negative when the channel falls. Halfway
    // from 0 to 255 is 127.5, which the cast cuts to 127, where `ToByte` would give 128.
    const auto mix = [t](uint8_t a, uint8_t b) { return static_cast<uint8_t>(a + (b - a) * t); };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

// A flat mesh, whose top is its bottom, takes the bottom colour.
void Gradient::ModifyGeometry(engine::Geometry& geometry) {
    if (geometry.vertices.empty()) return;
    // Both ends start at the first vertex, so one vertex can move only one of them and the `else
    // if` misses nothing.
    float top = geometry.vertices.front().position.y, bottom = top;
    for (const engine::Vertex& vertex : geometry.vertices) {
        if (vertex.position.y > top) {
            top = vertex.position.y;
        } else if (vertex.position.y < bottom) {
            bottom = vertex.position.y;
        }
    }
    for (engine::Vertex& vertex : geometry.vertices) {
        // The test avoids dividing zero by zero. With vertices at heights 10, 20 and 30 the middle
        // one gets 0.5, which between the default black and white gives 127 in red, green and
        // blue. The result replaces the vertex's colour, alpha included, so an earlier tint is
        // lost.
        const float t = top == bottom ? 0 : (vertex.position.y - bottom) / (top - bottom);
        vertex.color = Color32::Lerp(bottomColor, topColor, t).ToColor();
    }
}

// Shows the first frame at once, even when stopping. `ActionFrame` 0 raises no event here, only
// when a step in `Update` lands on it.
void SpriteImgAnm::Rewind(bool plays) {
    _ticked = 0;
    _time = 0;
    ShowFrame();
    DoAnim = plays;
}

void SpriteImgAnm::Awake() {
    _container = GetComponent<engine::SpriteRenderer>();
    if (!_container) _containerImg = GetComponent<engine::Image>();
    Rewind(PlayAwake);
}

void SpriteImgAnm::ShowFrame() const {
    const Ref<engine::Sprite>& sprite = At(m_frames, _ticked);
    if (_container) return _container->SetSprite(sprite);
    _containerImg->SetSprite(sprite);
}

void SpriteImgAnm::Update() {
    // The short circuit keeps paused time out of `_time`. Time beyond `Speed` is dropped, so there
    // is at most one step an update: at 0.05 with updates of 0.02 seconds, a step comes every
    // 0.06.
    if (!DoAnim || (_time += engine::Time::Delta()) <= Speed) return;
    _time = 0;
    if (_ticked + 1 < std::ssize(m_frames)) {
        ++_ticked;
    } else if (Loop) {
        _ticked = 0;
    }
    // The event comes before the sprite is set. A listener that calls `Stop` therefore puts
    // `_ticked` back to 0, and the first frame is what gets shown below.
    if (_ticked == ActionFrame) m_frameEvent();
    ShowFrame();
}

void MaterialOwner::UseCopyOf(const engine::Material& original) {
    engine::Image& image = *GetComponent<engine::Image>();
    // The copy is made before the old instance is destroyed, so `original` may be that instance
    // itself.
    Destroy(std::exchange(m_instance, original.Copy()));
    image.SetMaterial(m_instance);
}

void UISpriteSolidColor::SetUp() {
    // Comes first, because the sends below need the instance that it makes.
    SetPop();
    if (SolidLerpFactor != _soliderLerpFactor) m_instance->SetFloat("_SolidColorFactor", SolidLerpFactor);
    if (SolidColor != _solidColor) m_instance->SetColor("_SolidColor", SolidColor);
    _soliderLerpFactor = SolidLerpFactor;
    _solidColor = SolidColor;
}

void UISpriteSolidColor::Update() {
    // There is no instance before the first `SetPop` or `SetUp`, nor after `ResetSetUp`.
    if (!m_instance) return;
    m_instance->SetFloat("_SolidColorFactor", _soliderLerpFactor = SolidLerpFactor);
    m_instance->SetColor("_SolidColor", _solidColor = SolidColor);
}

}  // namespace brannock::ui

namespace brannock::inline base {

// The channels already run from 0 to 255, so nothing is scaled, unlike in `Color32::From`.
// Out-of-range numbers are clamped: 300 becomes 255 and -4 becomes 0.
ui::Color32 Convert<ui::Color32>::From(const Value& value) {
    const Value::Floats& channels = value.AsFloats();
    return {ui::ToByte(channels[0]), ui::ToByte(channels[1]), ui::ToByte(channels[2]), ui::ToByte(channels[3])};
}

}  // namespace brannock::inline base

namespace brannock::ui {

void DescribeVisualEffects(TypeRegistry& types) {
    // `topColor` and `topColor2` are two views of one value, in bytes and in floats, so writing
    // either changes both. The bottom pair works the same way.
    types.NativeClass<Gradient, engine::MeshEffect>("Gradient")
        .Field("topColor", &Gradient::topColor)
        .Field("bottomColor", &Gradient::bottomColor)
        .Property("topColor2", &Gradient::topColor2, &Gradient::SetTopColor2)
        .Property("bottomColor2", &Gradient::bottomColor2, &Gradient::SetBottomColor2);
    types.NativeClass<SpriteImgAnm, engine::Behaviour>("SpriteImgAnm")
        .Field("m_frames", &SpriteImgAnm::m_frames)
        .Field("PlayAwake", &SpriteImgAnm::PlayAwake)
        .Field("Loop", &SpriteImgAnm::Loop)
        .Field("Speed", &SpriteImgAnm::Speed)
        .Field("ActionFrame", &SpriteImgAnm::ActionFrame)
        .Method("Play", &SpriteImgAnm::Play)
        .Method("Pause", &SpriteImgAnm::Pause)
        .Method("Resume", &SpriteImgAnm::Resume)
        .Method("Stop", &SpriteImgAnm::Stop);
    types.NativeClass<UISpriteSolidColor, engine::Behaviour>("UISpriteSolidColor")
        .Field("m_lerSolidColorMaterial", &UISpriteSolidColor::m_lerSolidColorMaterial)
        .Field("SolidLerpFactor", &UISpriteSolidColor::SolidLerpFactor)
        .Field("SolidColor", &UISpriteSolidColor::SolidColor);
    types.NativeClass<FlowLight, engine::Behaviour>("FlowLight")
        .Field("material", &FlowLight::material)
        .Field("Duration", &FlowLight::Duration)
        .Field("Interval", &FlowLight::Interval)
        .Field("Power", &FlowLight::Power)
        .Field("Angle", &FlowLight::Angle)
        .Field("Scale", &FlowLight::Scale)
        .Field("DirFactor", &FlowLight::DirFactor);
    types.NativeClass<UITextFlowLight, engine::Behaviour>("UITextFlowLight")
        .Field("maskMaterial", &UITextFlowLight::maskMaterial)
        .Field("duration", &UITextFlowLight::duration);
    types.NativeClass<UIMaskAnim, engine::Behaviour>("UIMaskAnim")
        .Field("maskMaterial", &UIMaskAnim::maskMaterial)
        .Field("progress", &UIMaskAnim::progress);
    types.NativeClass<DepthTexRenderer, engine::Behaviour>("DepthTexRenderer");
}

}  // namespace brannock::ui
