#pragma once

#include <string>
#include <utility>
#include <vector>

#include "MenuFixture.h"
#include "RecordingLeaderboardClient.h"

namespace engine {
class Text;
}  // namespace engine

// The real menu scene with a scripted leaderboard installed as the game's client. Frames and Seconds
// poll the client after each frame, as the program does; the frames of Launch and the taps do not.
class LeaderboardMenuFixture : public MenuFixture {
public:
    // Eleven players besides "Budi" with 5000, more than the rows: one name differs from the
    // player's only in case, one score is under a thousand. Then the rows it fills, best first.
    static const std::vector<std::pair<std::string, int>>& CrowdedBoard();
    static const std::vector<std::string>& CrowdedBoardNames();
    static const std::vector<std::string>& CrowdedBoardScores();
    // The row of "Budi" on that board.
    static constexpr int crowdedBoardPlayerRow = 3;

protected:
    // Frames after Launch by which the score has been published: a second's worth, and one more
    // because the float clocks, adding 1/60 s a frame, fall a hair short of the second.
    static constexpr int publishFrames = 61;

    void SetUp() override;
    void TearDown() override;

    void Frames(int count);
    void Seconds(float seconds);

    // The board the menu publishes to, with the player's name and best score stored before it starts.
    static const std::string& BoardKey();
    static void StorePlayer(const std::string& name, int bestScore);

    // What the rows and the placeholder show now.
    std::vector<std::string> RowNames() const;
    std::vector<std::string> RowScores() const;
    // Indices of the rows whose picture carries the player's colour.
    std::vector<int> ColouredRows() const;
    const engine::Text& StatusLabel() const;
    bool RowsShown() const;
    bool PlaceholderShown() const;

    RecordingLeaderboardClient board;
};
