// Gradients, frame animations, and the components that feed a material's properties.
#pragma once

#include "base/reflection/convert.h"
#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"

namespace brannock::ui {

// A colour of a byte a channel, as templates give a gradient's ends.
struct Color32 {
    uint8_t r = 255, g = 255, b = 255, a = 255;

    static Color32 From(Color color);
    Color ToColor() const;
    // Each channel is cut toward zero.
    static Color32 Lerp(Color32 from, Color32 to, float t);
    bool operator==(const Color32&) const = default;
};

// Colours the geometry beside it from its lowest vertex to its highest.
class Gradient : public engine::MeshEffect {
public:
    void ModifyGeometry(engine::Geometry& geometry) override;

    Color topColor2() const { return topColor.ToColor(); }
    void SetTopColor2(Color color) { topColor = Color32::From(color); }
    Color bottomColor2() const { return bottomColor.ToColor(); }
    void SetBottomColor2(Color color) { bottomColor = Color32::From(color); }

    Color32 topColor, bottomColor{0, 0, 0, 255};
};

// Flips through sprites on the sprite renderer beside it, or else on the image.
class SpriteImgAnm : public engine::Behaviour {
public:
    void Play() { Rewind(true); }
    void Stop() { Rewind(false); }
    void Pause() { DoAnim = false; }
    void Resume() { DoAnim = true; }

    std::vector<Ref<engine::Sprite>> m_frames;
    // `DoAnim` stands for `_doAnim` and its property.
    bool PlayAwake = false, Loop = false, DoAnim = false;
    // Seconds to a frame.
    float Speed = 0.05f;
    // Each step that lands on this frame raises the event; without `Loop`, all later steps land on the last.
    int ActionFrame = -1;
    Event<void()> m_frameEvent;

private:
    void Rewind(bool plays);
    // On the sprite renderer beside it, or else on the image, as they were when it woke.
    void ShowFrame() const;
    void Awake() override;
    void Update() override;
    void DropReferences() override { m_frameEvent.Clear(); }

    Ref<engine::SpriteRenderer> _container;
    Ref<engine::Image> _containerImg;
    int _ticked = 0;
    float _time = 0;
};

// Gives the image beside it a copy of a material, which lives until the next one or this component's end.
class MaterialOwner : public engine::Behaviour {
protected:
    void UseCopyOf(const engine::Material& original);
    void OnDestroy() override { Destroy(m_instance); }

    // `m_uiImageMaterialInstance` of the solid colour, `uiMaterial` of the light and the mask.
    Ref<engine::Material> m_instance;
};

// Blends the image toward one colour.
class UISpriteSolidColor : public MaterialOwner {
public:
    void SetPop() { UseCopyOf(*m_lerSolidColorMaterial); }
    // Sends only what differs from what it sent last.
    void SetUp();
    void ResetSetUp() { Destroy(std::exchange(m_instance, nullptr)); }

    Ref<engine::Material> m_lerSolidColorMaterial;
    float SolidLerpFactor = 0;
    Color SolidColor;

private:
    void Update() override;

    float _soliderLerpFactor = 0;
    Color _solidColor;
};

void DescribeVisualEffects(TypeRegistry& types);

}  // namespace brannock::ui

namespace brannock::inline base {

// Four numbers from 0 to 255.
template <>
struct Convert<ui::Color32> {
    static void Describe(Type& type) { detail::DescribeVector(type, "Color32", {"r", "g", "b", "a"}); }
    static Value To(const ui::Color32& color) {
        return Value::Vector(TypeOf<ui::Color32>(), {float(color.r), float(color.g), float(color.b), float(color.a)});
    }
    static ui::Color32 From(const Value& value);
};

}  // namespace brannock::inline base
