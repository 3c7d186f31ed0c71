// The long press on a piece of furniture, which asks the scripts for the skin dialog.
#pragma once

#include "engine/input/gestures.h"
#include "framework/event_component.h"

namespace brannock::engine {
class SpriteRenderer;
}

namespace brannock::map {

class MapViewObject;

struct OpenSetSkinUIEventArgs : framework::TypedEventArgs<OpenSetSkinUIEventArgs> {
    static Ref<OpenSetSkinUIEventArgs> Create(const std::string& mapObjId, int skinId, const std::string& openType);

    // The skin group.
    int SkinID = 0;
    // The object that was pressed; or else, how the dialog is opened.
    std::string MapObjID, OpenType;
    bool isInUse = false;
};

// Fills under the finger. Its sprite is sliced or tiled, and grows to the height of its picture.
class LongPressProBar : public engine::Behaviour {
public:
    void PlaceUnderPointer();
    // Grows it by that much.
    void SetPro(float amount);
    void OnClose();
    bool IsExist() const { return m_isExist; }
    Vector2 FullSize() const;

private:
    void Start() override { OnClose(); }
    engine::SpriteRenderer& Bar() const;

    bool m_isExist = false;
};

// Watches the touches on the furniture below one map root.
class MapObjectSelector : public Object {
public:
    static constexpr float CONFIRM_SELECTED_TIME = 0.8f;

    explicit MapObjectSelector(engine::Transform& root) : m_root(root) {}

    // Switching on takes a map camera that is on.
    void Enable(bool isEnabled);

private:
    void Listen(bool isListening);
    void MainCutSceneSTART(const Ref<Object>&, framework::GameEventArgs&) { m_isMainCutscenePlaying = true; }
    void MainCutSceneEND(const Ref<Object>&, framework::GameEventArgs&) { m_isMainCutscenePlaying = false; }

    Ref<MapViewObject> GetSelectedMapViewObject(const engine::Gesture& gesture) const;
    void TouchStart(const engine::Gesture& gesture);
    void TouchingHandler(const engine::Gesture& gesture);
    void OnDrag(const engine::Gesture& gesture);
    void OnTouchUp(const engine::Gesture&) { CancleSelect(); }
    void ComfirmSelectMapViewObject();
    void CancleSelect();

    struct Press {
        Ref<MapViewObject> slot;
        Ref<LongPressProBar> bar;
        float seconds = 0;
    };

    Ref<engine::Transform> m_root;
    std::optional<Press> m_press;
    bool m_isListening = false;
    bool m_isMainCutscenePlaying = false;
};

void DescribeSelector(TypeRegistry& types);

}  // namespace brannock::map
