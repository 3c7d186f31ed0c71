// Gradients, frame animations, and the components that feed a material's properties.
#pragma once

#include "engine/render/drawable.h"
#include "engine/render/material.h"

namespace brannock::ui {

// Colours the geometry beside it from its lowest vertex to its highest.
class Gradient : public engine::MeshEffect {
public:
    void ModifyGeometry(engine::Geometry& geometry) override;

    Color topColor, bottomColor{0, 0, 0, 1};
};

// Flips through sprites on the sprite renderer beside it, or else on the image.
class SpriteImgAnm : public engine::Behaviour {
public:
    void Play() { Rewind(true); }
    void Stop() { Rewind(false); }
    void Pause() { DoAnim = false; }
    void Resume() { DoAnim = true; }

    std::vector<Ref<engine::Sprite>> m_frames;
    bool PlayAwake = false, Loop = false, DoAnim = false;
    // Seconds to a frame.
    float Speed = 0.05f;
    // Each step that lands on this frame raises the event; without `Loop`, all later steps land on the last.
    int ActionFrame = -1;
    Event<void()> m_frameEvent;

private:
    void Rewind(bool plays);
    void ShowFrame() const;
    void Awake() override { Rewind(PlayAwake); }
    void Update() override;
    void DropReferences() override { m_frameEvent.Clear(); }

    int m_frame = 0;
    float m_time = 0;
};

// Gives the image beside it a copy of a material, which lives until the next one or this component's end.
class MaterialOwner : public engine::Behaviour {
protected:
    void UseCopyOf(const engine::Material& original);
    void OnDestroy() override { Destroy(m_instance); }

    Ref<engine::Material> m_instance;
};

// Blends the image toward one colour.
class UISpriteSolidColor : public MaterialOwner {
public:
    void SetPop() { UseCopyOf(*m_lerSolidColorMaterial); }
    void SetUp() {
        SetPop();
        Update();
    }
    void ResetSetUp() { Destroy(std::exchange(m_instance, nullptr)); }

    Ref<engine::Material> m_lerSolidColorMaterial;
    float SolidLerpFactor = 0;
    Color SolidColor;

private:
    void Update() override;
};

void DescribeVisualEffects(TypeRegistry& types);

}  // namespace brannock::ui
