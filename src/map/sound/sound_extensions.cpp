/*
 * Starts, stops and pauses sounds that callers name by a table key. The first play of a key builds
 * a record from its table row; the record then stays in one dictionary, and later plays start from
 * it without reading the tables. Each play writes the number that the sound component returns into
 * the record, and stopping or pausing passes that number back. Scripts work on the same
 * dictionary, so a record found there may be one that they made or changed.
 */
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
    SoundParameter(const std::string& key, bool isCutscene) : m_id(key) {
        if (isCutscene) {
            Read(tables::ConfSoundFX::Record(tables::ConfSoundFX::Get(key)), "Cutscene/");
        } else {
            Read(tables::ConfSounds::Record(tables::ConfSounds::Get(key)), "");
        }
    }

    template <class Row>
    void Read(const Ref<Row>& row, const std::string& folder) {
        // Without a row the defaults stay: `NULL` as the asset name, which `Play` tests for, and
        // an empty group.
        if (!row) return;
        // A cutscene row with the value `door.wav` gives
        // `Assets/Brannock/Res/Sounds/Cutscene/door.wav`.
        m_soundAssetName = kRootPath + folder + row->value;
        // Counts for records that scripts construct; `Play` puts its own group over it in those it
        // makes.
        m_soundGroupName = ToText(SoundGroupType::UISound);
        m_playSoundParams = {row->volume, row->isLoop};
    }

    std::string m_id, m_soundAssetName = kNoAsset, m_soundGroupName;
    int m_serialId = 0;
    framework::PlaySoundParams m_playSoundParams;
};

// Scripts make one of these to pause a sound.
struct FacadeInstance : Object {};

Dictionary<std::string, Ref<SoundParameter>> m_SoundsKey2SerialId;

void Play(const std::string& key, bool isCutscene, SoundGroupType groupIfNew) {
    Ref<SoundParameter> sound = m_SoundsKey2SerialId.ValueOr(key);
    if (!sound) {
        sound = MakeRef<SoundParameter>(key, isCutscene);
        sound->m_soundGroupName = ToText(groupIfNew);
    }
    // Returns before the record is stored, so a key without a row is looked up in the tables again
    // at its next play.
    if (sound->m_soundAssetName == kNoAsset) return;
    sound->m_serialId =
        Client::Sound->PlaySound(sound->m_soundAssetName, sound->m_soundGroupName, sound->m_playSoundParams);
    m_SoundsKey2SerialId.Set(key, sound);
}

}  // namespace

namespace TSSoundExtensions {

void PlayUISound(const std::string& key, bool isCutscene) { Play(key, isCutscene, SoundGroupType::UISound); }

void PlayMusicSound(const std::string& key, bool isCutscene) { Play(key, isCutscene, SoundGroupType::Music); }

void StopSound(const std::string& key) {
    // A key with no record is passed over. Stopping leaves the record in place, so the next play
    // reuses it.
    if (const Ref<SoundParameter> sound = m_SoundsKey2SerialId.ValueOr(key))
        Client::Sound->StopSound(sound->m_serialId);
}

void PauseSound(const std::string& key) {
    if (const Ref<SoundParameter> sound = m_SoundsKey2SerialId.ValueOr(key))
        Client::Sound->PauseSound(sound->m_serialId);
}

}  // namespace TSSoundExtensions

void DescribeSoundExtensions(TypeRegistry& types) {
    types.Enum<SoundGroupType>("SoundGroupType",
                               {{"UISound", SoundGroupType::UISound}, {"Music", SoundGroupType::Music}});
    types.Class<SoundParameter>("SoundParameter")
        .Constructor<std::string, bool>({"key", "isCutscene"})
        .Property("Id", &SoundParameter::m_id)
        .ReadOnly()
        .Property("SoundAssetName", &SoundParameter::m_soundAssetName)
        .ReadOnly()
        .Property("SerialId", &SoundParameter::m_serialId)
        .Property("SoundGroupName", &SoundParameter::m_soundGroupName)
        .Property("PlaySoundParams", &SoundParameter::m_playSoundParams);
    // `Add2SoundsDic` can put a script's own record under a key; `Play` then takes its asset,
    // group and parameters as they are.
    types.Class<FacadeInstance>("TSSoundExtensions")
        .Constructor<>()
        .Constant("rootPath", kRootPath)
        .StaticProperty("SoundsDic", [] { return Ref(&m_SoundsKey2SerialId); })
        .Static("PlayUISound", &TSSoundExtensions::PlayUISound, {"key", "isCutscene"}, {false})
        .Static("PlayMusicSound", &TSSoundExtensions::PlayMusicSound, {"key", "isCutscene"}, {false})
        .Static("StopSound", &TSSoundExtensions::StopSound, {"key"})
        .Method("PauseSound", [](FacadeInstance&, const std::string& key) { TSSoundExtensions::PauseSound(key); },
                {"key"})
        .Static("Add2SoundsDic",
                [](const std::string& key, SoundParameter& sound) { m_SoundsKey2SerialId.Set(key, &sound); },
                {"key", "sound"})
        .Static("Del2SoundsDic", [](const std::string& key) { m_SoundsKey2SerialId.Remove(key); }, {"key"});
}

}  // namespace brannock::map
