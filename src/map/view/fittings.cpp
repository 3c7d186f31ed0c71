#include "map/view/fittings.h"

#include "base/reflection/type_registry.h"
#include "core/events/event_controller.h"
#include "core/events/event_key.h"
#include "data/storage/storage_component.h"
#include "engine/frame.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "map/view/map_view_root.h"

namespace brannock::map {
namespace {

namespace MapEvents = core::GameEvents::MapEvents;
using engine::WorldText;

constexpr float kNameFadeSeconds = 0.5f;

// `nameText`, found at each use rather than kept in a static, which every plate would share: the last plate to start
// would then be written by all.
WorldText& NameText(const DoorPlateCtrl& plate) {
    return *plate.GetTransform().Find("Name")->GetComponent<WorldText>();
}

}  // namespace

void DoorPlateCtrl::SetTextSize(const std::string& name) {
    constexpr int kLongestShortName = 5, kLongestName = 10;
    // 1 and 0.6 of a world unit, which the world text draws at 100 pixels.
    constexpr int kLargeFont = 100, kSmallFont = 60;
    const int length = Utf16Length(name);
    if (length > kLongestName) return;
    WorldText& text = NameText(*this);
    engine::TextStyle style = text.Style();
    style.fontSize = length <= kLongestShortName ? kLargeFont : kSmallFont;
    text.SetStyle(style);
}

void DoorPlateCtrl::Init() { NameText(*this).SetText(data::Saved<data::StorageUserInfo>().NickName().value_or("")); }

void DoorPlateCtrl::SetDoorPlateName(const std::string& name) {
    data::Saved<data::StorageUserInfo>().NickName.Set(name);
    SetTextSize(name);
    WorldText& text = NameText(*this);
    text.SetText(name);
    text.SetColor(text.GetColor().WithAlpha(0));
    TweenProperty(text, &WorldText::GetColor, &WorldText::SetColor, text.GetColor().WithAlpha(1), kNameFadeSeconds);
}

MapCleaner::MapCleaner(MapViewRoot& mapRoot) : m_mapRoot(mapRoot) {
    MapEvents::OnDeactiveRoomSkinEvent.Add({this, &MapCleaner::CountSkin});
    MapEvents::TryGC.Add({this, &MapCleaner::CleanupMap});
}

void MapCleaner::DestroyMapCleaner() {
    MapEvents::OnDeactiveRoomSkinEvent.Remove({this, &MapCleaner::CountSkin});
    MapEvents::TryGC.Remove({this, &MapCleaner::CleanupMap});
    m_mapRoot = nullptr;
}

// Deactivated skins are let go by the resource manager; this only keeps the count of them.
void MapCleaner::CleanupMap() {
    if (m_count < CLEAN_THRESHOLD) return;
    m_lastCleanTime = engine::Time::Now() - m_mapRoot->GetSceneObject().GetScene()->LoadTime();
    m_count = 0;
}

void DescribeFittings(TypeRegistry& types) {
    types.NativeClass<DoorPlateCtrl, engine::Behaviour>("DoorPlateCtrl");
    types.Facade("TSMapExtensions")
        .Static("ShowMapRoot", [] { core::EventDispatcher::TriggerEvent(core::EventKey::OnShowMapRoot, true); })
        .Static("HideMapRoot", [] { core::EventDispatcher::TriggerEvent(core::EventKey::OnShowMapRoot, false); });
}

}  // namespace brannock::map
