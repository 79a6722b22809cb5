/*
 * Drives the client until a condition holds, and builds board keys of fixed length.
 */
#include "TestSupport.h"

#include <thread>

bool PollUntil(services::leaderboard::LeaderboardClient& client, const std::function<bool()>& done,
               std::chrono::milliseconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    // A condition that already holds succeeds without a single poll.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        client.Poll();
    }
    return true;
}

std::string BoardKey(char variant) {
    // 63 letters plus the variant make 64 characters.
    return std::string(63, 'a') + variant;
}
