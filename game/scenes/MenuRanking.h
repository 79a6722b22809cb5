#pragma once

namespace engine {
class SceneObject;
}  // namespace engine

class CanvasMenuManager;
class UiBuilder;

// The ranking panel: the rows of the leaderboard (best first, a name label and a score label each)
// and the loading placeholder shown while the board is on its way, wired into the menu.
class MenuRanking {
public:
    static constexpr const char* panelName = "Panel Ranking";
    static constexpr int rows = 8;

    static engine::SceneObject& Make(UiBuilder& ui, engine::SceneObject& layer, CanvasMenuManager& menu);
};
