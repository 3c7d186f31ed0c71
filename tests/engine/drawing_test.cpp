/*
 * Checks what reaches the screen and how sprite renderers share their settings until one of them
 * is written. The first fixture loads a scene on a 100 by 200 screen, and its tests read back a
 * saved screenshot or count the vertices of a captured draw list. The second writes prefabs and
 * compares copies with their templates, by a text of what a renderer shows or by the address of
 * its settings. The SVG tests use neither fixture: they decode strings directly and compare sizes
 * and pixels.
 */
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "base/reflection/type_registry.h"
#include "engine/application.h"
#include "engine/assets/assets.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "engine/window/window.h"
#include "script/environment.h"
#include "support/engine_test.h"

namespace brannock::engine {
namespace {

// `orthographicSize` is half the height of the view, so 200 pixels show 2 units, a unit is 100
// pixels and the view is 1 unit wide. The sprite at x 9 therefore lies far outside it.
class Drawing : public EngineTest {
protected:
    Drawing() {
        Screen::SetSize(100, 200);
        m_resources.Write("Assets/Dot.svg",
                          R"(<svg width="100" height="100"><rect width="100" height="100" fill="#fff"/></svg>)");
        // The green sprite is listed first but has the higher sorting order, so drawing in the
        // order of the list would leave red on top.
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
    // (50, 100) is the centre, under both sprites, and (50, 180) lies below them, on the camera's
    // blue. The mask is centred 80 above the middle, 100 - 80 = 20 from the top, where red at half
    // strength over blue gives about (128, 0, 127). It spans x 40 to 60, so x 20 in the same row
    // must be background.
    const struct {
        int x, yFromTop;
        Vector3 color;
    } cases[] = {{50, 100, {0, 255, 0}}, {50, 180, {0, 0, 255}}, {50, 20, {128, 0, 127}}, {20, 20, {0, 0, 255}}};
    for (const auto& [x, y, color] : cases) {
        const uint8_t* pixel = &shot->Pixels()[(y * shot->Width() + x) * Texture::kBytesPerPixel];
        EXPECT_LT(glm::distance(Vector3(pixel[0], pixel[1], pixel[2]), color), 4) << x << ", " << y;
    }
}

// The image is centred at 50.9 and 120.5 wide, so it spans -9.35 to 111.15 across, and likewise
// -9.35 to 211.15 in height: it covers the whole screen with edges between pixels. Its sprite is
// plain white, so a gap between slices would let something darker through.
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
    // A quad has 4 vertices. With the background, three sprites and an image there are 5 quads to
    // draw, and the sprite at x 9 is the one not counted.
    EXPECT_EQ(list.vertices.size(), 4 * 4) << "the background, two sprites and the image";
}

// Sprite renderers share their look: every new one the default look, and a template's copies the template's, until one
// of them writes it.
class SpriteLooks : public EngineTest {
protected:
    SpriteLooks() {
        m_resources.Write("Assets/Dot.svg", R"(<svg width="100" height="100"><rect width="100" height="100"/></svg>)");
        m_resources.Write("Assets/Bar.svg", R"(<svg width="200" height="50"><rect width="200" height="50"/></svg>)");
        m_resources.Write("Assets/Plain.prefab", R"({"components": {"SpriteRenderer": {}}})");
        m_resources.Write("Assets/Styled.prefab", R"({"components": {"SpriteRenderer": {"sprite": "Assets/Dot.svg",
            "color": "#FF000080", "drawMode": "Sliced", "size": [2, 3], "flipX": true}}})");
    }

    // Detached copies are templates of the test's own, which no scene destroys.
    ~SpriteLooks() override {
        // This body runs before the destructor of `EngineTest`, so the copies go while the base
        // fixture is still whole.
        for (const Ref<SceneObject>& object : m_detached) DestroyImmediate(object);
    }
    Ref<SceneObject> Detached(SceneObject& original) { return m_detached.emplace_back(CopyDetached(original)); }

    static Ref<Sprite> LoadSprite(const std::string& path) {
        return Assets::Load(path, &TypeOf<Sprite>()).As<Sprite>();
    }
    static SpriteRenderer& RendererOf(const Ref<SceneObject>& object) {
        return *object->GetComponent<SpriteRenderer>();
    }

    // All that the look shows: what files and copies store, what scripts read, and the triangles drawn from it.
    static std::string Read(SpriteRenderer& renderer) {
        const Value stored = renderer.GetType().FindMember("size")->Get(&renderer);
        const Geometry& geometry = renderer.GetGeometry();
        const Color color = renderer.GetColor();
        std::string text = fmt::format(
            "sprite {}, colour {} {} {} {}, size {} {} ({}), mode {}, flips {} {}; {} vertices",
            fmt::ptr(renderer.GetSprite().Get()), color.r, color.g, color.b, color.a, renderer.Size().x,
            renderer.Size().y, stored.IsNull() ? "the sprite's" : "set", static_cast<int>(renderer.GetDrawMode()),
            renderer.FlipX(), renderer.FlipY(), geometry.VertexCount());
        if (!geometry.vertices.empty()) {
            const Vertex& first = geometry.vertices.front();
            text += fmt::format(" from {} {} in {}", first.position.x, first.position.y, first.color.a);
        }
        return text;
    }

private:
    std::vector<Ref<SceneObject>> m_detached;
};

TEST_F(SpriteLooks, AWriteReachesOnlyTheRendererWrittenAndItsTriangles) {
    const auto other = [](const Ref<Sprite>& now) {
        return LoadSprite(now == LoadSprite("Assets/Bar.svg") ? "Assets/Dot.svg" : "Assets/Bar.svg");
    };
    // Each write starts from the current value, so it changes the look of either prefab.
    // Quartering the alpha, for example, takes the styled 128/255 to 32/255.
    const struct {
        const char* what;
        std::function<void(SpriteRenderer&)> write;
    } cases[] = {
        {"colour",
         [](SpriteRenderer& renderer) { renderer.SetColor(renderer.GetColor().WithAlpha(renderer.GetColor().a / 4)); }},
        {"sprite", [&](SpriteRenderer& renderer) { renderer.SetSprite(other(renderer.GetSprite())); }},
        {"size", [](SpriteRenderer& renderer) { renderer.SetSize(renderer.Size() + Vector2(1, 2)); }},
        {"flip x", [](SpriteRenderer& renderer) { renderer.SetFlipX(!renderer.FlipX()); }},
        {"flip y", [](SpriteRenderer& renderer) { renderer.SetFlipY(!renderer.FlipY()); }},
        // The two below as a file or a copy sets them.
        {"draw mode",
         [](SpriteRenderer& renderer) {
             const auto mode = renderer.GetDrawMode() == SpriteRenderer::DrawMode::Tiled
                                   ? SpriteRenderer::DrawMode::Simple
                                   : SpriteRenderer::DrawMode::Tiled;
             renderer.GetType().FindMember("drawMode")->Set(&renderer, ToValue(mode));
         }},
        {"stored size",
         [](SpriteRenderer& renderer) {
             const Member& size = *renderer.GetType().FindMember("size");
             // Stores a size where there is none and clears it where there is one: the plain
             // renderer gets (4, 5), and the styled one loses its (2, 3) and falls back to its
             // sprite's size.
             size.Set(&renderer, size.Get(&renderer).IsNull() ? ToValue(Vector2(4, 5)) : Value());
         }},
    };
    for (const char* prefab : {"Assets/Plain.prefab", "Assets/Styled.prefab"}) {
        for (const auto& [what, write] : cases) {
            for (const bool isCopyWritten : {false, true}) {
                SCOPED_TRACE(
                    fmt::format("{}: {}, written through the {}", prefab, what, isCopyWritten ? "copy" : "template"));
                const Ref<SceneObject> loaded = Assets::Load(prefab).As<SceneObject>();
                // A template of its own for each case, which starts from the loaded one's look.
                const Ref<SceneObject> original = Detached(*loaded);
                // With two copies, one still shares with the template after the other is written.
                const Ref<SceneObject> copy = Instantiate(*original), second = Instantiate(*original);
                const Ref<SceneObject> fresh = SceneObject::Create("Fresh");
                fresh->AddComponent<SpriteRenderer>();
                const std::vector<Ref<SceneObject>> all{loaded, original, copy, second, fresh};
                std::vector<std::string> was;
                // Reading them all first also asks for their geometry before the write, so
                // triangles left over from the old look would show in the second reading.
                for (const Ref<SceneObject>& object : all) was.push_back(Read(RendererOf(object)));
                EXPECT_EQ(was[2], was[1]) << "a copy reads as its template";
                EXPECT_EQ(was[3], was[1]);

                const Ref<SceneObject>& written = isCopyWritten ? copy : original;
                write(RendererOf(written));
                for (size_t i = 0; i < all.size(); ++i) {
                    if (all[i] != written) {
                        EXPECT_EQ(Read(RendererOf(all[i])), was[i]) << i;
                    }
                }
                // Its triangles are built again, as a new copy of it builds them.
                const std::string now = Read(RendererOf(written));
                EXPECT_NE(now, was[isCopyWritten ? 2 : 1]);
                // A copy made after the write has had no geometry before, so it is the measure for
                // the rebuilt one. It also shows that the written value is itself copied.
                EXPECT_EQ(now, Read(RendererOf(Instantiate(*written))));
            }
        }
    }
}

// A copy holds what its stored fields give it: its template's materials, but neither the copies of them that the
// template made its own nor its property block or light map, which the template's shared settings also hold.
TEST_F(SpriteLooks, ACopyStartsWithoutItsTemplatesOwnMaterialsPropertyBlockAndLightMap) {
    const Ref<SceneObject> original = Detached(*Assets::Load("Assets/Styled.prefab").As<SceneObject>());
    SpriteRenderer& renderer = RendererOf(original);
    const Ref<Material> own = renderer.OwnMaterial();
    MaterialPropertyBlock block;
    block.SetFloat("_Glow", 2);
    renderer.SetPropertyBlock(block);
    renderer.SetLightMap(3, {2, 2, 0, 0});

    SpriteRenderer& copy = RendererOf(Instantiate(*original));
    // The copy points at the very material that the template made its own, but only as a shared
    // one. This has to be checked before `OwnMaterial` below, which puts another in its place.
    EXPECT_EQ(copy.SharedMaterial(), own);
    EXPECT_EQ(copy.PropertyBlock().GetFloat("_Glow"), 0);
    EXPECT_EQ(copy.LightMapIndex(), -1);
    EXPECT_EQ(copy.LightMapScaleOffset(), Vector4(1, 1, 0, 0));
    EXPECT_EQ(copy.GetColor().a, renderer.GetColor().a);
    EXPECT_NE(copy.OwnMaterial(), own) << "the copy's own material is a copy of the template's";
    EXPECT_EQ(renderer.SharedMaterial(), own);
}

// Where a renderer's look sits tells whether it is shared: the fade's first step takes a look of its own, and the
// later steps write it in place.
TEST_F(SpriteLooks, AFadedCopyTakesALookOfItsOwnOnceAndLeavesItsTemplate) {
    const Ref<SceneObject> original = Detached(*Assets::Load("Assets/Styled.prefab").As<SceneObject>());
    SpriteRenderer &renderer = RendererOf(original), &copy = RendererOf(Instantiate(*original));
    // `GetSprite` returns a reference into the look, so its address tells two looks apart even
    // when they hold the same sprite.
    const auto lookOf = [](const SpriteRenderer& of) { return &of.GetSprite(); };
    EXPECT_EQ(lookOf(copy), lookOf(renderer));
    // Fades from alpha 128/255 to the 1 of `Color()` over 10 steps. The frame below and the 12 in
    // the loop outlast it, so the end value can be checked exactly.
    TweenProperty(copy, &SpriteRenderer::GetColor, &SpriteRenderer::SetColor, Color(), 10 * kStep);
    Frames();
    const auto* const own = lookOf(copy);
    EXPECT_NE(own, lookOf(renderer));
    for (int frame = 0; frame < 12; ++frame) {
        Frames();
        EXPECT_EQ(lookOf(copy), own);
    }
    EXPECT_EQ(copy.GetColor().a, 1);
    EXPECT_NEAR(renderer.GetColor().a, 128 / 255.0, 1e-6);
    EXPECT_EQ(copy.GetSprite(), renderer.GetSprite());
}

TEST_F(SpriteLooks, ScriptsReadAndWriteEachCopysLook) {
    script::Environment scripts(nullptr);
    // Later calls to `Eval` use the names declared here, so they must run in the same environment.
    // The fractions are exact in binary, which lets the results be compared as text.
    scripts.Eval(R"(
        const native = require('native'), seat = native.SceneObject.Create('Seat');
        const look = seat.AddComponent('SpriteRenderer');
        look.Color = {r: 1, g: 0.5, b: 0.25, a: 0.75};
        look.Size = {x: 2, y: 3};
        const copies = [native.SceneObject.Instantiate(seat), native.SceneObject.Instantiate(seat)];
        const read = object => {
            const {Color: c, Size: s} = object.GetComponent('SpriteRenderer');
            return [c.r, c.g, c.b, c.a, s.x, s.y].join(' ');
        };)");
    EXPECT_EQ(scripts.Eval("[seat, ...copies].map(read).join(', ')"),
              "1 0.5 0.25 0.75 2 3, 1 0.5 0.25 0.75 2 3, 1 0.5 0.25 0.75 2 3");
    scripts.Eval(
        "copies[0].GetComponent('SpriteRenderer').Color = {r: 0, g: 0, b: 0, a: 1};"
        "look.Size = {x: 5, y: 6};");
    EXPECT_EQ(scripts.Eval("[seat, ...copies].map(read).join(', ')"),
              "1 0.5 0.25 0.75 5 6, 0 0 0 1 2 3, 1 0.5 0.25 0.75 2 3");
}

// The size of an SVG is read without drawing it, so it must be the size that drawing gives. A fraction leaves the
// reading to the drawing, which makes the second text of each pair the judge of the first.
TEST(SvgTexture, ASizeReadAheadOfDrawingIsTheDrawnSizeAndThePixelsAreTheSame) {
    // The texts vary what a quick reading of the size has to cope with: units, single quotes with
    // spaces around the sign, an XML declaration, comments that hold a decoy tag or just its
    // start, and spaces before the tag's name.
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
    // When `width` is given twice, the last one counts: 7, not 3.
    const Ref<Texture> lastWidth = Texture::Decode(R"(<svg width="3" height="5" width="7"></svg>)");
    EXPECT_EQ(lastWidth->Size(), Vector2(7, 5));
}

// A missing size and a zero width must both throw from `Decode` itself, not later when the pixels
// are wanted.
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
