/*
 * Keeps one record per started sound and derives from the records and the clock whether each is
 * still sounding. Nothing has to tick: a sound ends simply because time has passed its clip's
 * length. Records of ended and stopped sounds stay in the list until Clear, and they point at
 * their clips, which must outlive them.
 */
#include "engine/audio/NullAudioBackend.h"

#include <algorithm>
#include <iterator>

#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"

namespace engine {

void NullAudioBackend::Play(AudioSourceId source, const AudioClip& clip, bool loop, float volume) {
    for (PlayRecord& record : plays) {
        // One-shots are skipped, so a new main sound leaves them running.
        if (record.source == source && !record.oneShot) {
            record.stopped = true;
        }
    }
    plays.push_back({source, &clip, loop, false, volume, volume, Time::realtimeSinceStartup, false});
}

void NullAudioBackend::PlayOneShot(AudioSourceId source, const AudioClip& clip, float volume) {
    plays.push_back({source, &clip, false, true, volume, volume, Time::realtimeSinceStartup, false});
}

void NullAudioBackend::Stop(AudioSourceId source) {
    for (PlayRecord& record : plays) {
        if (record.source == source) {
            record.stopped = true;
        }
    }
}

void NullAudioBackend::SetVolume(AudioSourceId source, float volume) {
    for (PlayRecord& record : plays) {
        // Ended or stopped records are left alone, so their volume stays the last one they sounded
        // at.
        if (record.source == source && IsSounding(record)) {
            record.volume = volume;
        }
    }
}

int NullAudioBackend::SoundsPlaying(AudioSourceId source) const {
    return static_cast<int>(std::count_if(plays.begin(), plays.end(), [&](const PlayRecord& record) {
        return record.source == source && IsSounding(record);
    }));
}

std::vector<NullAudioBackend::PlayRecord> NullAudioBackend::PlaysOn(AudioSourceId source) const {
    std::vector<PlayRecord> found;
    std::copy_if(plays.begin(), plays.end(), std::back_inserter(found),
                 [&](const PlayRecord& record) { return record.source == source; });
    return found;
}

int NullAudioBackend::CountPlays(AudioSourceId source, std::string_view clipName) const {
    return static_cast<int>(std::count_if(plays.begin(), plays.end(), [&](const PlayRecord& record) {
        // Stopped and ended sounds count too, as do one-shots and main sounds alike.
        return record.source == source && record.clip->name() == clipName;
    }));
}

bool NullAudioBackend::IsSounding(const PlayRecord& record) const {
    if (record.stopped) {
        return false;
    }
    // A 1.5 second clip started at 10 sounds until just before 11.5; a looping one sounds until it
    // is marked stopped.
    return record.loop || Time::realtimeSinceStartup < record.startTime + record.clip->lengthSeconds();
}

}  // namespace engine
