#include "engine/audio/Audio.h"

#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SdlMixerBackend.h"

namespace engine {
namespace {

std::unique_ptr<AudioBackend>& Current() {
    static std::unique_ptr<AudioBackend> backend = std::make_unique<NullAudioBackend>();
    return backend;
}

}  // namespace

AudioBackend& Audio::Backend() {
    return *Current();
}

void Audio::SetBackend(std::unique_ptr<AudioBackend> backend) {
    Current() = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
}

bool Audio::OpenDevice() {
    // The old backend goes first, so a device it holds is free before it is opened again.
    Current().reset();
    std::unique_ptr<SdlMixerBackend> device = SdlMixerBackend::Open();
    const bool opened = device != nullptr;
    SetBackend(std::move(device));
    return opened;
}

NullAudioBackend& Audio::UseNullBackend() {
    auto recorder = std::make_unique<NullAudioBackend>();
    NullAudioBackend& installed = *recorder;
    SetBackend(std::move(recorder));
    return installed;
}

}  // namespace engine
