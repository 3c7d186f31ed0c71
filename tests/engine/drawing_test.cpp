#include "engine/application.h"
#include "engine/render/draw_list.h"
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

}  // namespace
}  // namespace brannock::engine
