/*
 * Offers the scripts, through one facade, a few tweens, a photo loader and the paths of icon and
 * photo assets. The path helpers derive a folder from numbers inside the asset's name or from the
 * skin, room and area tables, and give an empty string for an empty name. A skin icon's path is
 * built in steps: the icon gives its room, the room gives the root folder of its house, and the
 * parts that were found are joined. The photo loader builds its path the same way from the photo
 * table, then fills the graphic when the load calls back.
 */
#include "map/cutscene/story_screens.h"

#include "base/number.h"
#include "base/reflection/type_registry.h"
#include "core/game_client.h"
#include "core/utils/scene_object_util.h"
#include "engine/animation/skeleton.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "framework/resource_component.h"
#include "map/view/map_view_root.h"
#include "tables/characters.h"
#include "tables/house.h"
#include "ui/widgets/ui_extensions.h"

namespace brannock::map {
namespace TSCutsceneeExtensions {
namespace {

using engine::Tween;

// Ends with a slash, so the helpers append relative paths directly.
constexpr const char* rootPath = "Assets/Brannock/Res/";

// Parts count from 0: in "a_b_12" part 2 is 12. A missing part and one that is not a number both
// give no value.
std::optional<int> NumberIn(const std::string& name, size_t part) {
    const std::vector<std::string> parts = Split(name, '_');
    return part < parts.size() ? TryParse<int>(parts[part]) : std::nullopt;
}

// Starts from the height the rect has at the time of the call, and changes only y.
Ref<Tween> DOAnchorPosY(engine::RectTransform& rect, float endY, float duration, const Action& callback) {
    const auto move = [moved = Ref(&rect)](float y) { core::SceneObjectUtil::SetAnchoredPosY(*moved, y); };
    return engine::TweenValue(rect.AnchoredPosition().y, endY, duration, move).SetTarget(rect).OnComplete(callback);
}

// `ease` is the numeric value of an engine::Ease, as scripts pass it. Only the alpha changes,
// starting from the image's present one.
Ref<Tween> DOFade(engine::Image& image, float endAlpha, float duration, int ease, const Action& callback) {
    const auto fade = [faded = Ref(&image)](float alpha) { core::SceneObjectUtil::SetColorAlpha(*faded, alpha); };
    return engine::TweenValue(image.GetColor().a, endAlpha, duration, fade)
        .SetTarget(image)
        .SetEase(static_cast<engine::Ease>(ease))
        .OnComplete(callback);
}

// `iconName` is a path below rootPath without its extension, whereas getTaskIconByName returns a
// complete path.
void SetTaskTipImage(const Ref<engine::Image>& image, const std::string& iconName) {
    ui::TSUIExtensions::SetSprite(image, rootPath + iconName + ".png");
}

std::string getTaskIconByName(const std::string& name) {
    constexpr int kLastBaseSet = 10;
    if (name.empty()) return "";
    // An empty optional compares less than any number, so a name without a third number falls
    // through to the Base folder. "task_icon_11" goes to Addition, "task_icon_10" and "task_icon"
    // to Base.
    if (NumberIn(name, 2) > kLastBaseSet)
        return "Assets/Brannock/Res/OrchelMap/Texture/TaskIcons/Addition/" + name + ".png";
    // The std::string is needed because two character pointers cannot be added.
    return rootPath + std::string("OrchelMap/Texture/TaskIcons/Base/") + name + ".png";
}

std::string getRoomNameOfSkinIcon(const std::string& icon) {
    for (const auto& skin : tables::ConfMapSkin::GetAll()) {
        // The first skin with this icon decides. Any room type containing "Decorate" is reported
        // as GardenLeft.
        if (skin->Icon == icon) return skin->RoomType.find("Decorate") != icon.npos ? "GardenLeft" : skin->RoomType;
    }
    return "";
}

// Only the main house has a folder of its own.
std::string getRootNameOfRoom(const std::string& roomId) {
    const tables::ConfMapRoom::Record room = tables::ConfMapRoom::Get(roomId);
    // Area 0 is read only for a known room; an unknown one ends in an empty name.
    const tables::ConfArea::Record house = room ? tables::ConfArea::Get(0) : nullptr;
    return house && Contains(house->RoomIdList, room->num) ? house->MapRootName : "";
}

std::string getSkinIconByName(const std::string& icon) {
    if (icon.empty()) return "";
    // Adds the slash only to a folder that has a name, so a missing part leaves no double slash.
    // Room "Kitchen" under root "House" gives "House/Kitchen/", a room outside the main house
    // "Kitchen/", and an icon without a skin nothing.
    const auto folder = [](const std::string& name) { return name.empty() ? "" : name + "/"; };
    const std::string room = getRoomNameOfSkinIcon(icon);
    return fmt::format("{}OrchelMap/Texture/SkinIcons/{}{}{}.png", rootPath,
                       folder(room.empty() ? "" : getRootNameOfRoom(room)), folder(room), icon);
}

}  // namespace

std::string getPhotoSpinePathByName(const std::string& name) {
    constexpr int64_t kFirstPhoto = 10001, kPhotosInFolder = 5;
    const std::optional<int> number = NumberIn(name, 3);
    if (!number) return "";
    // Five photos share a folder: 10001 to 10005 give 1, and 10006 gives 2. Division rounds
    // towards zero, so 10000 also gives 1 and 9996 gives 0. The 64-bit type keeps the subtraction
    // from overflowing for very low numbers.
    const int64_t folder = (*number - kFirstPhoto) / kPhotosInFolder + 1;
    // Three digits after the sign, as the scripts' photo paths have them: a folder below 1 is "Photo-001".
    return fmt::format("Assets/Brannock/Res/Spine/PhotoSpines/Photo{}{:03}/{}.asset", folder < 0 ? "-" : "",
                       folder < 0 ? 0 - static_cast<uint64_t>(folder) : static_cast<uint64_t>(folder), name);
}

void SetSkeletonGraphic(engine::SkeletonGraphic& graphic, int photoId, const Action& callback) {
    // Takes any arguments, so it serves both as the loader's failure callback and as a plain call
    // from onLoaded.
    const auto onFailed = [=](auto&&...) { Log::Error("photoID:{} not find asset!!!", photoId); };
    const auto onLoaded = [=, shown = Ref(&graphic)](auto&, const Ref<engine::EngineObject>& data, float, auto&) {
        // A load that reports success without data counts as a failure.
        if (!data) return onFailed();
        shown->SetData(data.As<engine::SkeletonData>());
        shown->SetNativeSize();
        shown->Initialize(true);
        callback ? callback() : Log::Error("null");
    };
    // The photo must have a row in ConfPhoto, since the record is dereferenced before the load
    // begins; onFailed covers only the load.
    core::BrannockGameClient::Resource->LoadAsset(getPhotoSpinePathByName(tables::ConfPhoto::Get(photoId)->Photo),
                                                  &TypeOf<engine::SkeletonData>(), {onLoaded, onFailed});
}

}  // namespace TSCutsceneeExtensions

void DescribeStoryScreens(TypeRegistry& types) {
    namespace Screens = TSCutsceneeExtensions;
    // These names are what scripts call. The trailing nullptr makes the callback optional.
    types.Facade("TSCutsceneeExtensions")
        .Constant("rootPath", Screens::rootPath)
        .Static("SetPlayerName", &MapViewRoot::SetNamePlayer, {"name"})
        .Static("DOAnchorPosY", &Screens::DOAnchorPosY, {"rect", "endY", "duration", "callback"}, {nullptr})
        .Static("DOFade", &Screens::DOFade, {"image", "endAlpha", "duration", "ease", "callback"}, {nullptr})
        .Static("SetSkeletonGraphic", &Screens::SetSkeletonGraphic, {"graphic", "photoId", "callback"}, {nullptr})
        .Static("SetTaskTipImage", &Screens::SetTaskTipImage, {"image", "iconName"})
        .Static("getPhotoSpinePathByName", &Screens::getPhotoSpinePathByName, {"name"})
        .Static("getTaskIconByName", &Screens::getTaskIconByName, {"name"})
        .Static("getSkinIconByName", &Screens::getSkinIconByName, {"icon"})
        .Static("getRoomNameOfSkinIcon", &Screens::getRoomNameOfSkinIcon, {"icon"})
        .Static("getRootNameOfRoom", &Screens::getRootNameOfRoom, {"room"});
}

}  // namespace brannock::map
