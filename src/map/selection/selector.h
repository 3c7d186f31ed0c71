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
    // From a press on the object.
    static Ref<OpenSetSkinUIEventArgs> Create(const std::string& mapObjId, int skinId);
    // Not from a press: the open type says how.
    static Ref<OpenSetSkinUIEventArgs> Create(int skinId, const std::string& openType);
    // Only `Data` goes; a script that keeps the record still reads what it was made with.
    void Clear() override { isInUse = false; }

    // The skin group.
    int SkinID = 0;
    // The object that was pressed; or else, how the dialog is opened.
    std::string MapObjID, OpenType;
    // `Data`: the record itself while in use.
    bool isInUse = false;
};

// Fills under the finger. Its sprite is sliced or tiled, and grows to the height of its picture.
class LongPressProBar : public engine::Behaviour {
public:
    void SetPosition(float x, float y, float z);
    // At the world point under the pointer, through `SetPosition`.
    void PlaceUnderPointer();
    // Grows it by that much.
    void SetPro(float amount);
    void OnClose();
    // Takes its own sprite renderer and the size of the picture it has at the start.
    void InitData();
    bool IsExist() const { return isExist; }
    float MAXProBarLength() const { return maxSizeY; }

private:
    void Start() override { InitData(); }

    Ref<engine::SpriteRenderer> pro;
    float maxSizeY = 0, maxSizeX = 0;
    bool isExist = false;
};

enum class MapObjectSelectStatus { START_SELECT, SELECTING, SELECT_COMFIRMED, CANCLE_SELECT };

// One press on a piece of furniture below a map root, from the touch start to the lift of the finger.
class SelectionMapObjectInfo : public Object {
public:
    static constexpr float CONFIRM_SELECTED_TIME = 0.8f;

    explicit SelectionMapObjectInfo(engine::Transform& root) : m_root(root) {}

    static Ref<LongPressProBar> MapSkinLongPressBar();
    // The furniture under the finger, when it is below this root.
    Ref<MapViewObject> PickedMapViewObject(const engine::Gesture& gesture) const;

    void SelectMapViewObject(MapViewObject& object);
    // Entering `START_SELECT` listens to the finger until the press ends.
    void SetSelectionStatus(MapObjectSelectStatus status);
    void TouchingHandler(const engine::Gesture& gesture);
    void SetSelectProcess();
    void ComfirmSelectMapViewObject();
    void CancleSelect();
    void OnTouchUp(const engine::Gesture& gesture);
    // A finger that has once moved too far in a frame holds the press back until it is lifted.
    void OnDragStartHandler(const engine::Gesture& gesture);

    Ref<MapViewObject> m_currentSelectionMapObject;
    float touchDeltaTime = 0;
    int m_currentSkinIndex = -1;
    MapObjectSelectStatus SelectionStatus = MapObjectSelectStatus::START_SELECT;
    bool isDragStart = false;

private:
    void ListenToFinger(bool isListening);

    Ref<engine::Transform> m_root;
};

// Watches the touches on the furniture below one map root.
class MapObjectSelector : public Object {
public:
    explicit MapObjectSelector(engine::Transform& root)
        : m_currentSelectionMapObjectInfo(MakeRef<SelectionMapObjectInfo>(root)) {}

    // The furniture object on the scene object or on its nearest parent that has one.
    static Ref<MapViewObject> GetSelectedMapViewObject(engine::SceneObject& object);
    // Switching on takes a map camera that is on.
    void Enable(bool isEnabled);
    // Lets go of the touches and events when its root goes, whatever the camera.
    void Release();

private:
    void Listen(bool isListening);
    void MainCutSceneSTART(const Ref<Object>&, framework::GameEventArgs&) { mMainCutsceneIsPlay = true; }
    void MainCutSceneEND(const Ref<Object>&, framework::GameEventArgs&) { mMainCutsceneIsPlay = false; }
    void TouchStart(const engine::Gesture& gesture);

    Ref<SelectionMapObjectInfo> m_currentSelectionMapObjectInfo;
    bool mMainCutsceneIsPlay = false;
    bool m_isListening = false;
};

void DescribeSelector(TypeRegistry& types);

}  // namespace brannock::map
