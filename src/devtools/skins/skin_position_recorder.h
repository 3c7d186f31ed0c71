// Works out where the camera should look while each skin is chosen, and lets a designer adjust and export that.
#pragma once

#include "base/ordered_map.h"
#include "devtools/skins/designer_support.h"

namespace brannock::engine {
class Button;
class Collider;
}  // namespace brannock::engine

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
        std::string Id, FurnitureName;
        int SkinId = 0;
        std::string District;
    };

    void Awake() override;
    void Update() override;
    void BindControls();

    // Adds the slots of one room that have skins to `TheObjSkins`.
    void GetSkinsNumforTarget(const std::string& roomId);
    Vector4 SkinsSelectPos(Vector3 focus) const;
    // Only the click area is left to be hit while the positions are computed.
    void SetAllColliderActive(bool isActive);
    // One room's colliders on or off. The tool's own steps do not use it.
    static void SetCollicerActive(map::MapViewRoom& room, bool isActive);
    void Dic2SortList();
    Vector4 LiveView() const;
    void LoadShowUI();
    bool IsSameIdObj(int skinId) const { return SameSkinIdObj.contains(skinId); }
    // The objects shown together for a skin id: the group, or the one slot.
    std::vector<std::string> IsSameIdObj(int skinId, const std::string& objId) const;
    // The group's average, which each of its objects then keeps.
    Vector4 ChangeSameSkinIdObjPos(int skinId);
    void SelectVFX(int skinId);
    void CancelSelectVFX(int skinId);
    void ShowNames(int skinId, const MyMapObj& slot);
    void SetAdjusting(bool isAdjusting);
    std::pair<int, std::string> CurrentEntry() const;

    bool IsSelectSkinPosUI = false, IsCamearPosUI = false;
    // Taken off the computed z.
    float Offset = 2;
    Ref<engine::SceneObject> ShowUI, AlterUI, CamearPosUI;
    Ref<engine::Button> StartBtn, CopyBtn, L_Btn, R_Btn, AlterBtn, SaveBtn, SearchBtn, BackBtn, OkBtn, CopyBtn_Cam;
    Ref<engine::InputField> SkinID_Input;
    Label showSkinIDText, Tip_Text;
    Label RoomNameText, ObjNameText;
    Label Xpos_Text, Ypos_Text, Zpos_Text, Wpos_Text, Xpos_Cam, Ypos_Cam, Zpos_Cam, Wpos_Cam;

    OrderedMap<std::string, MyMapObj> TheObjSkins;
    // The camera target's local position, and the size as w.
    OrderedMap<std::string, Vector4> TheSkinsPos;
    // The objects of a skin id that several slots share, the first of them second.
    std::map<int, std::vector<std::string>> SameSkinIdObj;
    // One object a skin id: the order of browsing.
    std::map<int, std::string> SortObj;
    int index = 0, lastIndex = 0;
    Ref<map::MapCamera> mapCam;
    // The camera rig's "Target". Its "Temp" is not kept: a hit point is taken into the rig's space directly, and
    // the output file goes to the desktop, which stands for `SavePath`.
    Ref<engine::Transform> Targrt;
    // Camera sizes are kept as for a 16:9 screen.
    float screenAdjust = 1;
    std::vector<Ref<map::MapViewRoom>> tRomms;
    // Switched off while the positions are computed.
    std::vector<Ref<engine::Collider>> m_switchedOff;
};

void DescribeSkinPositionRecorder(TypeRegistry& types);

}  // namespace brannock::devtools
