// Emoji in chat texts: short keys, over whose places pooled images are laid.
#pragma once

#include <stack>

#include "core/services/global_service.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace brannock::ui {

// The emoji table as stored: each key with the rectangle at its index.
struct EmojiConfigData : engine::Asset {
    // Fills `EmojiRects` once.
    void Init();

    std::vector<std::string> keys;
    std::vector<Rect> values;
    OrderedMap<std::string, Rect> EmojiRects;
};

class EmojiUtility : public core::GlobalService<EmojiUtility> {
public:
    // Starts to load the table and the image's template. Until they have come, nothing is an emoji.
    void Init();
    void LoadConfig();
    void LoadEmojiTemplate();
    void Destroy() override;

    bool CheckIsEmoji(const std::string& key) const { return configData && configData->EmojiRects.Contains(key); }
    // Its part of the shared texture.
    Rect GetEmojiRect(const std::string& key) const { return Require(configData).EmojiRects.At(key); }
    // The caller must give it another parent before asking again. Null while there is no template.
    Ref<engine::RawImage> GetEmojiImage() const;
    // A full pool destroys it at once.
    void Release(engine::Transform& image) const;

    // The pooled images are the root's children, so the stack stays empty and these counters stand still.
    int countAll = 0;
    int countInactive() const { return static_cast<int>(m_Stack.size()); }
    int countActive() const { return countAll - countInactive(); }

private:
    Ref<EmojiConfigData> configData;
    Ref<engine::SceneObject> emojiTemplate;
    // Its objects are pooled, and hidden with it.
    Ref<engine::Transform> emojiRoot;
    std::stack<Ref<engine::RawImage>> m_Stack;
};

class EmojiText : public engine::Text {
public:
    // What is shown has a placeholder for each key.
    void SetText(const std::string& text) override;
    // As it was set.
    const std::string& RealText() const { return m_realText; }

    bool UseTextColor = false;

private:
    struct Emoji {
        // Of its placeholder, in UTF-16 units.
        int index;
        std::string key;
    };

    void BuildGeometry(engine::Geometry& geometry) override;
    void LateUpdate() override;
    engine::Routine PlaceImagesAtEndOfFrame();
    void Show(engine::RawImage& image, const Emoji& emoji, Vector2 pen);

    std::string m_realText;
    std::vector<Emoji> m_emoji;
    bool m_areImagesStale = false;
};

void DescribeEmoji(TypeRegistry& types);

}  // namespace brannock::ui
