/*
 * Turns the names of map roots, rooms, actors and cut-scenes into asset paths under OrchelMapPath,
 * without looking whether the asset exists. Most of these are plain joins of the header's
 * constants. getCutscenePathNew does more: it finds the task that names the cut-scene, picks a
 * folder from the name's prefix or else from the task's chapter, and adds the chosen hero where
 * the scene differs by hero. The last function offers the paths to scripts.
 */
#include "map/house/map_const.h"

#include "base/log.h"
#include "base/number.h"
#include "base/reflection/type_registry.h"
#include "progress/player/user_info.h"
#include "tables/tasks.h"

namespace brannock::map::MapConst {
namespace {

// The HeroJoinType of a task whose cut-scenes have a file for each hero.
constexpr int kDiffersByHero = 1;

// Walks the table and takes the first task that names the cut-scene as its start or its end. Null
// is an ordinary answer: the caller then goes by the prefix, with chapter 0.
tables::ConfTask::Record TaskOfCutscene(std::string_view name) {
    for (const auto& task : tables::ConfTask::GetAll()) {
        if (task->StartBuild == name || task->EndBuild == name) return task;
    }
    return nullptr;
}

// "F_task12345" lies in "F/f1/234".
std::string NumberedFolder(std::string_view name) {
    constexpr size_t kStart = 6, kDigits = 5;
    // Without this, a short name such as "F_task123" would be read as number 123 and give a wrong
    // folder instead of an error. Characters after the five digits are ignored.
    if (name.size() < kStart + kDigits) Throw(ErrorKind::Format);
    const int number = Parse<int>(name.substr(kStart, kDigits));
    // The last digit is dropped, so F_task12340 to F_task12349 share a folder. Zeros in front are
    // lost as well: F_task10057 lies in "F/f1/5".
    return fmt::format("F/f{}/{}", number / 10000, number % 10000 / 10);
}

std::string CutsceneFolder(std::string_view name, int chapter) {
    if (name.starts_with("F_")) return NumberedFolder(name);
    if (name.starts_with("D_")) return "D";
    if (name.starts_with("R_")) return "R";
    if (name.starts_with("T_h_")) return "T_h";
    if (name.starts_with("O_")) return "OtherTask";
    // Chapters count from 0 and folders from 1, so a cut-scene without a task, taken as chapter 0,
    // lies in "day1". The wider type keeps the sum from overflowing at the largest int.
    return fmt::format("day{}", int64_t{chapter} + 1);
}

bool DiffersByHero(std::string_view name, const tables::ConfTask::Record& task) {
    // Settled first, so that a task with HeroJoinType 1 cannot split these two kinds by hero. The
    // prefixes below split even without a task.
    if (name.starts_with("F_") || name.starts_with("D_")) return false;
    return name.starts_with("O_") || name.starts_with("T_h") || (task && task->HeroJoinType == kDiffersByHero);
}

}  // namespace

std::string getMapRootPath(std::string_view root) {
    // The root's name is used twice, as folder and as file: "MapRoot" gives
    // "MapRoots/MapRoot/MapRoot".
    return fmt::format("{0}{1}{2}/{2}", OrchelMapPath, MapRootPath, root);
}

std::string getMapPath(std::string_view root) { return fmt::format("{}{}{}/", OrchelMapPath, MapObjectPath, root); }

std::string getActorDirectoryPath(std::string_view model) {
    // "cat_01" lies in "cats/cat_01". Without an underscore, find gives npos and substr takes the
    // whole name, so "cat" lies in "cats/cat".
    const std::string_view family = model.substr(0, model.find('_'));
    return fmt::format("{}{}{}s/{}", OrchelMapPath, MapActorPath, family, model);
}

std::string getActorPath(std::string_view model) { return fmt::format("{}/{}", getActorDirectoryPath(model), model); }

std::string getCutscenePath(std::string_view name) {
    std::string_view sub;
    if (name.starts_with("T_h"))
        sub = "10001";
    else if (name.starts_with("C_"))
        sub = "C";
    return fmt::format("{}{}{}/{}", OrchelMapPath, MapCutscenePath, sub, name);
}

std::string getPayTaskChapter(std::string_view) { return {}; }

std::string getCutscenePathNew(std::string_view name) {
    const tables::ConfTask::Record task = TaskOfCutscene(name);
    // The hero is both a folder and a suffix: "O_tea" with hero "h2" becomes "h2/O_tea_h2", and
    // the whole path ends in "Cutscenes/OtherTask/h2/O_tea_h2.prefab".
    const std::string file = DiffersByHero(name, task)
                                 ? fmt::format("{1}/{0}_{1}", name, progress::Player().SelectingHeroId())
                                 : std::string(name);
    const std::string path =
        fmt::format("{}{}/{}", MapCutscenePath, CutsceneFolder(name, task ? task->Chapter : 0), file);
    Log::Info(" cutscene path :{}", path);
    return fmt::format("{}{}.prefab", OrchelMapPath, path);
}

void DescribeMapConst(TypeRegistry& types) {
    using Path = std::string (*)(std::string_view);
    types.Facade("MapConst")
        .StaticProperty("OrchelMapPath", [] { return std::string(OrchelMapPath); })
        .StaticProperty("MapRootPath", [] { return std::string(MapRootPath); })
        .StaticProperty("MapDefaultRoot", [] { return std::string(MapDefaultRoot); })
        .StaticProperty("MapActorPath", [] { return std::string(MapActorPath); })
        .StaticProperty("MapObjectPath", [] { return std::string(MapObjectPath); })
        .StaticProperty("MapCutscenePath", [] { return std::string(MapCutscenePath); })
        .Static("getMapRootPath", [](const std::string& root) { return Path(getMapRootPath)(root); }, {"root"})
        .Static("getMapPath", [](const std::string& root) { return Path(getMapPath)(root); }, {"root"})
        .Static("getActorPath", [](const std::string& model) { return Path(getActorPath)(model); }, {"model"})
        .Static("getActorDirectoryPath", [](const std::string& model) { return Path(getActorDirectoryPath)(model); },
                {"model"})
        .Static("getCutscenePath", [](const std::string& name) { return Path(getCutscenePath)(name); }, {"name"})
        .Static("getPayTaskChapter", [](const std::string& name) { return Path(getPayTaskChapter)(name); }, {"name"})
        .Static("getCutscenePathNew", [](const std::string& name) { return Path(getCutscenePathNew)(name); }, {"name"});
}

}  // namespace brannock::map::MapConst
