/*
 * Keeps the process's one audio backend and its mute reasons, held as bits. The reasons outlive a
 * backend swap: SetBackend tells the newcomer whether sound is muted now.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SdlMixerBackend.h"

namespace engine {
namespace {

std::unique_ptr<AudioBackend>& Current() {
    static std::unique_ptr<AudioBackend> backend = std::make_unique<NullAudioBackend>();
    return backend;
}

unsigned muteReasons = 0;

}  // namespace

AudioBackend& Audio::Backend() {
    return *Current();
}

void Audio::SetBackend(std::unique_ptr<AudioBackend> backend) {
    Current() = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
    Current()->SetMasterMute(IsMuted());
}

bool Audio::OpenDevice() {
    // The old backend goes first, so a device it holds is free before it is opened again.
    Current().reset();
    std::unique_ptr<SdlMixerBackend> device = SdlMixerBackend::Open();
    const bool opened = device != nullptr;
    // A failed Open leaves device null, which SetBackend replaces with a silent backend, so
    // Backend() has an object to return again.
    SetBackend(std::move(device));
    return opened;
}

NullAudioBackend& Audio::UseNullBackend() {
    auto recorder = std::make_unique<NullAudioBackend>();
    // Taken before the move, which empties recorder but leaves the object in place; the reference
    // lasts until the backend is next replaced.
    NullAudioBackend& installed = *recorder;
    SetBackend(std::move(recorder));
    return installed;
}

void Audio::SetMuted(MuteReason reason, bool muted) {
    const bool wasMuted = IsMuted();
    const unsigned bit = static_cast<unsigned>(reason);
    // With bits 1 and 2 set, clearing 1 leaves 2, so sound stays muted and the backend is not
    // called.
    muteReasons = muted ? muteReasons | bit : muteReasons & ~bit;
    if (IsMuted() != wasMuted) {
        Backend().SetMasterMute(IsMuted());
    }
}

bool Audio::IsMuted() {
    return muteReasons != 0;
}

void Audio::ClearMutes() {
    muteReasons = 0;
    Backend().SetMasterMute(false);
}

}  // namespace engine
