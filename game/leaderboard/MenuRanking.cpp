#include "game/leaderboard/MenuRanking.h"

#include <fmt/format.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/UiBuilder.h"
#include "game/menu/CanvasMenuManager.h"
#include "game/menu/MenuButtons.h"

using engine::SceneObject;
using engine::Vec2;

namespace {

constexpr Vec2 rowSize{800.0f, 102.0f};
constexpr float rowPitch = 114.0f;
constexpr float firstRowHeight = -290.0f;
// Small enough that a generated twelve-character name stays clear of a long score ("Rp.20.00Jt"); only
// a name of the widest letters alone (W, M) would reach the longest ones.
constexpr float rowFont = 34.0f;

// One line, the text exactly as given.
void PlainLabel(engine::Text& label) {
    label.wordWrap = false;
    label.richText = false;
}

// Child 0 names the player, child 1 shows the score; the row's own picture takes the player's colour.
// An avatar, child 2, fills the round slot at the row's left end. Names and scores come from the
// network, so the labels show them as typed and never read them as markup.
SceneObject& MakeRow(UiBuilder& ui, SceneObject& parent, int rank) {
    SceneObject& row = ui.Rect(fmt::format("Rank {}", rank), parent, {0.5f, 1.0f},
                               {0.0f, firstRowHeight - rowPitch * static_cast<float>(rank - 1)}, rowSize);
    ui.Picture(row, "sprites/ui_ranking_row.svg");
    // Right of the round slot at the row's left end.
    SceneObject& name = ui.Rect("Name", row, {0.0f, 0.5f}, {330.0f, 0.0f}, {460.0f, rowSize.y});
    PlainLabel(
        ui.Label(name, fmt::format("{}. -", rank), rowFont, engine::TextAnchor::MiddleLeft, UiBuilder::navy));
    SceneObject& score = ui.Rect("Score", row, {1.0f, 0.5f}, {-155.0f, 0.0f}, {270.0f, rowSize.y});
    PlainLabel(ui.Label(score, "-", rowFont, engine::TextAnchor::MiddleRight, UiBuilder::navy));
    ui.Picture(ui.Rect("Avatar", row, {0.0f, 0.5f}, {51.0f, 0.0f}, {50.0f, 50.0f}), "sprites/icon_user.svg");
    return row;
}

SceneObject& MakeLoadingPlaceholder(UiBuilder& ui, SceneObject& panel) {
    SceneObject& placeholder =
        ui.Rect("Image Load Ranking", panel, {0.5f, 0.5f}, {0.0f, 60.0f}, {700.0f, 560.0f});
    ui.Picture(ui.Rect("Spinner", placeholder, {0.5f, 1.0f}, {0.0f, -100.0f}, {160.0f, 160.0f}),
               "sprites/ui_loading_spinner.svg");
    SceneObject& status = ui.Rect("Status", placeholder, {0.5f, 0.0f}, {0.0f, 160.0f}, {700.0f, 300.0f});
    ui.Label(status, "Sedang<br>Memuat...", 52.0f, engine::TextAnchor::MiddleCenter, UiBuilder::navy);
    placeholder.SetActive(false);
    return placeholder;
}

}  // namespace

SceneObject& MenuRanking::Make(UiBuilder& ui, SceneObject& layer, CanvasMenuManager& menu) {
    SceneObject& panel = ui.PanelFrame(panelName, layer, {900.0f, 1400.0f}, 60.0f, "PERINGKAT");
    SceneObject& rows = ui.Stretch("Panel Rank Rows", panel);
    for (int rank = 1; rank <= MenuRanking::rows; ++rank) {
        menu.UserRankParent.push_back(&MakeRow(ui, rows, rank));
    }
    menu.panelRanking = &rows;
    menu.colorUser = UiBuilder::saffron;
    menu.publicLeaderboardKey = publicLeaderboardKey;
    menu.imageLoadPanelRanking = &MakeLoadingPlaceholder(ui, panel);
    MenuButtons::Back(ui, panel, 120.0f, menu);
    return panel;
}
