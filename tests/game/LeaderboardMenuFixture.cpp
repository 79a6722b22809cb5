#include "LeaderboardMenuFixture.h"

#include "engine/core/SceneObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/managers/CanvasMenuManager.h"
#include "game/managers/SaveDataString.h"
#include "game/scenes/MenuRanking.h"
#include "game/util/LeaderboardConnection.h"

void LeaderboardMenuFixture::SetUp() {
    MenuFixture::SetUp();
    LeaderboardConnection::SetCurrent(&board);
}

void LeaderboardMenuFixture::TearDown() {
    MenuFixture::TearDown();
    LeaderboardConnection::SetCurrent(nullptr);
}

void LeaderboardMenuFixture::Frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        MenuFixture::Frames(1);
        board.Poll();
    }
}

void LeaderboardMenuFixture::Seconds(float seconds) {
    Frames(static_cast<int>(seconds / frameSeconds + 0.5f));
}

const std::string& LeaderboardMenuFixture::BoardKey() {
    static const std::string key = MenuRanking::publicLeaderboardKey;
    return key;
}

void LeaderboardMenuFixture::StorePlayer(const std::string& name, int bestScore) {
    engine::PlayerPrefs::SetString(SaveDataString::saveUserId, name);
    engine::PlayerPrefs::SetInt(SaveDataString::saveMoneyScore, bestScore);
}

std::vector<std::string> LeaderboardMenuFixture::RowNames() const {
    std::vector<std::string> names;
    for (const engine::Text* label : Menu().listTextUserId) {
        names.push_back(label->text);
    }
    return names;
}

std::vector<std::string> LeaderboardMenuFixture::RowScores() const {
    std::vector<std::string> scores;
    for (const engine::Text* label : Menu().listTextScore) {
        scores.push_back(label->text);
    }
    return scores;
}

std::vector<int> LeaderboardMenuFixture::ColouredRows() const {
    std::vector<int> coloured;
    const std::vector<engine::SceneObject*>& rows = Menu().UserRankParent;
    for (size_t row = 0; row < rows.size(); ++row) {
        if (rows[row]->GetComponent<engine::Image>()->color == Menu().colorUser) {
            coloured.push_back(static_cast<int>(row));
        }
    }
    return coloured;
}

const engine::Text& LeaderboardMenuFixture::StatusLabel() const {
    return *Menu().imageLoadPanelRanking->GetComponentInChildren<engine::Text>(true);
}

bool LeaderboardMenuFixture::RowsShown() const {
    return Menu().panelRanking->activeSelf();
}

bool LeaderboardMenuFixture::PlaceholderShown() const {
    return Menu().imageLoadPanelRanking->activeSelf();
}
