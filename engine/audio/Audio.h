#pragma once

#include <memory>

namespace engine {

class AudioBackend;
class NullAudioBackend;

// The process-wide choice of where audio sources play: the silent NullAudioBackend until the
// application opens the sound device, so tests and headless runs never need one.
class Audio {
public:
    static AudioBackend& Backend();
    // Replaces the backend (every sound of the old one stops); nullptr puts a fresh silent one in.
    static void SetBackend(std::unique_ptr<AudioBackend> backend);
    // Plays through the sound device from now on. Without a device to open it stays silent after
    // one error line; answers whether the device opened.
    static bool OpenDevice();
    // Installs a fresh silent recorder and answers it, for tests that assert what was played.
    static NullAudioBackend& UseNullBackend();

    // Why all sound is held silent. Each reason is set and cleared on its own; sound comes back once
    // no reason is left, and a backend installed meanwhile starts silent too.
    enum class MuteReason : unsigned {
        // The window has lost the player's attention or is out of sight.
        windowAway = 1u << 0,
        // The game stopped play for an interruption and holds the silence until the player resumes.
        gameInterrupted = 1u << 1,
    };
    static void SetMuted(MuteReason reason, bool muted);
    // Any reason holds.
    static bool IsMuted();
    // No reason left (a fresh test).
    static void ClearMutes();
};

}  // namespace engine
