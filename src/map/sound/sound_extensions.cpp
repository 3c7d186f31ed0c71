#include "map/sound/sound_extensions.h"

#include "base/reflection/type_registry.h"
#include "core/game_client.h"
#include "framework/sound_component.h"
#include "tables/general.h"

namespace brannock::map {
namespace {

using Client = core::BrannockGameClient;

enum class SoundGroupType { UISound, Music };

constexpr char kRootPath[] = "Assets/Brannock/Res/Sounds/";
constexpr char kNoAsset[] = "NULL";

struct SoundParameter : Object {
    SoundParameter(const std::string& key, bool isCutscene) : id(key) {
        if (isCutscene) {
            Read(tables::ConfSoundFX::Record(tables::ConfSoundFX::Get(key)), "Cutscene/");
        } else {
            Read(tables::ConfSounds::Record(tables::ConfSounds::Get(key)), "");
        }
    }

    template <class Row>
    void Read(const Ref<Row>& row, const std::string& folder) {
        if (!row) return;
        assetName = kRootPath + folder + row->value;
        groupName = ToText(SoundGroupType::UISound);
        params = {row->volume, row->isLoop};
    }

    std::string id, assetName = kNoAsset, groupName;
    int serialId = 0;
    framework::PlaySoundParams params;
};

// Scripts make one of these to pause a sound.
struct FacadeInstance : Object {};

Dictionary<std::string, Ref<SoundParameter>> g_sounds;

void Play(const std::string& key, bool isCutscene, SoundGroupType groupIfNew) {
    Ref<SoundParameter> sound = g_sounds.ValueOr(key);
    if (!sound) {
        sound = MakeRef<SoundParameter>(key, isCutscene);
        sound->groupName = ToText(groupIfNew);
    }
    if (sound->assetName == kNoAsset) return;
    sound->serialId = Client::Sound->PlaySound(sound->assetName, sound->groupName, sound->params);
    g_sounds.Set(key, sound);
}

}  // namespace

namespace TSSoundExtensions {

void PlayUISound(const std::string& key, bool isCutscene) { Play(key, isCutscene, SoundGroupType::UISound); }

void PlayMusicSound(const std::string& key, bool isCutscene) { Play(key, isCutscene, SoundGroupType::Music); }

void StopSound(const std::string& key) {
    if (const Ref<SoundParameter> sound = g_sounds.ValueOr(key)) Client::Sound->StopSound(sound->serialId);
}

void PauseSound(const std::string& key) {
    if (const Ref<SoundParameter> sound = g_sounds.ValueOr(key)) Client::Sound->PauseSound(sound->serialId);
}

}  // namespace TSSoundExtensions

void DescribeSoundExtensions(TypeRegistry& types) {
    types.Enum<SoundGroupType>("SoundGroupType",
                               {{"UISound", SoundGroupType::UISound}, {"Music", SoundGroupType::Music}});
    types.Class<SoundParameter>("SoundParameter")
        .Constructor<std::string, bool>()
        .Property("Id", &SoundParameter::id)
        .ReadOnly()
        .Property("SoundAssetName", &SoundParameter::assetName)
        .ReadOnly()
        .Property("SerialId", &SoundParameter::serialId)
        .Property("SoundGroupName", &SoundParameter::groupName)
        .Property("PlaySoundParams", &SoundParameter::params);
    types.Class<FacadeInstance>("TSSoundExtensions")
        .Constructor<>()
        .Constant("rootPath", kRootPath)
        .StaticProperty("SoundsDic", [] { return Ref(&g_sounds); })
        .Static("PlayUISound", &TSSoundExtensions::PlayUISound, {false})
        .Static("PlayMusicSound", &TSSoundExtensions::PlayMusicSound, {false})
        .Static("StopSound", &TSSoundExtensions::StopSound)
        .Method("PauseSound", [](FacadeInstance&, const std::string& key) { TSSoundExtensions::PauseSound(key); })
        .Static("Add2SoundsDic", [](const std::string& key, SoundParameter& sound) { g_sounds.Set(key, &sound); })
        .Static("Del2SoundsDic", [](const std::string& key) { g_sounds.Remove(key); });
}

}  // namespace brannock::map
