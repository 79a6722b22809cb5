#pragma once

namespace engine {

// What the operating system has said about the app's window: whether it has the player's focus, and
// whether it is out of sight (minimised or hidden on a desktop, sent to the background on a phone).
// The platform reports each event as it pumps it; headless runs and tests report scripted ones the
// same way. Losing the focus or going out of sight mutes all sound at once, before another frame
// runs; the sound comes back when the window has the focus and is in sight again, unless the game
// holds its own silence (Audio::MuteReason::gameInterrupted).
class AppFocus {
public:
    enum class Event {
        focusLost,
        focusGained,
        windowMinimised,
        windowRestored,
        windowHidden,
        windowShown,
        // From the moment the app is about to go to the background until it is back in front.
        enteringBackground,
        enteredForeground,
    };

    static void Report(Event event);

    static bool HasFocus() { return !focusLost; }
    // Minimised, hidden or in the background: nothing is worth drawing or simulating.
    static bool IsOutOfSight() { return minimised || hidden || inBackground; }
    // How many times the app has lost the player since the start: each lost focus and each going out
    // of sight counts. A component compares it with the count it saw last, so a loss and a regain
    // between two of its frames are not missed.
    static int Interruptions() { return interruptions; }

    // Focused, in sight, no interruption counted, sound not held silent by the window (a fresh test).
    static void Reset();

private:
    static void UpdateMute();

    // Each of the ways the app can be away from the player, true while it is.
    static inline bool focusLost = false;
    static inline bool minimised = false;
    static inline bool hidden = false;
    static inline bool inBackground = false;
    static inline int interruptions = 0;
};

}  // namespace engine
