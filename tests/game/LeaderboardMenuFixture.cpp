/*
 * Installs a scripted leaderboard behind the real menu scene and reads back what the ranking panel
 * shows. SetUp lets the base fixture prepare the engine first and then makes the board the current
 * client, while Frames polls it after every menu frame. StorePlayer writes to the saved data that
 * the base SetUp opens, so it belongs after SetUp and before Launch. The readers go through Menu()
 * and therefore need a launched menu.
 */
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

// The scenes go first, while the client is still installed. The pointer is then cleared because
// board is a member and dies with this fixture.
void LeaderboardMenuFixture::TearDown() {
    MenuFixture::TearDown();
    LeaderboardConnection::SetCurrent(nullptr);
}

// Hides the base method, which is not virtual. Base helpers such as Tap, PressBack and
// RunUntilScene still call MenuFixture::Frames and leave the board unpolled, so answers wait until
// this version runs.
void LeaderboardMenuFixture::Frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        MenuFixture::Frames(1);
        board.Poll();
    }
}

void LeaderboardMenuFixture::Seconds(float seconds) {
    // Repeated from the base so that it reaches the polling Frames above. Adding 0.5 rounds to the
    // nearest frame, so 1 s gives 60 frames even if the division lands slightly under.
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

const std::vector<std::pair<std::string, int>>& LeaderboardMenuFixture::CrowdedBoard() {
    // Unsorted on purpose of ranking: with "Budi" at 5000 added, the order is Eko, Dewi, Adi,
    // Budi, budi, Citra, Fajar, Gita, and the last four (100, 50, 10, 0) fall past the eight
    // expected rows.
    static const std::vector<std::pair<std::string, int>> entries{
        {"Adi", 9000}, {"budi", 4000}, {"Citra", 999}, {"Dewi", 20000}, {"Eko", 1500000}, {"Fajar", 700},
        {"Gita", 300}, {"Hadi", 100},  {"Indah", 50},  {"Joko", 10},    {"Kiki", 0}};
    return entries;
}

const std::vector<std::string>& LeaderboardMenuFixture::CrowdedBoardNames() {
    static const std::vector<std::string> names{"1. Eko",  "2. Dewi",  "3. Adi",   "4. Budi",
                                                "5. budi", "6. Citra", "7. Fajar", "8. Gita"};
    return names;
}

const std::vector<std::string>& LeaderboardMenuFixture::CrowdedBoardScores() {
    // 1500000 reads 1.50Jt and 20000 reads 20.00Rb. Under a thousand there is no unit, but the
    // space after the number stays and is part of the expected text.
    static const std::vector<std::string> scores{"Rp.1.50Jt", "Rp.20.00Rb", "Rp.9.00Rb",  "Rp.5.00Rb",
                                                 "Rp.4.00Rb", "Rp.999.00 ", "Rp.700.00 ", "Rp.300.00 "};
    return scores;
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
