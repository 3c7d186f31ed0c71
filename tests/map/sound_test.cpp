/*
 * Checks that clip lengths are read from the bytes of WAV, Ogg and MP3 data, and that sounds
 * played by key from script keep their group, volume and playing state. The second test writes its
 * clips and tables before booting the client, then makes script calls and compares the engine's
 * live sources after them.
 */
#include "engine/audio/audio.h"
#include "support/client_test.h"
#include "support/tables.h"

namespace brannock {
namespace {

using engine::AudioClip;
using engine::AudioSource;
using namespace std::string_literals;

// Half a second at 8000 bytes a second.
const std::string kWav = "RIFF\0\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x40\x1F\0\0\1\0\x08\0"s +
                         "data\xA0\x0F\0\0"s + std::string(4000, '\x80');

TEST(AudioClip, TakesItsLengthFromTheFile) {
    // The s suffix keeps the embedded zero bytes; a plain literal would end at the first one.
    const std::string ogg = "OggS..\1vorbis\0\0\0\0\1\x40\x1F\0\0OggS\0\4\x80\x3E\0\0\0\0\0\0"s;
    const std::string mp3Frame = "\xFF\xFB\x94\0"s + std::string(380, '\0');
    EXPECT_FLOAT_EQ(AudioClip::Decode(kWav)->length, 0.5f);
    EXPECT_FLOAT_EQ(AudioClip::Decode(ogg)->length, 2);
    // One frame is 4 + 380 = 384 bytes, and two of them must add up to 0.048 s.
    EXPECT_FLOAT_EQ(AudioClip::Decode(mp3Frame + mp3Frame)->length, 0.048f);
    for (const std::string& damaged : {""s, "OggS"s, "ID3"s, kWav.substr(0, 30)})
        EXPECT_EQ(ErrorOf([&] { AudioClip::Decode(damaged); }), ErrorKind::Format);
}

TEST_F(ClientTest, SoundsPlayByKeyInTheGroupOfTheirFirstPlay) {
    m_resources.Write("Assets/Brannock/Res/Sounds/click.wav", kWav);
    m_resources.Write("Assets/Brannock/Res/Sounds/Cutscene/theme.wav", kWav);
    WriteSampleTables(m_resources.Root(), R"({"ConfSounds": [{"id": "click", "value": "click.wav", "volume": 0.5}],
        "ConfSoundFX": [{"id": "theme", "value": "theme.wav", "volume": 1, "isLoop": true}]})");
    Boot();
    // Runs two frames before looking, so a check also moves the clock on.
    const auto heard = [&] {
        Frames(2);
        std::vector<std::string> lines;
        for (const auto& source : AudioSource::Live()) {
            if (source->IsPlaying()) lines.push_back(fmt::format("{} {}", source->Name(), source->AudibleVolume()));
        }
        return fmt::format("{}", fmt::join(lines, ", "));
    };
    Eval(R"(globalThis.sounds = native.TSSoundExtensions;
            sounds.PlayUISound('click', false); sounds.StopSound('click'); sounds.PlayUISound('nothing', false);)");
    EXPECT_EQ(heard(), "");
    // click was first played as a UI sound and theme as music, so asking for the other group moves
    // neither.
    Eval("sounds.PlayMusicSound('click', false); sounds.PlayMusicSound('theme', true); sounds.PlayUISound('theme')");
    EXPECT_EQ(heard(), "UISound 0.5, Music 1");
    Eval("client.Sound.GetSoundGroup('Music').Mute = true");
    // One second outlasts the half-second click, while theme loops and plays on at volume 0.
    Seconds(1);
    EXPECT_EQ(heard(), "Music 0");
    Eval("new sounds().PauseSound('theme')");
    EXPECT_EQ(heard(), "");
    // The unknown key 'nothing' has left no entry.
    EXPECT_EQ(Eval("sounds.SoundsDic.Count"), "2");
}

}  // namespace
}  // namespace brannock
