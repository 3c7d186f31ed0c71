// Works out where the camera should look while each skin is chosen, and lets a designer adjust and export that.
#pragma once

#include "base/ordered_map.h"
#include "devtools/skins/designer_support.h"

namespace brannock::engine {
class Button;
}

namespace brannock::map {
class MapViewObject;
class MapViewRoom;
}  // namespace brannock::map

namespace brannock::devtools {

class GetSelectSkinPos : public engine::Behaviour {
public:
    // Binds the controls; a button of the scene calls it once the house is loaded.
    void Init();
    // Computes every position, and shows the first.
    void GetObjSlectePos();

    void LastOne();
    void NextOne();
    void Search(const std::string& skinId);

    // While adjusting, the designer moves the camera by hand. `OK` takes its values, and `Back` does not.
    void Alter() { SetAdjusting(true); }
    void OK();
    void Back();

    void SelectSkinCopy();
    void CameraPosCopy();
    void Save();

private:
    friend void DescribeSkinPositionRecorder(TypeRegistry& types);
    using Label = Ref<engine::TextGraphic>;

    struct MyMapObj {
        std::string Id, FurnitureName, District;
        int SkinId = 0;
        // The camera target's local position, and the size as w.
        Vector4 view{0};
    };
    // The slots of one skin id, the first first.
    using Group = std::vector<MyMapObj>;

    void Awake() override;
    void Update() override;
    void BindControls();

    static OrderedMap<std::string, MyMapObj> ReadSlotsOf(const std::vector<Ref<map::MapViewRoom>>& rooms);
    Vector4 SkinsSelectPos(Vector3 focus) const;
    Vector4 LiveView() const;
    void LoadShowUI();
    void Blink(const Group& group);
    void ShowNames(const Group& group);
    void SetAdjusting(bool isAdjusting);

    bool IsSelectSkinPosUI = false, IsCamearPosUI = false;
    // Taken off the computed z.
    float Offset = 2;
    Ref<engine::SceneObject> ShowUI, AlterUI, CamearPosUI;
    Ref<engine::Button> StartBtn, CopyBtn, L_Btn, R_Btn, AlterBtn, SaveBtn, SearchBtn, BackBtn, OkBtn, CopyBtn_Cam;
    Ref<engine::InputField> SkinID_Input;
    Label RoomNameText, ObjNameText;
    Label Xpos_Text, Ypos_Text, Zpos_Text, Wpos_Text, Xpos_Cam, Ypos_Cam, Zpos_Cam, Wpos_Cam;

    Ref<map::MapCamera> m_mapCamera;
    std::vector<Ref<map::MapViewRoom>> m_rooms;
    Browser<Group> m_skins;
    std::vector<Ref<engine::SceneObject>> m_blinking;
};

void DescribeSkinPositionRecorder(TypeRegistry& types);

}  // namespace brannock::devtools
