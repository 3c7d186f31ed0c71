#include "engine/audio/audio.h"

#include "base/log.h"
#include "base/number.h"
#include "base/reflection/type_registry.h"
#include "engine/frame.h"

namespace brannock::engine {
namespace {

std::vector<Ref<AudioSource>> g_live;
int g_lastPlayId = 0;

// Bytes beyond the end read as 0.
uint64_t LittleEndian(std::string_view file, size_t at, size_t count) {
    uint64_t value = 0;
    for (size_t i = 0; i < count && at + i < file.size(); ++i) value |= uint64_t{uint8_t(file[at + i])} << 8 * i;
    return value;
}

// The lengths come from the headers, since a decoder would need the sound device. Each is 0 for a damaged file.
double WavSeconds(std::string_view file) {
    uint64_t bytesPerSecond = 0;
    for (size_t at = 12; at + 8 <= file.size();) {
        const size_t size = std::min(LittleEndian(file, at + 4, 4), file.size() - at - 8);
        if (file.substr(at, 4) == "fmt ") bytesPerSecond = LittleEndian(file, at + 16, 4);
        if (file.substr(at, 4) == "data" && bytesPerSecond) return double(size) / double(bytesPerSecond);
        at += 8 + size + size % 2;
    }
    return 0;
}

double OggSeconds(std::string_view file) {
    const size_t header = file.find("\1vorbis");
    const uint64_t rate = header == file.npos ? 0 : LittleEndian(file, header + 12, 4);
    return rate ? double(LittleEndian(file, file.rfind("OggS") + 6, 8)) / double(rate) : 0;
}

double Mp3Seconds(std::string_view file) {
    static constexpr int kKilobits[2][16] = {{0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
                                             {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320}};
    static constexpr int kRates[4][4] = {{11025, 12000, 8000}, {}, {22050, 24000, 16000}, {44100, 48000, 32000}};
    const auto byte = [&](size_t at) { return static_cast<int>(LittleEndian(file, at, 1)); };

    size_t at = file.starts_with("ID3") ? 10 + (byte(6) << 21 | byte(7) << 14 | byte(8) << 7 | byte(9)) : 0;
    double seconds = 0;
    while (at + 4 <= file.size()) {
        const int version = byte(at + 1) >> 3 & 3, flags = byte(at + 2);
        const int kilobits = kKilobits[version == 3][flags >> 4], rate = kRates[version][flags >> 2 & 3];
        if (byte(at) != 0xFF || (byte(at + 1) & 0xE6) != 0xE2 || !kilobits || !rate) {
            ++at;
            continue;
        }
        const int samples = version == 3 ? 1152 : 576;
        seconds += double(samples) / rate;
        at += samples * 125 * kilobits / rate + (flags >> 1 & 1);
    }
    return seconds;
}

Ref<EngineObject> LoadClip(const std::string& path, const Type&) { return AudioClip::Decode(Assets::Read(path)); }

}  // namespace

Ref<AudioClip> AudioClip::Decode(std::string file) {
    const auto measure = file.starts_with("RIFF") ? WavSeconds : file.starts_with("OggS") ? OggSeconds : Mp3Seconds;
    const Ref<AudioClip> clip = MakeRef<AudioClip>();
    clip->length = static_cast<float>(measure(file));
    if (clip->length == 0) throw Error(ErrorKind::Format, "The file holds no WAV, Ogg Vorbis or MP3 sound.");
    clip->encoded = std::move(file);
    return clip;
}

const std::vector<Ref<AudioSource>>& AudioSource::Live() { return g_live; }

void AudioSource::Play(float fromTime) {
    Stop();
    if (!clip || !IsActiveAndEnabled()) return;
    m_time = fromTime;
    m_playId = ++g_lastPlayId;
    m_isPaused = false;
    g_live.push_back(this);
}

void AudioSource::Stop() {
    m_time = 0;
    if (std::exchange(m_playId, 0)) RemoveFirst(g_live, this);
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::Animate() {
    if (!IsPlaying()) return;
    m_time += engine::Time::UnscaledDelta();
    if (clip && loop) m_time = Repeat(m_time, clip->length);
    if (clip && (loop || m_time < clip->length)) return;
    Stop();
    RaiseGuarded(ended);
}

void DescribeAudio(TypeRegistry& types) {
    for (const char* extension : {".wav", ".ogg", ".mp3"}) Assets::SetLoader(extension, LoadClip);
    types.Class<AudioClip, Asset>("AudioClip").Property("length", &AudioClip::length).Stored();
    types.Class<AudioSource, Behaviour>("AudioSource")
        .Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("loop", &AudioSource::loop)
        .Field("mute", &AudioSource::mute)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Property("IsPlaying", &AudioSource::IsPlaying)
        .Method("Play", &AudioSource::Play, {"fromTime"}, {0.f})
        .Method("Stop", &AudioSource::Stop);
}

}  // namespace brannock::engine
