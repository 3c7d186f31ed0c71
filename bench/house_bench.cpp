// Loading and refreshing a large house against a small one, and what a load allocates for each slot.
#include "allocations.h"
#include "client.h"
#include "core/game_client.h"
#include "data/config/config_data_component.h"
#include "data/config/config_manager.h"
#include "data/config/sqlite_database.h"
#include "map/camera/area_manager.h"
#include "map/house/map_const.h"
#include "map/view/map_view_root.h"
#include "map/view/room.h"
#include "ratio.h"
#include "tables/house.h"
#include "tools/tables/database_builder.h"

namespace brannock {
namespace {

constexpr int kRooms = 40, kFewRooms = 4, kSlots = 100;

// A path inside the overlay, so the house's templates vanish with it at shutdown.
Path MapFile(const std::string& name) { return bench::Overlay() / map::MapConst::OrchelMapPath / name; }

// Writes the room's template and those of its skins, and adds the rows of its objects.
void WriteRoom(const std::string& room, std::vector<std::string>& objectRows) {
    std::vector<std::string> names, slots;
    for (int slot = 0; slot < kSlots; ++slot) {
        // Slot 7 of Hall3 becomes "Hall3x7". The same id goes into the object's row, its view in
        // the room's template and the file name of its skin, and these must agree for the
        // furniture to be found.
        const std::string id = fmt::format("{}x{}", room, slot);
        objectRows.push_back(fmt::format(R"({{"id": "{}", "District": "{}"}})", id, room));
        names.push_back('"' + id + '"');
        slots.push_back(fmt::format(R"({{"name": "{0}", "components": {{"MapViewObject": {{"ObjId": "{0}"}}}}}})", id));
        WriteFile(MapFile(fmt::format("NewMapRooms/MapRootPrefabs/{}/-1/{}_-1.prefab", room, id)),
                  R"({"components": {"SpriteRenderer": {}}})");
    }
    WriteFile(
        MapFile(fmt::format("MapRooms/Manor/{0}/{0}.prefab", room)),
        fmt::format(R"({{"components": {{"MapViewRoom": {{"RoomId": "{}", "objects": [{}]}}}}, "children": [{}]}})",
                    room, Join(names, ","), Join(slots, ",")));
}

// An area's id is the number of its rooms.
Path WriteManor() {
    // The list of room numbers grows through the loop and is never cleared, so area 4 holds rooms
    // 1 to 4 and area 40 all of them. One database thus serves both sizes of house, with 40 × 100
    // = 4,000 object rows.
    std::vector<std::string> areas, rooms, numbers, objects;
    for (int number = 1; number <= kRooms; ++number) {
        WriteRoom(fmt::format("Hall{}", number), objects);
        rooms.push_back(fmt::format(R"({{"id": "Hall{0}", "num": {0}, "IsOpen": true, "IsNewAnimal": true}})", number));
        numbers.push_back(std::to_string(number));
        areas.push_back(fmt::format(R"({{"id": {}, "RoomIdList": [{}]}})", number, Join(numbers, ",")));
    }
    const Path file = bench::Overlay() / "manor.db";
    tools::DatabaseBuilder()
        .Add(fmt::format(R"({{"ConfArea": [{}], "ConfMapRoom": [{}], "ConfMapObj": [{}]}})", Join(areas, ","),
                         Join(rooms, ","), Join(objects, ",")))
        .Write(file);
    return file;
}

// Needed after each change of the data provider: once for the manor's database, and once more when
// the client's own configuration is back.
void ReloadHouseTables() {
    tables::ConfArea::reload();
    tables::ConfMapRoom::reload();
    tables::ConfMapObj::reload();
    map::AreaManager::Instance().init();
}

// The work that is measured: loads the rooms of the current area, runs two frames, then sets the
// skins. The caller must destroy the root's scene object.
Ref<map::MapViewRoot> Furnish() {
    const auto root = engine::SceneObject::Create("Manor")->AddComponent<map::MapViewRoot>();
    root->MapId = "Manor";
    root->LoadAllRoom();
    bench::Frames(2);
    root->ResetSkins();
    return root;
}

void LoadAndRefreshRooms(benchmark::State& state) {
    bench::BootClient();
    // Static, since the library may call this function several times for each argument, and
    // writing thousands of templates once is enough.
    static const Path file = WriteManor();
    const auto database = MakeRef<data::SQLiteDatabase>(std::make_unique<data::EditorSQLiteLoader>(file.parent_path()));
    database->Open(file.filename().string());
    data::ConfigManager::Instance().RegisterDataProviderDB(database);
    ReloadHouseTables();
    // The argument is both the area's id and its number of rooms.
    map::AreaManager::Instance().currentAreaID = static_cast<int>(state.range(0));

    // The first load reads the files, which later ones find in memory.
    const Ref<map::MapViewRoot> first = Furnish();
    // Room 4 exists in both houses, so one check serves either argument. Without it, a house that
    // failed to furnish would look fast and small.
    if (!first->GetMapViewRoomByNum(kFewRooms)->objects.back()->SkinObject()) state.SkipWithError("No furniture.");
    engine::DestroyImmediate(first->GetSceneObject());
    size_t allocations = 0;
    ptrdiff_t kept = 0;
    for (auto _ : state) {
        const size_t before = bench::Allocations();
        // Read after the first house is gone, so that its blocks do not count as held.
        const ptrdiff_t held = bench::LiveBytes();
        const Ref<map::MapViewRoot> root = Furnish();
        allocations += bench::Allocations() - before;
        // Taken while the house still stands: this is what a living house holds, not what is left
        // after its destruction.
        kept += bench::LiveBytes() - held;
        state.PauseTiming();
        engine::DestroyImmediate(root->GetSceneObject());
        state.ResumeTiming();
    }
    // For 40 rooms an iteration counts 4,000 slots, so the limit of 486 bytes allows a house
    // 1,944,000 bytes.
    const auto slots = static_cast<double>(state.iterations()) * static_cast<double>(state.range(0) * kSlots);
    state.counters["allocations"] = static_cast<double>(allocations) / slots;
    state.counters["bytes kept"] = static_cast<double>(kept) / slots;

    // The client is shared, so its own configuration and area are put back for the benchmarks that
    // follow.
    core::BrannockGameClient::ConfComponent->InitializeConfigDataComponent();
    ReloadHouseTables();
    map::AreaManager::Instance().currentAreaID = 0;
}
BENCHMARK(LoadAndRefreshRooms)->Arg(kFewRooms)->Arg(kRooms)->Unit(benchmark::kMillisecond);
// Ten times the slots may take twelve times as long, which leaves a fifth for costs that grow
// faster than the house.
const bench::Ratio kLinear("40 rooms of 100 slots against 4", "LoadAndRefreshRooms/40", "LoadAndRefreshRooms/4", 12);
const bench::Limit kKept("heap bytes kept per slot of 40 rooms of 100 slots", "LoadAndRefreshRooms/40", "bytes kept",
                         486);

}  // namespace
}  // namespace brannock
