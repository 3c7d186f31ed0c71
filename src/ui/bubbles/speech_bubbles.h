// Bubbles on a canvas that follow a place in the world.
#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace brannock::ui {

// A line above a character's head. It has the children "bubble", "bubble/dialogText" and "pos", the pointer.
class BubbleItem : public engine::Behaviour {
public:
    static constexpr Vector2 kDefaultOffset{30, 150};

    // Finds the canvas above it and its own parts, which it keeps.
    void Init();
    // Shows the line, or hides the bubble when the character is not there. An empty id changes nothing.
    void SetData(const std::string& bubbleId, const std::string& actorId);
    // Shows it above the head until its time is up. Without a head it closes.
    void Follow(const Ref<engine::Transform>& head);
    void Close();

    // From the head; a line takes its character's own.
    float actorXoffset = kDefaultOffset.x, actorYoffset = kDefaultOffset.y;
    // The height of a balloon of one row. Taller ones grow upwards.
    float BasicsRowHeight = 85;
    float posY_offset = 3;
    // Seconds, which pass only while there is a main camera.
    float LeftTimeLimite = 10;
    // Shorter texts are padded with blanks.
    int minLength = 5;

private:
    void Update() override;
    void UpdateViews();
    engine::RectTransform& Part(std::string_view path) const;

    Ref<engine::Transform> targetActor;
    bool IsTimewait = false;
    float leftTime = 0, posX_offset = 0;
    Ref<engine::Canvas> CurCanvas;
    Ref<engine::RectTransform> bubbleImg, posImg;
    Ref<engine::TextGraphic> dialogText;
};

// The pool of speech bubbles. Its state is shared by the whole client, whichever object carries it.
class BubbleItemCtrl : public engine::Behaviour {
public:
    // Starts a new pool with its first bubble.
    static void Init(engine::SceneObject& bubbleTemplate, engine::Transform& parent, const std::string& bubbleId,
                     const std::string& actorId);
    // Also tells the scripts, even when there is no pool yet.
    static void ShowUIBubbleDialog(const std::string& bubbleId, const std::string& actorId);
    static void ClossItem(BubbleItem& item) { item.GetSceneObject().SetActive(false); }
    // Hides them all.
    static void DestoryAllItem();

    static Ref<engine::Transform> ParentTrans;
    static Ref<engine::SceneObject> BubbleItemTemplate;
    static std::vector<Ref<BubbleItem>> bubblePool;
};

// Stays over a fixed place for five seconds.
class UIEdirotTaskBubble : public engine::Behaviour {
public:
    // Takes "x,y,z". Any other text is the origin.
    void Init(const std::string& worldPosition, engine::Canvas& canvas);

private:
    void Update() override;

    Vector3 m_TargetPos{0};
    Ref<engine::Camera> m_MainCamera;
    Ref<engine::Canvas> m_canvas;
    Ref<engine::RectTransform> BubbleRt;
};

void DescribeSpeechBubbles(TypeRegistry& types);

}  // namespace brannock::ui
