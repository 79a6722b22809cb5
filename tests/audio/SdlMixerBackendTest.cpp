/*
 * Plays clips through the SDL_mixer backend and checks its sound counts against the mixer's own
 * channels. The fixture opens the device for each test and removes the backend afterwards.
 * PlayingVolumes asks SDL_mixer directly, across all sources, while SoundsPlaying is the backend's
 * answer for one source, so a disagreement between the two shows up. No frame loop runs here, so a
 * test that changes a volume calls LateUpdate itself.
 */
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "TestClips.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SdlMixerBackend.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Scene.h"

using engine::Audio;
using engine::AudioSource;

namespace {

// The real mixer on SDL's dummy driver: it mixes in real time without a sound card.
class SdlMixerBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL reads the driver name when audio is opened, so it has to be set before OpenDevice.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_TRUE(Audio::OpenDevice());
        // OpenDevice installs the backend behind the common interface; the cast proves that it is
        // the mixer and gives access to channelCount.
        mixer = dynamic_cast<engine::SdlMixerBackend*>(&Audio::Backend());
        ASSERT_NE(mixer, nullptr);
        // Long enough that nothing ends while a test looks.
        tone = clips.Tone("clipLongTone", 3.0);
        ASSERT_NE(tone, nullptr);
    }
    // Runs before the fixture's members are destroyed, so the scene and its sources still exist
    // when the backend is taken away.
    void TearDown() override { Audio::SetBackend(nullptr); }

    // The mixer volumes (0..128) of the channels playing right now.
    static std::vector<int> PlayingVolumes() {
        std::vector<int> volumes;
        // Passing -1 only asks: Mix_AllocateChannels returns the present count and Mix_Volume the
        // present volume, and neither changes anything.
        for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel) {
            if (Mix_Playing(channel)) {
                volumes.push_back(Mix_Volume(channel, -1));
            }
        }
        return volumes;
    }

    TestClips clips;
    const engine::AudioClip* tone = nullptr;
    engine::SdlMixerBackend* mixer = nullptr;
    engine::Scene scene;
    AudioSource& effects = scene.CreateObject("Effects").AddComponent<AudioSource>();
};

TEST_F(SdlMixerBackendTest, OneShotsOfOneSourceEachGetAChannel) {
    effects.PlayOneShot(tone);
    effects.PlayOneShot(tone);

    EXPECT_EQ(mixer->SoundsPlaying(effects.id()), 2);
    EXPECT_EQ(PlayingVolumes().size(), 2u);
}

TEST_F(SdlMixerBackendTest, PlayReplacesTheClipOnItsChannel) {
    effects.clip = tone;
    effects.Play();
    effects.PlayOneShot(tone);
    // The second Play takes over from the first one's clip, so two sounds remain and not three.
    effects.Play();

    EXPECT_EQ(mixer->SoundsPlaying(effects.id()), 2);
    EXPECT_EQ(PlayingVolumes().size(), 2u);
}

TEST_F(SdlMixerBackendTest, TheSourcesVolumeReachesItsChannels) {
    effects.volume = 0.5f;
    effects.clip = tone;
    effects.Play();
    effects.PlayOneShot(tone);
    // The mixer's full volume is 128, so 0.5 gives 64 and the 0.25 below gives 32, for the clip
    // and the one-shot alike.
    EXPECT_EQ(PlayingVolumes(), (std::vector<int>{64, 64}));

    effects.volume = 0.25f;
    // Stands in for the end of a frame, when a source passes its changed volume on to sounds
    // already playing.
    effects.LateUpdate();
    EXPECT_EQ(PlayingVolumes(), (std::vector<int>{32, 32}));
}

TEST_F(SdlMixerBackendTest, StopHaltsOnlyItsOwnSource) {
    AudioSource& music = scene.CreateObject("Music").AddComponent<AudioSource>();
    music.clip = tone;
    music.loop = true;
    music.Play();
    effects.PlayOneShot(tone);
    effects.PlayOneShot(tone);
    effects.Stop();

    EXPECT_EQ(mixer->SoundsPlaying(effects.id()), 0);
    EXPECT_TRUE(music.isPlaying());
    // The one channel left is the looping music's; both one-shots were halted.
    EXPECT_EQ(PlayingVolumes().size(), 1u);
}

TEST_F(SdlMixerBackendTest, ABurstOfSoundsGrowsTheChannelCount) {
    // Eight more than there are channels, so the burst cannot fit without new ones. The count may
    // grow past the need, hence the "at least" below.
    const int burst = mixer->channelCount() + 8;
    for (int shot = 0; shot < burst; ++shot) {
        effects.PlayOneShot(tone);
    }

    EXPECT_EQ(mixer->SoundsPlaying(effects.id()), burst);
    EXPECT_GE(mixer->channelCount(), burst);
}

TEST_F(SdlMixerBackendTest, StereoClipsPlayAsWellAsMonoOnes) {
    const engine::AudioClip* stereo = clips.Tone("clipStereo", 1.0, 2);
    effects.PlayOneShot(stereo);

    EXPECT_EQ(mixer->SoundsPlaying(effects.id()), 1);
}

// Runs without the fixture, because here opening the device is meant to fail and leave the null
// backend in place.
TEST(SdlMixerFallbackTest, WithoutADeviceTheGameStaysSilentAfterOneErrorLine) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    engine::LogCapture log;
    const bool opened = Audio::OpenDevice();
    // The working driver name is put back before the first check, so that a failed assertion
    // cannot leave the bad one to later tests.
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    EXPECT_FALSE(opened);
    EXPECT_NE(dynamic_cast<engine::NullAudioBackend*>(&Audio::Backend()), nullptr);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Lines()[0].isError);
    EXPECT_NE(log.Lines()[0].text.find("The sound device cannot be opened"), std::string::npos);
}

}  // namespace
