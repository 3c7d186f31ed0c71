/*
 * Shows emoji in a text by putting one placeholder glyph in place of each known key and laying an
 * image over it. EmojiUtility::Init creates the pool's root and starts both loads; a text set
 * before the table has come keeps its keys as plain characters until it is set again. SetText
 * records where the placeholders stand, a geometry rebuild marks the images stale, and LateUpdate
 * then starts the routine that places them. An image belongs to whichever transform is its parent,
 * a text or the pool's root.
 */
#include "ui/widgets/emoji.h"

#include "base/reflection/type_registry.h"
#include "core/game_client.h"
#include "engine/scene/instantiate.h"
#include "framework/resource_component.h"

namespace brannock::ui {
namespace {

constexpr const char* TEMPLATE_PATH = "Assets/Brannock/Res/UI/Chat/Emoji.prefab";
constexpr const char* CONFIG_PATH = "Assets/Brannock/Res/Emoji/EmojiConfigData.asset";
constexpr int kMostPooled = 31;
// From the baseline to the middle of a picture.
constexpr float kLift = 10;

template <class T>
void Load(const std::string& path, const char* failure, const Delegate<void(T&)>& use) {
    const auto onSuccess = [use](auto&&, const Ref<engine::EngineObject>& asset, auto&&...) {
        // An asset of another type is passed over without a message; only a failed load is logged.
        if (const Ref<T> loaded = asset.As<T>()) use(*loaded);
    };
    const auto onFailure = [=](auto&&...) { Log::Error(failure + path); };
    core::BrannockGameClient::Resource->LoadAsset(path, &TypeOf<T>(), {onSuccess, onFailure});
}

// The longest key with which the text begins, or nothing.
std::u16string_view LeadingKey(std::u16string_view text) {
    // Longest first, so that a long key wins over a shorter one that begins it. Lengths count
    // UTF-16 units, and keys of three units are not looked for.
    for (const size_t length : {4, 2, 1}) {
        const std::u16string_view key = text.substr(0, length);
        // Near the end substr returns less than was asked: with two units left, the try for four
        // is skipped and the try for two finds them.
        if (key.size() == length && EmojiUtility::Instance().CheckIsEmoji(ToUtf8(key))) return key;
    }
    return {};
}

}  // namespace

void EmojiConfigData::Init() {
    if (!EmojiRects.empty() || keys.empty()) return;
    for (int i = 0; const std::string& key : keys) EmojiRects.Set(key, At(values, i++));
}

void EmojiUtility::Init() {
    const Ref<engine::SceneObject> root = engine::SceneObject::Create("EmojiRoot");
    root->SetActive(false);
    // Without a root, GetEmojiImage makes a new image each time and Release destroys each one, so
    // the root has to outlive its scene.
    DontDestroyOnLoad(*root);
    emojiRoot = root->GetTransform();
    LoadConfig();
    LoadEmojiTemplate();
}

void EmojiUtility::LoadConfig() {
    Load<EmojiConfigData>(CONFIG_PATH, "EmojiConfigAsset加载失败", [self = Ref(this)](EmojiConfigData& table) {
        self->configData = table;
        table.Init();
    });
}

void EmojiUtility::LoadEmojiTemplate() {
    Load<engine::SceneObject>(TEMPLATE_PATH, "Emoji Prefab加载失败",
                              [self = Ref(this)](engine::SceneObject& image) { self->emojiTemplate = image; });
}

// The children must go at once and not at the end of the frame, because the loop waits for
// ChildCount to reach zero.
void EmojiUtility::Destroy() {
    while (emojiRoot && emojiRoot->ChildCount() > 0) DestroyImmediate(emojiRoot->Children().back()->GetSceneObject());
    GlobalService::Destroy();
}

Ref<engine::RawImage> EmojiUtility::GetEmojiImage() const {
    if (emojiRoot && emojiRoot->ChildCount() > 0) return emojiRoot->Children().back()->GetComponent<engine::RawImage>();
    return emojiTemplate ? Instantiate(*emojiTemplate->GetComponent<engine::RawImage>()) : nullptr;
}

void EmojiUtility::Release(engine::Transform& image) const {
    if (!emojiRoot || emojiRoot->ChildCount() >= kMostPooled) return DestroyImmediate(image.GetSceneObject());
    image.SetParent(emojiRoot);
}

void EmojiText::SetText(const std::string& text) {
    m_realText = text;
    m_emoji.clear();
    const std::u16string whole = ToUtf16(text);
    std::u16string shown;
    for (std::u16string_view rest = whole; !rest.empty();) {
        const std::u16string_view key = LeadingKey(rest);
        // For "hi", a key of two units and "!", this records index 2. The shown text is four units
        // long, and the "!" moves from unit 4 to unit 3.
        if (!key.empty()) m_emoji.push_back({static_cast<int>(shown.size()), ToUtf8(key)});
        shown += key.empty() ? rest.front() : static_cast<char16_t>(engine::kPlaceholderGlyph);
        rest.remove_prefix(std::max<size_t>(key.size(), 1));
    }
    // Converted only when complete: a character of two units that is no key is appended in two
    // steps, and neither half is valid alone.
    Text::SetText(ToUtf8(shown));
    // Other keys in the same places leave the shown text as it was.
    SetGeometryDirty();
}

void EmojiText::BuildGeometry(engine::Geometry& geometry) {
    Text::BuildGeometry(geometry);
    m_areImagesStale = true;
}

void EmojiText::LateUpdate() {
    // A text without emoji goes on while it has children, as they may be images left to give back.
    if (m_emoji.empty() && GetTransform().ChildCount() == 0) return;
    // A pending rebuild runs first, and with it BuildGeometry, which sets the flag read next.
    GetGeometry();
    if (std::exchange(m_areImagesStale, false)) StartRoutine(PlaceImagesAtEndOfFrame());
}

// By then the layout has sized the rectangle.
engine::Routine EmojiText::PlaceImagesAtEndOfFrame() {
    co_await engine::WaitForEndOfFrame();
    const EmojiUtility& pool = EmojiUtility::Instance();
    // Gathered before any image moves, since Release changes the list of children.
    std::vector<Ref<engine::RawImage>> own;
    for (const Ref<engine::Transform>& child : GetTransform().Children()) {
        if (const auto image = child->GetComponent<engine::RawImage>()) own.push_back(image);
    }
    const std::vector<engine::Glyph> glyphs = LayOut(GetText()).glyphs;
    size_t used = 0;
    for (const Emoji& emoji : m_emoji) {
        // The search relies on glyphs in ascending order of index. A placeholder without a glyph
        // takes no image.
        const auto glyph = std::ranges::lower_bound(glyphs, emoji.index, {}, &engine::Glyph::index);
        if (glyph == glyphs.end() || glyph->index != emoji.index) continue;
        // Show moves the image under this text before the pool is asked again; otherwise the pool
        // would hand out the same one twice.
        const Ref<engine::RawImage> image = used < own.size() ? own[used++] : pool.GetEmojiImage();
        if (image) Show(*image, emoji, glyph->position);
    }
    for (; used < own.size(); ++used) pool.Release(own[used]->GetTransform());
}

void EmojiText::Show(engine::RawImage& image, const Emoji& emoji, Vector2 pen) {
    const float size = static_cast<float>(FontSize());
    engine::RectTransform& rect = image.GetRectTransform();
    rect.SetParent(GetTransform(), false);
    rect.SetSizeDelta(Vector2(size));
    // At font size 24, a pen at (100, 40) puts the image at (112, 50).
    rect.SetLocalPosition({pen.x + size / 2, pen.y + kLift, 0});
    rect.SetLocalScale(Vector3(1));
    // The key passed CheckIsEmoji in SetText, so the table has it.
    image.SetUvRect(EmojiUtility::Instance().GetEmojiRect(emoji.key));
    image.SetColor(UseTextColor ? GetColor() : Color());
}

void DescribeEmoji(TypeRegistry& types) {
    // EmojiRects is left out because Init builds it from these two lists.
    types.NativeClass<EmojiConfigData, engine::Asset>("EmojiConfigData")
        .Field("keys", &EmojiConfigData::keys)
        .Field("values", &EmojiConfigData::values);
    // A copy needs the keys, which the shown text has lost.
    types.Class<EmojiText, engine::Text>("EmojiText")
        .Property("text", &EmojiText::RealText, &EmojiText::SetText)
        .Stored()
        .Property("UseTextColor", &EmojiText::UseTextColor)
        .Stored()
        .Property("RealText", &EmojiText::RealText);
}

}  // namespace brannock::ui
