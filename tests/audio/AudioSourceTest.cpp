/*
 * Plays clips through an AudioSource on a null backend, which records every play instead of
 * sounding it, and checks those records. Plays holds the history for one source, including sounds
 * that have ended, while SoundsPlaying and isPlaying tell what still sounds. Time moves only when
 * RunFrames steps the frame loop, so clip lengths are tested exactly and without waiting. Stepping
 * a frame also carries volume and mute changes to sounds already started.
 */
#include <gtest/gtest.h>

#include "TestClips.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

using engine::Audio;
using engine::AudioSource;
using engine::NullAudioBackend;

namespace {

// At this step the 0.2 s shot lasts 12 frames and the 2 s music 120.
constexpr float frameSeconds = 1.0f / 60.0f;

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        shot = clips.Tone("clipShot", 0.2);
        music = clips.Tone("clipMusic", 2.0, 2);
        otherMusic = clips.Tone("clipOtherMusic", 2.0, 2);
        // Stops the test here when a clip is missing, since playing a null clip does nothing and
        // later failures would mislead.
        ASSERT_TRUE(shot && music && otherMusic);
    }

    std::vector<NullAudioBackend::PlayRecord> Plays() const { return recorder.PlaysOn(effects.id()); }
    void RunFrames(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            loop.Step(scene, frameSeconds);
        }
    }

    TestClips clips;
    const engine::AudioClip* shot = nullptr;
    const engine::AudioClip* music = nullptr;
    const engine::AudioClip* otherMusic = nullptr;
    // Members are built in the order declared, so the null backend is in place before the scene
    // and its source exist. The clips come first and are therefore destroyed last, after the
    // source that points to them.
    NullAudioBackend& recorder = Audio::UseNullBackend();
    engine::Scene scene;
    engine::FrameLoop loop;
    engine::SceneObject& object = scene.CreateObject("Effects");
    AudioSource& effects = object.AddComponent<AudioSource>();
};

TEST_F(AudioSourceTest, OneShotsOverlapWithoutCuttingEachOtherOrTheClip) {
    effects.clip = music;
    effects.Play();
    effects.PlayOneShot(shot);
    // Three frames are 0.05 s, so the first shot is still sounding when the second starts.
    RunFrames(3);
    effects.PlayOneShot(shot);

    const auto plays = Plays();
    ASSERT_EQ(plays.size(), 3u);
    EXPECT_EQ(recorder.CountPlays(effects.id(), "clipShot"), 2);
    for (const auto& play : plays) {
        EXPECT_FALSE(play.stopped);
    }
    EXPECT_TRUE(plays[1].oneShot && plays[2].oneShot);
    EXPECT_EQ(recorder.SoundsPlaying(effects.id()), 3);
    EXPECT_EQ(effects.clip, music) << "a one-shot leaves the source's clip alone";
}

TEST_F(AudioSourceTest, PlayRestartsWithTheNewClipAndKeepsOneShotsGoing) {
    effects.clip = music;
    effects.Play();
    effects.PlayOneShot(shot);
    effects.clip = otherMusic;
    // Only the sound started by the earlier Play is stopped; two remain, the one-shot and the new
    // clip.
    effects.Play();

    const auto plays = Plays();
    ASSERT_EQ(plays.size(), 3u);
    EXPECT_TRUE(plays[0].stopped) << "the old clip is replaced";
    EXPECT_FALSE(plays[1].stopped) << "the one-shot goes on";
    EXPECT_EQ(plays[2].clip, otherMusic);
    EXPECT_EQ(recorder.SoundsPlaying(effects.id()), 2);
}

TEST_F(AudioSourceTest, StopSilencesTheClipAndEveryOneShot) {
    effects.clip = music;
    effects.Play();
    effects.PlayOneShot(shot);
    effects.Stop();

    EXPECT_FALSE(effects.isPlaying());
    EXPECT_EQ(recorder.SoundsPlaying(effects.id()), 0);
}

TEST_F(AudioSourceTest, SoundsStartAtTheVolumeOfTheMomentAndFollowLaterChanges) {
    effects.volume = 0.5f;
    effects.PlayOneShot(shot);
    // Set after the play, so it must not alter the recorded start volume; the frame below carries
    // it to the sound.
    effects.volume = 0.2f;
    RunFrames(1);
    ASSERT_EQ(Plays().size(), 1u);
    EXPECT_FLOAT_EQ(Plays()[0].startVolume, 0.5f);
    EXPECT_FLOAT_EQ(Plays()[0].volume, 0.2f) << "by the end of the frame the change reaches it";

    effects.PlayOneShot(shot);
    ASSERT_EQ(Plays().size(), 2u);
    EXPECT_FLOAT_EQ(Plays()[1].startVolume, 0.2f);
}

// No frame runs between the change and the one-shot, so the play itself has to pass the new volume
// on to the music already sounding.
TEST_F(AudioSourceTest, AChangeMadeJustBeforeAPlayReachesTheOlderSoundsToo) {
    effects.clip = music;
    effects.Play();
    effects.volume = 0.3f;
    effects.PlayOneShot(shot);

    const auto plays = Plays();
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_FLOAT_EQ(plays[0].volume, 0.3f);
    EXPECT_FLOAT_EQ(plays[1].startVolume, 0.3f);
}

TEST_F(AudioSourceTest, AppliedVolumeIsClampedAndZeroWhileMuted) {
    struct Case {
        float volume;
        bool mute;
        float applied;
    };
    // The volume is limited to 0..1 when applied, so 1.6 plays at 1 and -0.4 at 0; mute gives 0
    // whatever the volume.
    const Case cases[] = {
        {0.75f, false, 0.75f}, {1.6f, false, 1.0f}, {-0.4f, false, 0.0f}, {0.75f, true, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "volume " << c.volume << " mute " << c.mute);
        // Forgets the play of the previous case, so that index 0 is this one's.
        recorder.Clear();
        effects.volume = c.volume;
        effects.mute = c.mute;
        effects.PlayOneShot(shot);
        ASSERT_EQ(Plays().size(), 1u);
        EXPECT_FLOAT_EQ(Plays()[0].startVolume, c.applied);
    }
}

TEST_F(AudioSourceTest, MutingKeepsTheSoundGoingAndUnmutingBringsItBack) {
    effects.volume = 0.6f;
    effects.clip = music;
    effects.Play();
    effects.mute = true;
    RunFrames(1);
    EXPECT_FLOAT_EQ(Plays()[0].volume, 0.0f);
    EXPECT_TRUE(effects.isPlaying());

    effects.mute = false;
    RunFrames(1);
    EXPECT_FLOAT_EQ(Plays()[0].volume, 0.6f);
}

TEST_F(AudioSourceTest, OnlyALoopingClipOutlastsItsLength) {
    for (bool loop : {false, true}) {
        SCOPED_TRACE(testing::Message() << "loop " << loop);
        effects.clip = shot;
        effects.loop = loop;
        effects.Play();
        // The record of the first pass is still there in the second, so the latest play is the one
        // to look at.
        ASSERT_EQ(Plays().back().loop, loop);
        EXPECT_TRUE(effects.isPlaying());

        RunFrames(18);
        EXPECT_EQ(effects.isPlaying(), loop) << "0.3 s after a 0.2 s clip started";
        effects.Stop();
    }
}

TEST_F(AudioSourceTest, AOneShotEndsAfterItsLength) {
    effects.PlayOneShot(shot);
    // Nine frames are 0.15 s, inside the clip's 0.2 s; nine more make 0.3 s, past its end.
    RunFrames(9);
    EXPECT_TRUE(effects.isPlaying());
    RunFrames(9);
    EXPECT_FALSE(effects.isPlaying());
}

TEST_F(AudioSourceTest, DeactivatingTheObjectStopsItsSounds) {
    effects.clip = music;
    effects.loop = true;
    effects.Play();
    effects.PlayOneShot(shot);
    // Both the looping clip and the one-shot must end, as the loop would otherwise never finish by
    // itself.
    object.SetActive(false);

    EXPECT_EQ(recorder.SoundsPlaying(effects.id()), 0);
}

TEST_F(AudioSourceTest, DestroyingTheSceneStopsItsSounds) {
    auto doomed = std::make_unique<engine::Scene>();
    AudioSource& source = doomed->CreateObject("Music").AddComponent<AudioSource>();
    // The id is copied now because the source is gone after the reset, while the recorder can
    // still be asked about it.
    const engine::AudioSourceId id = source.id();
    source.clip = music;
    source.loop = true;
    source.Play();
    doomed.reset();

    EXPECT_EQ(recorder.SoundsPlaying(id), 0);
}

// Both ways of playing are refused without a record in the backend, and each refusal logs a line
// naming the object and the clip.
TEST_F(AudioSourceTest, AnInactiveSourcePlaysNothingAndSaysSo) {
    engine::LogCapture log;
    object.SetActive(false);
    effects.PlayOneShot(shot);
    effects.clip = music;
    effects.Play();

    EXPECT_TRUE(Plays().empty());
    EXPECT_TRUE(log.Contains("The audio source on 'Effects' is inactive, so 'clipShot' does not play."));
    EXPECT_TRUE(log.Contains("The audio source on 'Effects' is inactive, so 'clipMusic' does not play."));
}

// A missing clip is allowed in both calls: nothing is recorded and the source does not count as
// playing.
TEST_F(AudioSourceTest, WithoutAClipNothingPlays) {
    effects.Play();
    effects.PlayOneShot(nullptr);

    EXPECT_TRUE(Plays().empty());
    EXPECT_FALSE(effects.isPlaying());
}

// Both sources share one backend, and the id passed with each play keeps their sounds apart.
TEST_F(AudioSourceTest, SourcesAreToldApart) {
    AudioSource& interfaceClicks = scene.CreateObject("Interface").AddComponent<AudioSource>();
    interfaceClicks.PlayOneShot(shot);

    EXPECT_NE(interfaceClicks.id(), effects.id());
    EXPECT_EQ(recorder.CountPlays(interfaceClicks.id(), "clipShot"), 1);
    EXPECT_EQ(recorder.CountPlays(effects.id(), "clipShot"), 0);
    EXPECT_FALSE(effects.isPlaying());
}

}  // namespace
