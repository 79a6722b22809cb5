#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "services/leaderboard/LeaderboardClient.h"

// Polls the client as a frame loop would, every few milliseconds, until `done` holds; false when
// `patience` ran out first.
bool PollUntil(services::leaderboard::LeaderboardClient& client, const std::function<bool()>& done,
               std::chrono::milliseconds patience = std::chrono::seconds(5));

// A board key in the accepted form; `variant` gives distinct boards.
std::string BoardKey(char variant = '0');
