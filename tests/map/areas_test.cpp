/*
 * Checks how area operations read the loosely typed arguments given to init, and how AreaManager
 * holds an operation, runs it and lets it go. The manager is a single shared instance, so what one
 * test leaves in it the next one finds.
 */
#include "base/reflection/convert.h"
#include "map/camera/area_manager.h"
#include "map/camera/area_operations.h"
#include "support/checks.h"

namespace brannock::map {
namespace {

using progress::Triangle;
using Values = std::vector<Value>;

Value Array(Values items) { return Value::Array(std::move(items)); }

TEST(AreaOperations, TakeTheirArgumentsInOrderAndKeepTheirFieldsWhenTheCountDoesNotFit) {
    AOPStartTask start;
    start.init({Value::Int(7), Value::Int(30), Value::Bool(true)});
    EXPECT_EQ(std::tuple(start.taskID, start.cost, start.isPayTask), std::tuple(7, 30, true));
    EXPECT_EQ(ErrorOf([&] { start.init({Value::Int(8)}); }), ErrorKind::IndexOutOfRange);

    AOPMapSetSkin skins;
    // The list may come as one triangle, as one array of triangles or as several arguments. Each
    // init replaces the last: two entries remain at the end, not five.
    skins.init({ToValue(Triangle{1, 2, 3})});
    EXPECT_EQ(skins.list, (std::vector{Triangle{1, 2, 3}}));
    skins.init({Array({ToValue(Triangle{4, 5, 6}), ToValue(Triangle{7, 8, 9})})});
    EXPECT_EQ(skins.list, (std::vector{Triangle{4, 5, 6}, Triangle{7, 8, 9}}));
    skins.init({ToValue(Triangle{1, 1, 1}), ToValue(Triangle{2, 2, 2})});
    EXPECT_EQ(skins.list.size(), 2u);

    AOPOpenUI form;
    form.init({Value::Text("UIShop")});
    EXPECT_TRUE(form._ui == "UIShop" && form.objs.empty());
    form.init({Value::Text("UIBag"), Array({Value::Int(1), Value::Text("a")})});
    EXPECT_TRUE(form._ui == "UIBag" && form.objs.size() == 2);

    AOPPreview preview;
    const Value furniture = Value::Map({{Value::Int(3), Value::Int(2)}});
    const Value camera = Array({ToValue(Vector3(1, 2, 3)), Value::Real(5.5)});
    // A list of names that also holds a number is dropped whole: with the 4 beside it, Gate is not
    // kept either.
    preview.init({furniture, camera, Value::Bool(true), Array({Value::Text("Gate"), Value::Int(4)})});
    EXPECT_EQ(preview.paramCount, 4);
    EXPECT_EQ(preview.furnitureDic.ValueOr(3), 2);
    EXPECT_EQ(preview.camPos_Size, std::pair(Vector3(1, 2, 3), 5.5f));
    EXPECT_TRUE(preview.isRoom && preview.needHideMapObj.empty());
    preview.init({furniture, camera, Value::Bool(false), Array({Value::Text("Gate")})});
    EXPECT_EQ(preview.needHideMapObj, std::vector<std::string>{"Gate"});
}

// Were a failing operation still held, the next call would run it again. AOPFurniture serves as
// the failing case, since it throws NotImplemented; with nothing held, excuteAreaOP does nothing.
TEST(AreaOperations, AHeldOperationRunsOnceAndIsDroppedEvenWhenItFails) {
    AreaManager& areas = AreaManager::Instance();
    EXPECT_FALSE(areas.hasAreaOP() || areas.isSwitching());
    areas.excuteAreaOP();
    EXPECT_EQ(ErrorOf([] { AOPFurniture().init({}); }), ErrorKind::NotImplemented);
    areas.SetAreaOP(MakeRef<AOPFurniture>());
    EXPECT_TRUE(areas.hasAreaOP());
    EXPECT_EQ(ErrorOf([&] { areas.excuteAreaOP(); }), ErrorKind::NotImplemented);
    EXPECT_FALSE(areas.hasAreaOP());
}

}  // namespace
}  // namespace brannock::map
