#pragma once

namespace engine {
class SceneObject;
}  // namespace engine

class CanvasMenuManager;
class UiBuilder;

// The ranking panel: the rows of the leaderboard (best first, a name label and a score label each,
// a verified mark and a watch button "TONTON" on verified rows), a notice line under them, and the
// loading placeholder shown while the board is on its way, wired into the menu with the
// board's public id and the colour of the player's row.
class MenuRanking {
public:
    static constexpr const char* panelName = "Panel Ranking";
    static constexpr int rows = 8;
    // Room on a row for the name (its upper line) and for the score (its lower one), in canvas units.
    static constexpr float nameWidth = 496.0f;
    static constexpr float scoreWidth = 260.0f;
    // The game's board on the leaderboard service; a public id, not a secret.
    static constexpr const char* publicLeaderboardKey =
        "46185bed135520e6577ebf4faeee5eb34c2cafd2ba26e637cc631dd4b0d6d727";

    static engine::SceneObject& Make(UiBuilder& ui, engine::SceneObject& layer, CanvasMenuManager& menu);
};
