/*
 * Runs the tools for placing and viewing furniture skins against small scenes that the tests write
 * as JSON. Open puts a study with four pieces of furniture into the booted house and loads the
 * tool beside it; the tests then click its buttons, type into its inputs and read its labels, the
 * camera target and the exported file. Tables have to be written before the step that reads them,
 * which is Open, or Init when a test computes a second time. A last test without a scene covers
 * the parsing of number lists.
 */
#include "devtools/skins/skin_position_recorder.h"
#include "devtools/skins/skin_suit_preview.h"
#include "engine/device/device.h"
#include "engine/input/collider.h"
#include "engine/input/input.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "map/camera/map_camera.h"
#include "map/view/map_view_root.h"
#include "support/client_test.h"

namespace brannock::devtools {
namespace {

namespace Scenes = engine::Scenes;

// The static helpers return JSON text and can be nested, so a scene is put together from the
// inside out before Open writes it.
class SkinTools : public ClientTest {
protected:
    // Components are JSON members without outer braces, children are whole objects joined by
    // commas. Doubled braces are how fmt prints a single one.
    static std::string Named(const std::string& name, const std::string& components, const std::string& children = "") {
        return fmt::format(R"({{"name": "{}", "components": {{{}}}, "children": [{}]}})", name, components, children);
    }
    static std::string Label(const std::string& name) { return Named(name, R"("RectTransform": {}, "Text": {})"); }
    // The placeholder is given by name, so the child label has to be called Hint as well. Tests
    // read the hint through the same name.
    static std::string Field(const std::string& name) {
        return Named(name, R"("InputField": {"placeholder": "Hint"})", Label("Hint"));
    }
    // One piece of furniture with two skins, named after it with _0 and _1. Pieces differ only in
    // x, which keeps the expected averages easy to work out.
    static std::string Slot(const std::string& id, int x) {
        const std::string skin = R"("SpriteRenderer": {})";
        return Named(id,
                     fmt::format(R"("Transform": {{"position": [{}, -0.5, 4]}},
                                        "MapViewObject": {{"ObjId": "{}", "SkinParentTrans": "Skins"}})",
                                 x, id),
                     Named("Skins", "", Named(id + "_0", skin) + "," + Named(id + "_1", skin)));
    }

    // Adds a study to the house, and the tool's objects beside it.
    void Open(const std::string& objects) {
        // The tools export to the desktop below the home folder. Pointing HOME at the test's data
        // keeps the export out of the user's own desktop and lets DesktopFile find it.
        setenv("HOME", m_data.Root().c_str(), 1);
        const std::string study =
            Named("Study", R"("MapViewRoom": {"RoomId": "Study", "objects": ["Desk", "Chair", "Lamp", "Dust"]})",
                  Slot("Desk", 1) + "," + Slot("Chair", 3) + "," + Slot("Lamp", 90) + "," + Slot("Dust", 0));
        m_resources.Write("Assets/Study.scene", R"({"objects": [)" + study + "]}");
        m_resources.Write("Assets/Tool.scene", R"({"objects": [)" + objects + "]}");
        Boot();
        // The study can be hung into the house only after Boot, because the map's root object
        // comes with the booted scene.
        m_study = Scenes::Load("Assets/Study.scene")->Roots().front();
        m_study->GetTransform().SetParent(Scenes::FindComponent<map::MapViewRoot>()->GetTransform());
        Camera().GetTransform().SetRotation({});
        // Takes the first root as the tool, so callers must name the tool first and put helper
        // objects such as ClickArea after it.
        m_tool = Scenes::Load("Assets/Tool.scene")->Roots().front();
        Frames();
    }
    static map::MapCamera& Camera() { return *Scenes::FindComponent<map::MapCamera>(); }
    // Paths start at the tool and not at the scene's root. The result is a reference, so the
    // object must exist and carry a component of type T.
    template <class T>
    T& Get(std::string_view path) {
        return *m_tool->GetTransform().Find(path)->GetComponent<T>();
    }
    void Click(std::string_view path) { Get<engine::Button>(path).onClick(); }
    std::string TextOf(std::string_view path) { return Get<engine::Text>(path).GetText(); }
    // Asks for visibility including the parents: a skin that is switched on still counts as hidden
    // when its furniture is off.
    bool IsShown(std::string_view path) {
        return m_study->GetTransform().Find(path)->GetSceneObject().IsActiveInHierarchy();
    }
    std::string DesktopFile() const { return ReadFile(m_data / "Desktop/test.txt"); }

    Ref<engine::SceneObject> m_study, m_tool;
};

TEST_F(SkinTools, TheRecorderAveragesGroupsTakesAdjustmentsAndExports) {
    // Skin ids come both as numbers and as texts, and both forms must work. The second Desk row
    // belongs to the Attic, so its skin 7 must not turn up in the Study's results.
    m_resources.Write("ConfMapObj.json",
                      R"([{"Id": "Lamp", "FurnitureName": "lamp", "SkinId": "102", "District": "Study"},
        {"Id": "Desk", "FurnitureName": "desk", "SkinId": 101, "District": "Study"},
        {"Id": "Chair", "FurnitureName": "chair", "SkinId": 101, "District": "Study"},
        {"Id": "Dust", "SkinId": 0, "District": "Study"}, {"Id": "Desk", "SkinId": 7, "District": "Attic"}])");
    // Dust is listed as junk and has to vanish. Cobweb has no object in the scene, which must do
    // no harm.
    m_resources.Write("ConfMapJunk.json", R"([{"Id": "Study", "junklist": "Dust,Cobweb"}])");
    std::string fields = R"("IsSelectSkinPosUI": true, "SkinID_Input": "Input")",
                controls = Field("Input") + "," + Label("Tip_Text");
    // Adds each name twice, as a field of the component and as an object in the scene, so that the
    // field points to the object of the same name. Both texts already have content, which is why a
    // comma can always go in front.
    const auto add = [&](std::string_view names, auto make) {
        for (const std::string& name : Split(names, ' ')) {
            fields += fmt::format(R"(, "{0}": "{0}")", name);
            controls += "," + make(name);
        }
    };
    add("ShowUI AlterUI CamearPosUI", [](const std::string& name) { return Named(name, ""); });
    add("StartBtn CopyBtn L_Btn R_Btn AlterBtn SaveBtn SearchBtn BackBtn OkBtn CopyBtn_Cam",
        [](const std::string& name) { return Named(name, R"("Button": {})"); });
    add("RoomNameText ObjNameText Xpos_Text Ypos_Text Zpos_Text Wpos_Text Xpos_Cam Ypos_Cam Zpos_Cam Wpos_Cam", &Label);
    // The click area is 40 wide, and Lamp stands far beyond it at 90. Wall brings a collider that
    // is already off, to see whether the tool leaves it that way.
    Open(Named("Tool", R"("GetSelectSkinPos": {)" + fields + "}", controls) + "," +
         Named("ClickArea", R"("BoxCollider": {"size": [40, 0.0001, 40]})") + "," +
         Named("Wall", R"("BoxCollider": {"enabled": false})"));
    Camera().target->SetLocalPosition({0, 0, 0});
    // A second Init binds no button twice, else each press would act twice.
    Get<GetSelectSkinPos>("").Init();
    Get<GetSelectSkinPos>("").Init();

    Click("StartBtn");
    // The colliders come back as they were: one that was off stays off.
    EXPECT_FALSE(engine::Scenes::Find("Wall")->GetComponent<engine::BoxCollider>()->IsEnabled());
    // Chair comes before Desk although both the table and the room list Desk first, so the order
    // is the tool's own.
    EXPECT_EQ(TextOf("ObjNameText"), "捆绑物品： Chair(chair)    Desk(desk)    ");
    EXPECT_FALSE(IsShown("Dust"));
    Click("SaveBtn");
    // Skin 101 is shared by Desk at x 1 and Chair at x 3, hence (1 + 3) / 2 = 2.00. Lamp, out of
    // reach of the click area, is exported with zeros. The second number is written without
    // decimals.
    EXPECT_EQ(DesktopFile(), "皮肤号          选肤位置\n 101    2.00,0,2.00,5.50\n 102    0.00,0,0.00,0.00\n");

    // The first of two entries is shown, so a step to the left has to wrap round to the last one.
    Click("L_Btn");
    EXPECT_EQ(TextOf("ObjNameText") + TextOf("Input/Hint"), "Lamp(lamp)102");
    for (const char* way : {"OkBtn", "BackBtn"}) {
        Click("AlterBtn");
        // In the first round the target is at x 0, moves to 1.5 and is accepted with OkBtn. In the
        // second it starts from 1.5, moves to 9 and is dropped with BackBtn. The clipboard must
        // hold the accepted numbers both times.
        SetCamera2Target(Camera(), Camera().target->LocalPosition().x == 0 ? Vector4(1.5, 0, -3.25, 6) : Vector4(9));
        Frames();
        Click(way);
        Click("CopyBtn");
        EXPECT_EQ(engine::Device().shell->Clipboard(), "1.50,0,-3.25,6.00") << way;
    }
    EXPECT_EQ(ErrorOf([&] { Get<engine::InputField>("Input").onEndEdit("x"); }), ErrorKind::Format);
    Get<engine::InputField>("Input").onEndEdit("101");
    // The label shows the plain 5.5, while the export pads the same number to 5.50.
    EXPECT_EQ(TextOf("Wpos_Text") + TextOf("RoomNameText"), "5.5Study");
    // Leaving the input for the search button has searched already, and cleared the input.
    EXPECT_EQ(ErrorOf([&] { Click("SearchBtn"); }), std::nullopt);

    // A second computation, with a skin id fewer and the last entry shown, starts from nothing.
    Click("R_Btn");
    // Without Lamp a single entry is left. An index kept from the second entry would now point
    // past the end of the list.
    m_resources.Write("ConfMapObj.json",
                      R"([{"Id": "Desk", "FurnitureName": "desk", "SkinId": 101, "District": "Study"},
        {"Id": "Chair", "FurnitureName": "chair", "SkinId": 101, "District": "Study"}])");
    Get<GetSelectSkinPos>("").Init();
    Click("StartBtn");
    EXPECT_EQ(TextOf("ObjNameText"), "捆绑物品： Chair(chair)    Desk(desk)    ");
    Click("SaveBtn");
    EXPECT_EQ(DesktopFile(), "皮肤号          选肤位置\n 101    2.00,0,2.00,5.50\n");
}

TEST_F(SkinTools, ThePreviewShowsOneSuitAtATime) {
    // The room's text holds three numbers for the position and a fourth that is not part of it:
    // the camera target is expected at 1, 0, 2.
    m_resources.Write("MapRoom.json",
                      R"([{"Id": "Study", "CameraPosSize": "1,0,2,6"}, {"Id": "Attic", "CameraPosSize": ""}])");
    // Ghost has a row but no object in the scene. It must be reported in the log while Desk, which
    // shares its skin, still changes.
    m_resources.Write("MapObj.json",
                      R"([{"Id": "Desk", "SkinId": 1}, {"Id": "Ghost", "SkinId": 1}, {"Id": "Lamp", "SkinId": "2"}])");
    // The rows are out of order on purpose: suit 20 comes first, yet suit 10 has to be shown
    // first. Skin 9 belongs to no furniture and is only logged.
    m_resources.Write("MapSkin.json", R"([{"SkinId": 2, "Idx": 0, "RoomType": "Study", "SuitID": 20, "CamPosSize": ""},
        {"SkinId": 1, "Idx": 0, "RoomType": "Study", "SuitID": 10, "CamPosSize": "1,2,3,4"},
        {"SkinId": 1, "Idx": 1, "RoomType": "Study", "SuitID": 10, "CamPosSize": ""},
        {"SkinId": 9, "RoomType": "Study", "SuitID": 20, "CamPosSize": ""},
        {"SkinId": 5, "RoomType": "Attic", "SuitID": 30, "CamPosSize": ""}])");
    Open(Named("Tool",
               R"("UI_ShowSkinPackage": {}, "SkinSuitManager": {"SuitTestSwitch": true, "uI_ShowSkinPackage": ""})",
               Named("Room_Name", "", Label("Text")) + "," + Named("Skin_SuitID", "", Field("InputField")) + "," +
                   Named("LeftBtn", R"("Button": {})") + "," + Named("RightBtn", R"("Button": {})")));
    // Suit 10 has two rows for skin 1, and the one with Idx 1 decides what is seen. The camera
    // therefore goes to the room's position and not to the 1, 2, 3 of the Idx 0 row.
    EXPECT_TRUE(IsShown("Desk/Skins/Desk_1") && !IsShown("Desk/Skins/Desk_0") && !IsShown("Lamp"));
    EXPECT_EQ(Camera().target->LocalPosition(), Vector3(1, 0, 2));
    EXPECT_GE(m_log.Count("Ghost未换肤成功    皮肤Index:1"), 1);

    Click("RightBtn");
    EXPECT_TRUE(IsShown("Lamp/Skins/Lamp_0") && !IsShown("Desk"));
    EXPECT_GE(m_log.Count("SkinID:9"), 1);
    // From suit 20 the next step wraps round to 10, because the Attic's suit 30 cannot be reached.
    // The step to the left then goes from 10 back to 20.
    Click("RightBtn");
    EXPECT_EQ(TextOf("Skin_SuitID/InputField/Hint") + TextOf("Room_Name/Text"), "10Study");
    Click("LeftBtn");
    EXPECT_TRUE(IsShown("Lamp/Skins/Lamp_0") && !IsShown("Desk"));
    // The Attic is not in the scene, so its suit is not among those to choose.
    auto& input = Get<engine::InputField>("Skin_SuitID/InputField");
    // Text that is no number raises an error and stays in the input. A number with no suit to show
    // raises none and clears the input. In both cases the hint keeps naming suit 20, the one in
    // view.
    const struct {
        const char* suitId;
        std::optional<ErrorKind> error;
        const char* textAfter;
    } searches[] = {{"x", ErrorKind::Format, "x"}, {"30", std::nullopt, ""}};
    for (const auto& [suitId, error, textAfter] : searches) {
        input.SetText(suitId);
        EXPECT_EQ(ErrorOf([&] { input.onEndEdit(suitId); }), error) << suitId;
        EXPECT_EQ(TextOf("Skin_SuitID/InputField/Hint") + input.GetText(), std::string("20") + textAfter) << suitId;
    }
    input.onEndEdit("10");
    EXPECT_TRUE(IsShown("Desk/Skins/Desk_1") && input.GetText().empty());
    // The export covers the table and not just the scene, so suit 30 is written too. Suit 20 has
    // skins 2 and 9, and its line carries the 2 alone.
    Get<UI_ShowSkinPackage>("").SkinsData.Save();
    EXPECT_EQ(DesktopFile(), "Key          value\n 10    1\n 20    2\n 30    5\n");
}

TEST_F(SkinTools, ThePlaneToolMeasuresTheProjectedSquare) {
    // Paths in the component start at Plane, so "../Point" is its neighbour below Canvas. The test
    // turns that same object through a path starting at Canvas.
    Open(Named("Canvas", "",
               Named("bg", "", Label("Text")) + "," + Named("Point", "") + "," +
                   Named("Plane", R"("FunitureSkinRotateTool": {"line": "../Point", "point": "../Point"})")));
    // The percentages say how far a side must be stretched to make up for the turn, which is 1 /
    // cos of the angle: 60 degrees give 200 %, and 85 give 1,147.37 % with a thousands separator.
    // A turn about z changes no size and shows as R with the sign reversed.
    const std::pair<Vector3, const char*> cases[] = {{{0, 0, 0}, "w=100.00 %   h=100.00 %  H=0.00  R=0.00"},
                                                     {{0, 60, 0}, "w=200.00 %   h=100.00 %  H=0.00  R=0.00"},
                                                     {{0, 0, 30}, "w=100.00 %   h=100.00 %  H=0.00  R=-30.00"},
                                                     {{0, 85, 0}, "w=1,147.37 %   h=100.00 %  H=0.00  R=0.00"}};
    for (const auto& [angles, text] : cases) {
        Get<engine::Transform>("Point").SetEulerAngles(angles);
        // The key is held for a frame and released for another, so that each case starts with a
        // new press and measures the angles just set.
        engine::Input::PressKey("A");
        Frames();
        engine::Input::ReleaseKey("A");
        Frames();
        EXPECT_EQ(TextOf("bg/Text"), text);
    }
    EXPECT_EQ(Get<engine::Transform>("Plane").ChildCount(), 4);
}

// The JSON text of the value is what is read, so a lone number is a list of one, and a short list stays short.
TEST(SkinPackage, NumberListsAreTheNumbersBetweenCommas) {
    const struct {
        const char* json;
        std::optional<std::vector<float>> numbers;
    } cases[] = {{R"("1,0,2,6")", std::vector<float>{1, 0, 2, 6}},
                 {R"("")", std::nullopt},
                 {"5", std::vector<float>{5}},
                 {R"("1.5,-2")", std::vector<float>{1.5, -2}}};
    for (const auto& [json, numbers] : cases) EXPECT_EQ(SkinPackageData::Str2FloatArr(json), numbers) << json;
    // A gap between two commas is an error and is not skipped, since a list that closed up would
    // shift the numbers behind it.
    EXPECT_EQ(ErrorOf([] { SkinPackageData::Str2FloatArr(R"("1,,2")"); }), ErrorKind::Format);
}

}  // namespace
}  // namespace brannock::devtools
