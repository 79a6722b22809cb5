#include "game/leaderboard/MenuRanking.h"

#include <fmt/format.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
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
// The name on the row's upper line, the score on its lower one, so the longest name and the longest
// score never meet; the verified mark sits after the longest score and the watch button at the
// row's right end, both clear of the name.
constexpr float textLeft = 100.0f;
constexpr Vec2 nameSize{MenuRanking::nameWidth, 48.0f};
constexpr Vec2 scoreSize{MenuRanking::scoreWidth, 44.0f};
constexpr Vec2 markSize{46.0f, 46.0f};
constexpr Vec2 watchSize{170.0f, 72.0f};
constexpr float nameFont = 32.0f;
constexpr float scoreFont = 30.0f;

// One line, the text exactly as given.
void PlainLabel(engine::Text& label) {
    label.wordWrap = false;
    label.richText = false;
}

// Child 0 names the player, child 1 shows the score; the row's own picture takes the player's colour.
// An avatar, child 2, fills the round slot at the row's left end; the verified mark and the watch
// button show on verified rows only. Names and scores come from the network, so the labels show
// them as typed and never read them as markup.
SceneObject& MakeRow(UiBuilder& ui, SceneObject& parent, int rank, CanvasMenuManager& menu) {
    SceneObject& row = ui.Rect(fmt::format("Rank {}", rank), parent, {0.5f, 1.0f},
                               {0.0f, firstRowHeight - rowPitch * static_cast<float>(rank - 1)}, rowSize);
    ui.Picture(row, "sprites/ui_ranking_row.svg");
    SceneObject& name = ui.Rect("Name", row, {0.0f, 0.5f}, {textLeft + nameSize.x * 0.5f, 24.0f}, nameSize);
    PlainLabel(ui.Label(name, fmt::format("{}. -", rank), nameFont, engine::TextAnchor::MiddleLeft,
                        UiBuilder::navy));
    SceneObject& score =
        ui.Rect("Score", row, {0.0f, 0.5f}, {textLeft + scoreSize.x * 0.5f, -24.0f}, scoreSize);
    PlainLabel(ui.Label(score, "-", scoreFont, engine::TextAnchor::MiddleLeft, UiBuilder::navy));
    ui.Picture(ui.Rect("Avatar", row, {0.0f, 0.5f}, {51.0f, 0.0f}, {50.0f, 50.0f}), "sprites/icon_user.svg");
    SceneObject& mark = ui.Rect(std::string(CanvasMenuManager::rowVerifiedMark), row, {0.0f, 0.5f},
                                {textLeft + scoreSize.x + 12.0f + markSize.x * 0.5f, -24.0f}, markSize);
    ui.Picture(mark, "sprites/ui_verified_mark.svg");
    mark.SetActive(false);
    engine::Button& watch =
        ui.SpriteButton(std::string(CanvasMenuManager::rowWatchButton), row, {1.0f, 0.5f},
                        {-16.0f - watchSize.x * 0.5f, 0.0f}, watchSize, "TONTON",
                        UiBuilder::ButtonStyle("sprites/ui_button_teal.svg", UiBuilder::cream, 32.0f),
                        [&menu, rank] { menu.WatchRankedRun(rank - 1); });
    watch.gameObject().SetActive(false);
    return row;
}

// Under the rows, above the way back: what became of a run asked to be watched.
engine::Text& MakeNotice(UiBuilder& ui, SceneObject& panel) {
    SceneObject& notice = ui.Rect("Ranking Notice", panel, {0.5f, 1.0f}, {0.0f, -1172.0f}, {800.0f, 56.0f});
    engine::Text& text = ui.Label(notice, "", 32.0f, engine::TextAnchor::MiddleCenter, UiBuilder::coral);
    PlainLabel(text);
    return text;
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
        menu.UserRankParent.push_back(&MakeRow(ui, rows, rank, menu));
    }
    menu.textRankingNotice = &MakeNotice(ui, panel);
    menu.panelRanking = &rows;
    menu.colorUser = UiBuilder::saffron;
    menu.publicLeaderboardKey = publicLeaderboardKey;
    menu.imageLoadPanelRanking = &MakeLoadingPlaceholder(ui, panel);
    MenuButtons::Back(ui, panel, 120.0f, menu);
    return panel;
}
