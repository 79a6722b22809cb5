#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Rgba.h"

namespace engine {
class Animator;
class Button;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace services::leaderboard {
struct LeaderboardEntry;
template <typename Value>
class LeaderboardResult;
}  // namespace services::leaderboard

class AudioManager;
class SaveDataManager;

// The main menu's controller: the menu layers and their panels with the animated switch between
// them, the two volume sliders, the wardrobe's choice of costume and motorbike, the player's
// generated user name and best score, the online ranking (the best score published at each start,
// then the board shown), and the buttons' forwards to scene changes. Every reference is a designer
// input unless said otherwise; an unset one is skipped.
class CanvasMenuManager : public engine::Component {
public:
    // Panel names the menu's own steps open.
    static constexpr std::string_view panelExit = "Panel Exit";
    static constexpr std::string_view panelWatchAds = "Panel Watch Ads";
    // The Animator state played at each layer switch.
    static constexpr std::string_view openPanelState = "open panel";
    // Length of a generated user name, and the characters it is drawn from.
    static constexpr int userIdLength = 12;
    static constexpr std::string_view userIdAlphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    // Volume of each slider while nothing is saved, 0..1.
    static constexpr float defaultVolume = 0.75f;
    // The ranking placeholder's words while the board is on its way, and when the service cannot be
    // reached.
    static constexpr std::string_view textRankingLoading = "Sedang<br>Memuat...";
    static constexpr std::string_view textRankingUnreachable =
        "Tidak Dapat Memuat, Periksa Koneksi Atau Coba Lagi Nanti!!";
    // The notice under the ranking's rows about a run asked to be watched.
    static constexpr std::string_view textReplayLoading = "Memuat rekaman...";
    static constexpr std::string_view textReplayOtherVersion = "Rekaman dari versi lain";
    static constexpr std::string_view textReplayUnavailable = "Rekaman tidak dapat diputar";
    // A ranking row's children shown on verified rows only: the mark and the watch button.
    static constexpr std::string_view rowVerifiedMark = "Verified Mark";
    static constexpr std::string_view rowWatchButton = "Button Tonton";
    // Game seconds from the menu's start to publishing the best score, and from the service's
    // answer to showing the rows.
    static constexpr float publishDelaySeconds = 1.0f;
    static constexpr float revealRankingDelaySeconds = 1.0f;

    // The controller created last, or nullptr once its scene is gone.
    static CanvasMenuManager* Ins() { return ins.Get(); }

    // The menu layers in depth order; layer 0 is the main menu. One is shown at a time.
    std::vector<engine::SceneObject*> layerCanvas;
    // Every panel that can be shown inside a layer, found by its object name.
    std::vector<engine::SceneObject*> panels;
    // The animation player on the controller's own object, looked up when the menu first runs.
    engine::Animator* animator = nullptr;
    // The wardrobe's previews of the chosen costume and motorbike.
    engine::Image* imagePlayerCostume = nullptr;
    engine::Image* imagePlayerMotorbike = nullptr;
    // The unlock number of the item whose unlock was asked for last.
    int indexUnlockCostumeAndBike = 0;
    // One button and one picture (SVG file) per costume / motorbike, same index; child 0 of each
    // button is its selection highlight.
    std::vector<engine::Button*> buttonCostume;
    std::vector<engine::Button*> buttonBike;
    std::vector<std::string> spritesCostume;
    std::vector<std::string> spritesBike;
    // Music and effects volume, 0..1.
    engine::Slider* sliderBgm = nullptr;
    engine::Slider* sliderSfx = nullptr;
    // The ranking panel, its loading placeholder (whose text label tells the board's state) and its
    // rows (best first; child 0 of a row is its name label, child 1 its score label, and the row's
    // own image takes colorUser on the player's row), shown by the leaderboard.
    engine::SceneObject* panelRanking = nullptr;
    engine::SceneObject* imageLoadPanelRanking = nullptr;
    std::vector<engine::SceneObject*> UserRankParent;
    // The rows' name and score labels, row k at entry k; filled when the menu first runs.
    std::vector<engine::Text*> listTextUserId;
    std::vector<engine::Text*> listTextScore;
    // The line under the rows that tells how a run asked to be watched is coming along.
    engine::Text* textRankingNotice = nullptr;
    // The player's user name and best money score.
    engine::Text* textUserId = nullptr;
    engine::Text* textUserScore = nullptr;
    // The colour of the player's own row on the board.
    engine::Rgba colorUser{1.0f, 0.92f, 0.016f, 1.0f};
    // The board's public id: 64 lowercase hexadecimal digits. It names the board, it grants nothing.
    std::string publicLeaderboardKey;
    // Taken from its slot when the menu first runs.
    AudioManager* audioManager = nullptr;

    // At creation: takes the instance slot.
    void Awake() override;
    // Before the first frame: menu music, the saved wardrobe choice, the volumes, the main layer,
    // the ranking labels, the user name (made once per installation) and the best score; a second
    // later the best score is published.
    void Start() override;
    // After every frame: the sliders' volumes reach the channels; the back key on the main layer
    // asks whether to quit.
    void LateUpdate() override;
    // Each time the menu goes (leaving the scene too): both volumes are saved.
    void OnDisable() override;

    // Buttons: the next or the previous layer, showing only the panel of that exact name.
    void OpenCanvasFoward(std::string_view panelName);
    void OpenCanvasBackward(std::string_view panelName);
    // Only the main layer; panels stay as they are.
    void OpenCanvasDefaultLayer();
    // The forward (true) or backward click on the interface channel.
    void PlaySfxInterfaceButton(bool isFoward);

    // Money in the menu's short form: two decimals and the suffix of the largest magnitude the value
    // strictly exceeds ("1.50Rb", "2.50Jt"), or a space below that ("999.00 ").
    static std::string GetMultipleScoreMoney(float scoreMoney);

    // Buttons: scene changes and quitting, through the scene's SceneLinkManager.
    void PressLoadSceneByIndex(int index);
    void PressLoadSceneByName(const std::string& name);
    void PressLoadNextScene();
    void PressLoadCurrentScene();
    void PressExitGame();
    // Button: shows the rewarded ad through the scene's ad coordinator, when one is ready.
    void PressShowRewardedAds();

    // Item buttons: the costume / motorbike of that index is chosen, highlighted, saved and previewed.
    void SaveSetPlayerCostume(int indexValue);
    void SaveSetPlayerBike(int indexValue);
    // After an earned rewarded ad: the item asked for is saved as unlocked and the menu restarts.
    void UnlockItemsByIndex();

    // Hides the rows behind the placeholder and publishes the score under the name, with the replay
    // of the run that reached it when one is kept (so the service can verify it); when the upload is
    // over, whatever its outcome, the board is fetched.
    void SetLeaderboardEntry(const std::string& id, int score);
    // The ranking is opened: the rows hide behind the loading text while the board is fetched again.
    void RefreshLeaderboard();
    // A row's watch button: downloads the run behind that row's verified score and, when this build
    // can play it, has it played in the riding scene; the notice line tells what happens meanwhile.
    void WatchRankedRun(int row);
    // Asks for the board, which fills the rows, and whether the service answers, which decides
    // between the failure text and showing the rows a second later. Either answer may come first.
    void GetLeaderboard();

private:
    // Where one slider's volume is saved and which channels it drives.
    struct VolumeChannel {
        bool (SaveDataManager::*isStored)() const;
        float (SaveDataManager::*load)() const;
        void (SaveDataManager::*store)(float);
        void (AudioManager::*apply)(float);
    };
    static const VolumeChannel musicVolume;
    static const VolumeChannel effectsVolume;

    // The last layer active in the scene, or 0 when none is.
    int CurrentLayer() const;
    void SwitchLayer(int step, std::string_view panelName);
    void ShowOnlyPanel(std::string_view panelName);
    void RestoreWardrobe();
    // Each volume slider with where its value is saved and which channels it drives.
    std::array<std::pair<engine::Slider*, const VolumeChannel*>, 2> Volumes() const;
    void RestoreVolumes();
    void RestoreVolume(engine::Slider* slider, SaveDataManager& saved, const VolumeChannel& channel);
    void ApplyVolumes();
    void CollectRankingLabels();
    void ShowUserId();
    void SaveVolumes() const;
    void ShowRowVerified(size_t row, bool verified) const;
    void ShowRankingNotice(std::string_view text) const;
    void PlayDownloadedRun(
        const services::leaderboard::LeaderboardResult<std::vector<std::uint8_t>>& download);
    // The name shown in textUserId, empty without that label.
    std::string UserName() const;
    // The saved best money, 0 without saved data.
    static int SavedMoneyScore();
    engine::Routine CorPublishLeaderboardEntry();
    engine::Routine CorShowRanking();
    void FillRankingRows(const std::vector<services::leaderboard::LeaderboardEntry>& entries);
    void ShowRankingStatus(bool reachable);
    engine::Text* RankingStatusLabel() const;

    // The name each row shows, empty for a row never filled; a watch button asks for its row's.
    std::vector<std::string> rankedNames;

    static inline engine::InstanceSlot<CanvasMenuManager> ins;
};
