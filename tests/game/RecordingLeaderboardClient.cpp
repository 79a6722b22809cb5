/*
 * Notes each upload and can swap the result of a fetch, leaving the rest to the scripted client.
 */
#include "RecordingLeaderboardClient.h"

#include <utility>

#include "engine/core/Time.h"

using namespace services::leaderboard;

void RecordingLeaderboardClient::UploadEntry(const std::string& boardKey, const std::string& name, int score,
                                             UploadCallback done) {
    uploads.push_back({engine::Time::timeSinceLevelLoad, name, score});
    ScriptedLeaderboardClient::UploadEntry(boardKey, name, score, std::move(done));
}

void RecordingLeaderboardClient::FetchEntries(const std::string& boardKey, int limit, FetchCallback done) {
    if (!forgedBoard) {
        ScriptedLeaderboardClient::FetchEntries(boardKey, limit, std::move(done));
        return;
    }
    // The stored fetch still runs, so its timing and failures are kept. The forged entries are
    // read when the answer arrives, so this client must still exist and forgedBoard must still be
    // set then.
    ScriptedLeaderboardClient::FetchEntries(
        boardKey, limit, [this, done = std::move(done)](const FetchResult& stored) {
            done(stored.Ok() ? FetchResult::Success(*forgedBoard) : stored);
        });
}
