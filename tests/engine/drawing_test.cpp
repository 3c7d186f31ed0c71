#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "engine/application.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "engine/window/window.h"
#include "support/engine_test.h"

namespace brannock::engine {
namespace {

class Drawing : public EngineTest {
protected:
    Drawing() {
        Screen::SetSize(100, 200);
        m_resources.Write("Assets/Dot.svg",
                          R"(<svg width="100" height="100"><rect width="100" height="100" fill="#fff"/></svg>)");
        m_resources.Write("Assets/View.scene", R"({"objects": [
            {"components": {"Transform": {"position": [0, 0, -10]},
                            "Camera": {"orthographic": true, "orthographicSize": 1, "backgroundColor": "#0000FF"}}},
            {"components": {"SpriteRenderer": {"sprite": "Assets/Dot.svg", "color": "#00FF00", "sortingOrder": 1}}},
            {"components": {"SpriteRenderer": {"sprite": "Assets/Dot.svg", "color": "#FF0000"}}},
            {"components": {"Transform": {"position": [9, 0, 0]}, "SpriteRenderer": {"sprite": "Assets/Dot.svg"}}},
            {"components": {"RectTransform": {}, "Canvas": {}, "CanvasGroup": {"alpha": 0.5}}, "children": [
                {"components": {"RectTransform": {"anchoredPosition": [0, 80], "sizeDelta": [20, 20]}, "RectMask2D": {}},
                 "children": [{"components": {"RectTransform": {}, "Image": {"color": "#FF0000"}}}]}]}]})");
        Scenes::Load("Assets/View.scene");
        Frames();
    }
};

TEST_F(Drawing, AScreenshotShowsSpritesInSortingOrderUnderAMaskedAndFadedCanvas) {
    SaveScreenshot(m_data / "shot.png");
    const Ref<Texture> shot = Texture::Decode(ReadFile(m_data / "shot.png"));
    const struct {
        int x, yFromTop;
        Vector3 color;
    } cases[] = {{50, 100, {0, 255, 0}}, {50, 180, {0, 0, 255}}, {50, 20, {128, 0, 127}}, {20, 20, {0, 0, 255}}};
    for (const auto& [x, y, color] : cases) {
        const uint8_t* pixel = &shot->Pixels()[(y * shot->Width() + x) * Texture::kBytesPerPixel];
        EXPECT_LT(glm::distance(Vector3(pixel[0], pixel[1], pixel[2]), color), 4) << x << ", " << y;
    }
}

TEST_F(Drawing, ASlicedImageBetweenPixelsHasNoSeams) {
    m_resources.Write("Assets/Sliced.scene",
                      R"({"objects": [{"components": {"RectTransform": {}, "Canvas": {"sortingOrder": 1}}, "children": [
        {"components": {"RectTransform": {"anchoredPosition": [0.9, 0.9], "sizeDelta": [120.5, 220.5]}, "Image": {
            "type": "Sliced", "sprite": {"type": "Sprite", "texture": "Assets/Dot.svg", "border": [30, 30, 30, 30]}}}}]}]})");
    Scenes::Load("Assets/Sliced.scene");
    Frames();
    SaveScreenshot(m_data / "shot.png");
    const Ref<Texture> shot = Texture::Decode(ReadFile(m_data / "shot.png"));
    EXPECT_GT(std::ranges::min(shot->Pixels()), 250);
}

TEST_F(Drawing, WhatIsOffTheScreenIsLeftOut) {
    DrawList list;
    list.Capture();
    EXPECT_EQ(list.vertices.size(), 4 * 4) << "the background, two sprites and the image";
}

// The size of an SVG is read without drawing it, so it must be the size that drawing gives. A fraction leaves the
// reading to the drawing, which makes the second text of each pair the judge of the first.
TEST(SvgTexture, ASizeReadAheadOfDrawingIsTheDrawnSizeAndThePixelsAreTheSame) {
    const char* const cases[] = {
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}"><rect width="30" height="9" fill="red"/></svg>)",
        R"(<svg width="{}px" height="{}px"><circle cx="20" cy="10" r="8" fill="#0f0"/></svg>)",
        R"(<svg width = '{}' height='{}'  ><rect width="4" height="4"/></svg>)",
        R"(<?xml version="1.0"?><!-- <svg width="9" height="9"> a > b --><svg width="{}" height="{}"></svg>)",
        R"(<!--<svg--><  svg width="{}" height="{}"/><rect width="4" height="4"/>)",
    };
    for (const char* text : cases) {
        const Ref<Texture> read = Texture::Decode(fmt::format(fmt::runtime(text), 40, 20));
        const Ref<Texture> drawn = Texture::Decode(fmt::format(fmt::runtime(text), "40.0", "20.0"));
        EXPECT_EQ(read->Size(), drawn->Size()) << text;
        EXPECT_TRUE(std::ranges::equal(read->Pixels(), drawn->Pixels())) << text;
    }
    const Ref<Texture> lastWidth = Texture::Decode(R"(<svg width="3" height="5" width="7"></svg>)");
    EXPECT_EQ(lastWidth->Size(), Vector2(7, 5));
}

TEST(SvgTexture, AnSvgWithoutASizeFailsWhenItIsRead) {
#if defined(__SANITIZE_ADDRESS__)
    // The image library keeps a few bytes of every SVG that it refuses.
    __lsan::ScopedDisabler libraryLeaks;
#endif
    EXPECT_THROW(Texture::Decode("<svg></svg>"), Error);
    EXPECT_THROW(Texture::Decode(R"(<svg width="0" height="5"></svg>)"), Error);
}

}  // namespace
}  // namespace brannock::engine
