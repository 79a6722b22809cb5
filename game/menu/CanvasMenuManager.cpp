/*
 * Runs the main menu: its layers and panels, wardrobe choices, volumes, the player's name and the
 * ranking board. Start restores the saved state, then starts a delayed coroutine that publishes
 * the saved score and afterwards fetches the board. Board answers arrive through callbacks holding
 * an ObjectRef, so an answer that comes after the menu has gone is dropped. Ranking rows, their
 * labels and rankedNames share one index, counted from 0, which is also what a row's watch button
 * passes in. Volumes live in the sliders while the menu is open and are stored when it is left.
 */
#include "game/menu/CanvasMenuManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <random>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsScript.h"
#include "game/audio/AudioManager.h"
#include "game/interface/MoneyMagnitude.h"
#include "game/leaderboard/LeaderboardConnection.h"
#include "game/replay/BestRunReplay.h"
#include "game/replay/BuildId.h"
#include "game/replay/ReplayCodec.h"
#include "game/replay/ReplayWatch.h"
#include "game/savedata/SaveDataManager.h"
#include "game/savedata/SaveDataString.h"
#include "game/savedata/SavedIndex.h"
#include "game/sceneflow/SceneLinkManager.h"
#include "services/leaderboard/EntryRules.h"
#include "services/leaderboard/LeaderboardClient.h"

namespace leaderboard = services::leaderboard;

namespace {

// Each wardrobe list counts only the items that have both a button and a picture.
size_t ItemCount(const std::vector<engine::Button*>& buttons, const std::vector<std::string>& sprites) {
    return std::min(buttons.size(), sprites.size());
}

// With five buttons and four pictures, indices 0 to 3 pass and 4 is refused.
bool IsItem(int index, const std::vector<engine::Button*>& buttons, const std::vector<std::string>& sprites) {
    return index >= 0 && static_cast<size_t>(index) < ItemCount(buttons, sprites);
}

// The highlight is the button's first child; a button without children is left as it is.
void SetHighlight(const engine::Button* button, bool shown) {
    if (button && button->gameObject().childCount() > 0) {
        button->gameObject().GetChild(0).SetActive(shown);
    }
}

// The chosen item's highlight alone is shown and its picture fills the preview.
void ShowChoice(const std::vector<engine::Button*>& buttons, const std::vector<std::string>& sprites,
                engine::Image* preview, int chosen) {
    // Runs over all buttons, including those without a picture, so no old highlight stays behind.
    for (const engine::Button* button : buttons) {
        SetHighlight(button, false);
    }
    // The index is not checked here: callers pass one that lies within both lists.
    SetHighlight(buttons[static_cast<size_t>(chosen)], true);
    if (preview) {
        preview->sprite = sprites[static_cast<size_t>(chosen)];
    }
}

// The row is the name label's parent; its own image carries the row's colour.
void ColourRow(const engine::Text& nameLabel, engine::Rgba color) {
    const engine::SceneObject* row = nameLabel.gameObject().parent();
    if (engine::Image* image = row ? row->GetComponent<engine::Image>() : nullptr) {
        image->color = color;
    }
}

// Answers nullptr when the row, the child or its text is absent: a row with one child has no child
// 1.
engine::Text* LabelOfChild(const engine::SceneObject* row, int child) {
    if (!row || row->childCount() <= child) {
        return nullptr;
    }
    return row->GetChild(child).GetComponent<engine::Text>();
}

// Drawn from a generator of its own, seeded from the clock, so the game's seeded random stream does
// not hand every installation the same name.
std::string GenerateUserId() {
    std::mt19937_64 generator(
        static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    // Both bounds are inclusive, so the upper one is the last valid index, not the size.
    std::uniform_int_distribution<size_t> pick(0, CanvasMenuManager::userIdAlphabet.size() - 1);
    std::string name;
    for (int i = 0; i < CanvasMenuManager::userIdLength; ++i) {
        name += CanvasMenuManager::userIdAlphabet[pick(generator)];
    }
    return name;
}

}  // namespace

// Member pointers in the order stored check, load, store, apply. The volume code runs through
// these tables, so music and effects follow the same path and a further channel needs a table and
// an entry in Volumes.
const CanvasMenuManager::VolumeChannel CanvasMenuManager::musicVolume{
    &SaveDataManager::CheckBgmValue, &SaveDataManager::GetBgmValue, &SaveDataManager::SetBgmValue,
    &AudioManager::SetVolumeBgm};
const CanvasMenuManager::VolumeChannel CanvasMenuManager::effectsVolume{
    &SaveDataManager::CheckSfxValue, &SaveDataManager::GetSfxValue, &SaveDataManager::SetSfxValue,
    &AudioManager::SetVolumeSfx};

void CanvasMenuManager::Awake() {
    ins.Set(this);
}

// The order matters. The audio manager is fetched before the volumes and the first layer, which
// both use it. The ranking labels are collected before the board can be filled, and the user name
// is settled before the coroutine reads it for publishing.
void CanvasMenuManager::Start() {
    animator = GetComponent<engine::Animator>();
    audioManager = AudioManager::Ins();
    if (audioManager && !audioManager->clipsBgm.empty()) {
        audioManager->SetClipBgmAndPlay(audioManager->clipsBgm[0]);
    }
    RestoreWardrobe();
    RestoreVolumes();
    OpenCanvasDefaultLayer();
    CollectRankingLabels();
    ShowUserId();
    if (textUserScore) {
        textUserScore->text = GetMultipleScoreMoney(static_cast<float>(SavedMoneyScore()));
    }
    StartCoroutine(CorPublishLeaderboardEntry());
}

// Applies the slider values each frame, so dragging a slider is heard at once. The back key opens
// the exit panel only while the first layer is visible; on deeper layers it does nothing here.
void CanvasMenuManager::LateUpdate() {
    ApplyVolumes();
    if (engine::Input::BackKeyUp() && !layerCanvas.empty() && layerCanvas.front() &&
        layerCanvas.front()->activeInHierarchy()) {
        OpenCanvasFoward(panelExit);
    }
}

void CanvasMenuManager::OnDisable() {
    SaveVolumes();
}

// Copies the slider positions into the saved data. It runs when the menu is disabled and before a
// replay is requested; a missing slider leaves its stored value alone.
void CanvasMenuManager::SaveVolumes() const {
    SaveDataManager* saved = SaveDataManager::Ins();
    if (!saved) {
        return;
    }
    for (const auto& [slider, channel] : Volumes()) {
        if (slider) {
            (saved->*channel->store)(slider->value());
        }
    }
}

// Moves one layer deeper and shows the named panel there; OpenCanvasBackward is its mirror, with
// step -1 and the other sound.
void CanvasMenuManager::OpenCanvasFoward(std::string_view panelName) {
    SwitchLayer(1, panelName);
    PlaySfxInterfaceButton(true);
}

void CanvasMenuManager::OpenCanvasBackward(std::string_view panelName) {
    SwitchLayer(-1, panelName);
    PlaySfxInterfaceButton(false);
}

// Shows layer 0 and hides the others. The panels keep their state and no animation plays, unlike
// in SwitchLayer.
void CanvasMenuManager::OpenCanvasDefaultLayer() {
    for (size_t i = 0; i < layerCanvas.size(); ++i) {
        if (layerCanvas[i]) {
            layerCanvas[i]->SetActive(i == 0);
        }
    }
    PlaySfxInterfaceButton(false);
}

void CanvasMenuManager::PlaySfxInterfaceButton(bool isFoward) {
    if (audioManager) {
        audioManager->PlayOneShotSfxInterface(isFoward ? audioManager->clipSfxUiFoward
                                                       : audioManager->clipSfxUiBackward);
    }
}

std::string CanvasMenuManager::GetMultipleScoreMoney(float scoreMoney) {
    // Unlike the in-game readouts, the first magnitude the value strictly exceeds names it.
    for (const MoneyMagnitude::Magnitude& magnitude : MoneyMagnitude::magnitudes) {
        // The comparison is strict: a score equal to a magnitude's size does not take its suffix.
        // For a size of 1000, a score of 1500 would read "1.50" followed by the suffix.
        if (scoreMoney > magnitude.size) {
            return fmt::format("{:.2f}{}", scoreMoney / magnitude.size, magnitude.suffix);
        }
    }
    // The trailing space stands where a suffix would be, so 250 gives "250.00 ".
    return fmt::format("{:.2f} ", scoreMoney);
}

// Like the other scene buttons below, this does nothing when no scene link manager exists.
void CanvasMenuManager::PressLoadSceneByIndex(int index) {
    if (SceneLinkManager* link = SceneLinkManager::Ins()) {
        link->LoadIndexScene(index);
    }
}

void CanvasMenuManager::PressLoadSceneByName(const std::string& name) {
    if (SceneLinkManager* link = SceneLinkManager::Ins()) {
        link->loadNameScene(name);
    }
}

void CanvasMenuManager::PressLoadNextScene() {
    if (SceneLinkManager* link = SceneLinkManager::Ins()) {
        link->LoadNextScene();
    }
}

void CanvasMenuManager::PressLoadCurrentScene() {
    if (SceneLinkManager* link = SceneLinkManager::Ins()) {
        link->ReloadScene();
    }
}

void CanvasMenuManager::PressExitGame() {
    if (SceneLinkManager* link = SceneLinkManager::Ins()) {
        link->ExitGame();
    }
}

void CanvasMenuManager::PressShowRewardedAds() {
    if (AdsScript* ads = AdsScript::ins.Get()) {
        ads->LoadRewardedAd();
    }
}

// An index without both a button and a picture is ignored before anything changes. The preview is
// updated even when there is no saved data to write to.
void CanvasMenuManager::SaveSetPlayerCostume(int indexValue) {
    if (!IsItem(indexValue, buttonCostume, spritesCostume)) {
        return;
    }
    ShowChoice(buttonCostume, spritesCostume, imagePlayerCostume, indexValue);
    if (SaveDataManager* saved = SaveDataManager::Ins()) {
        saved->SetPlayerCostume(indexValue);
    }
}

void CanvasMenuManager::SaveSetPlayerBike(int indexValue) {
    if (!IsItem(indexValue, buttonBike, spritesBike)) {
        return;
    }
    ShowChoice(buttonBike, spritesBike, imagePlayerMotorbike, indexValue);
    if (SaveDataManager* saved = SaveDataManager::Ins()) {
        saved->SetPlayerBike(indexValue);
    }
}

void CanvasMenuManager::UnlockItemsByIndex() {
    if (SaveDataManager* saved = SaveDataManager::Ins()) {
        saved->SetUnlockItems(1, indexUnlockCostumeAndBike);
    }
    // Reloads after the unlock has been stored, so the restarted menu finds it in the saved data.
    PressLoadCurrentScene();
}

// Publishes a score and then shows the board. The rows give way to the loading placeholder until
// ShowRankingStatus learns whether the service answers.
void CanvasMenuManager::SetLeaderboardEntry(const std::string& id, int score) {
    if (panelRanking) {
        panelRanking->SetActive(false);
    }
    if (imageLoadPanelRanking) {
        imageLoadPanelRanking->SetActive(true);
    }
    leaderboard::LeaderboardClient* client = LeaderboardConnection::Current();
    if (!client) {
        // GetLeaderboard finds no client either and puts the unreachable text on the placeholder.
        GetLeaderboard();
        return;
    }
    leaderboard::ReplayBytes replay = BestRunReplay::BytesFor(score);
    // A replay of exactly the maximum size is still sent; a larger one is dropped so that the
    // score itself can go up without it.
    if (replay.size() > leaderboard::LeaderboardClient::maxReplayBytes) {
        engine::Log::Info(
            fmt::format("The best score's replay has {} bytes, more than the board takes; the "
                        "score is published unverified",
                        replay.size()));
        replay.clear();
    }
    // The answer may come after this menu is gone (a scene change, a reload); it then reaches nobody.
    client->UploadEntry(
        publicLeaderboardKey, id, score, std::move(replay),
        [menu = engine::ObjectRef<CanvasMenuManager>(this)](const leaderboard::UploadResult&) {
            // The upload's result is not looked at: the board is fetched after a failed upload
            // too.
            if (menu) {
                menu->GetLeaderboard();
            }
        });
}

// Sends two independent requests. The entries fill the rows, while the reachability answer sets
// the status text and starts the reveal; neither waits for the other.
void CanvasMenuManager::GetLeaderboard() {
    leaderboard::LeaderboardClient* client = LeaderboardConnection::Current();
    if (!client) {
        ShowRankingStatus(false);
        return;
    }
    const engine::ObjectRef<CanvasMenuManager> menu(this);
    client->FetchEntries(publicLeaderboardKey, leaderboard::LeaderboardClient::maxFetchLimit,
                         [menu](const leaderboard::FetchResult& board) {
                             // A failed fetch leaves the rows with what they showed before.
                             if (menu && board.Ok()) {
                                 menu->FillRankingRows(board.value());
                             }
                         });
    client->TestReachability([menu](const leaderboard::ReachabilityResult& answer) {
        if (menu) {
            menu->ShowRankingStatus(answer.Ok());
        }
    });
}

// Fetches the board again without publishing. The rows are hidden first, so they stay out of sight
// until the new reveal.
void CanvasMenuManager::RefreshLeaderboard() {
    if (panelRanking) {
        panelRanking->SetActive(false);
    }
    if (imageLoadPanelRanking) {
        imageLoadPanelRanking->SetActive(true);
    }
    // An earlier attempt may have left the unreachable text here, so it goes back to the loading
    // text.
    if (engine::Text* status = RankingStatusLabel()) {
        status->text = textRankingLoading;
    }
    ShowRankingNotice("");
    GetLeaderboard();
}

// The row counts from 0: the button of rank 3 passes 2. A row that has received no entry yet has
// no name, and the press is ignored.
void CanvasMenuManager::WatchRankedRun(int row) {
    if (row < 0 || static_cast<size_t>(row) >= rankedNames.size() ||
        rankedNames[static_cast<size_t>(row)].empty()) {
        return;
    }
    leaderboard::LeaderboardClient* client = LeaderboardConnection::Current();
    if (!client || !ReplayWatch::IsServed()) {
        ShowRankingNotice(textReplayUnavailable);
        return;
    }
    ShowRankingNotice(textReplayLoading);
    // The run is requested by the player's name as last shown on that row, since the board has no
    // row numbers of its own here.
    client->FetchReplay(
        publicLeaderboardKey, rankedNames[static_cast<size_t>(row)],
        [menu = engine::ObjectRef<CanvasMenuManager>(this)](const leaderboard::ReplayResult& download) {
            if (menu) {
                menu->PlayDownloadedRun(download);
            }
        });
}

// The replay is refused unless this very build recorded it: another build may play the same input
// to another end, and the player would watch a run that never happened.
void CanvasMenuManager::PlayDownloadedRun(const leaderboard::ReplayResult& download) {
    if (!download.Ok()) {
        ShowRankingNotice(textReplayUnavailable);
        return;
    }
    std::string error;
    // Decode answers an empty optional for bytes it cannot read and puts the reason in error,
    // which goes to the log while the player sees the general notice.
    std::optional<Replay> replay = ReplayCodec::Decode(download.value(), error);
    if (!replay) {
        engine::Log::Error("The downloaded replay cannot be played: " + error);
        ShowRankingNotice(textReplayUnavailable);
        return;
    }
    if (replay->buildId != BuildId::Current()) {
        engine::Log::Info("The downloaded replay was recorded by another build of the game");
        ShowRankingNotice(textReplayOtherVersion);
        return;
    }
    ShowRankingNotice("");
    // The menu's volumes are saved now: the watched run brings saved data of its own until it is over.
    SaveVolumes();
    ReplayWatch::Request(std::move(*replay));
}

void CanvasMenuManager::ShowRankingNotice(std::string_view text) const {
    if (textRankingNotice) {
        textRankingNotice->text = text;
    }
}

// Finds the mark and the watch button by the name constants the ranking builder also uses for
// them, so their order among the row's children does not matter. A row index past the list is
// ignored.
void CanvasMenuManager::ShowRowVerified(size_t row, bool verified) const {
    const engine::SceneObject* rowObject = row < UserRankParent.size() ? UserRankParent[row] : nullptr;
    if (!rowObject) {
        return;
    }
    for (std::string_view child : {rowVerifiedMark, rowWatchButton}) {
        if (engine::SceneObject* shown = rowObject->FindChild(child)) {
            shown->SetActive(verified);
        }
    }
}

// When several layers are active the highest index wins; when none is, the answer is 0.
int CanvasMenuManager::CurrentLayer() const {
    int current = 0;
    for (size_t i = 0; i < layerCanvas.size(); ++i) {
        if (layerCanvas[i] && layerCanvas[i]->activeInHierarchy()) {
            current = static_cast<int>(i);
        }
    }
    return current;
}

// Past either end of the row of layers the current layer stays shown: the menu never offers such a
// step, and staying keeps one layer on screen.
void CanvasMenuManager::SwitchLayer(int step, std::string_view panelName) {
    if (!layerCanvas.empty()) {
        const int current = CurrentLayer();
        // With three layers, a step forward from layer 2 gives 3 and is clamped to 2. Current and
        // target are then the same object, so it has to be hidden first and shown second to stay
        // visible.
        const int target = std::clamp(current + step, 0, static_cast<int>(layerCanvas.size()) - 1);
        if (layerCanvas[static_cast<size_t>(current)]) {
            layerCanvas[static_cast<size_t>(current)]->SetActive(false);
        }
        if (layerCanvas[static_cast<size_t>(target)]) {
            layerCanvas[static_cast<size_t>(target)]->SetActive(true);
        }
    }
    ShowOnlyPanel(panelName);
    if (animator) {
        animator->Play(openPanelState);
    }
}

// A name that matches no panel hides them all.
void CanvasMenuManager::ShowOnlyPanel(std::string_view panelName) {
    for (engine::SceneObject* panel : panels) {
        if (panel) {
            panel->SetActive(panel->name == panelName);
        }
    }
}

void CanvasMenuManager::RestoreWardrobe() {
    const SaveDataManager* saved = SaveDataManager::Ins();
    if (!saved) {
        return;
    }
    // An empty list is skipped because ShowChoice needs a valid index. SavedIndex::Within gets the
    // item count because the saved index may come from a longer list.
    if (const size_t costumes = ItemCount(buttonCostume, spritesCostume); costumes > 0) {
        ShowChoice(buttonCostume, spritesCostume, imagePlayerCostume,
                   SavedIndex::Within(saved->GetPlayerCostume(), costumes, SaveDataString::playerCostume));
    }
    if (const size_t bikes = ItemCount(buttonBike, spritesBike); bikes > 0) {
        ShowChoice(buttonBike, spritesBike, imagePlayerMotorbike,
                   SavedIndex::Within(saved->GetPlayerBike(), bikes, SaveDataString::playerBike));
    }
}

// A stored volume is written back after the slider has taken it, so the store holds what the slider
// shows; a volume never stored stays unstored until the menu is left.
void CanvasMenuManager::RestoreVolumes() {
    SaveDataManager* saved = SaveDataManager::Ins();
    if (!saved) {
        return;
    }
    for (const auto& [slider, channel] : Volumes()) {
        RestoreVolume(slider, *saved, *channel);
    }
}

void CanvasMenuManager::RestoreVolume(engine::Slider* slider, SaveDataManager& saved,
                                      const VolumeChannel& channel) {
    if (!slider) {
        return;
    }
    const bool stored = (saved.*channel.isStored)();
    // From here on the value is read back from the slider, so the audio channel gets what the
    // slider accepted rather than the raw stored number.
    slider->SetValue(stored ? (saved.*channel.load)() : defaultVolume);
    if (audioManager) {
        (audioManager->*channel.apply)(slider->value());
    }
    if (stored) {
        (saved.*channel.store)(slider->value());
    }
}

void CanvasMenuManager::ApplyVolumes() {
    if (!audioManager) {
        return;
    }
    for (const auto& [slider, channel] : Volumes()) {
        if (slider) {
            (audioManager->*channel->apply)(slider->value());
        }
    }
}

// Pairs each slider with its channel table. A slider that is not set stays in the array as
// nullptr, so each loop over it checks first.
std::array<std::pair<engine::Slider*, const CanvasMenuManager::VolumeChannel*>, 2>
CanvasMenuManager::Volumes() const {
    return {{{sliderBgm, &musicVolume}, {sliderSfx, &effectsVolume}}};
}

// Missing labels are added as nullptr to keep label i on row i. The lists are appended to, so a
// second call would add each row twice.
void CanvasMenuManager::CollectRankingLabels() {
    for (const engine::SceneObject* row : UserRankParent) {
        listTextUserId.push_back(LabelOfChild(row, 0));
        listTextScore.push_back(LabelOfChild(row, 1));
    }
}

void CanvasMenuManager::ShowUserId() {
    SaveDataManager* saved = SaveDataManager::Ins();
    if (!saved) {
        return;
    }
    const bool stored = saved->CheckUserId();
    std::string userId = stored ? saved->GetUserId() : std::string();
    // A name the leaderboard would refuse (or that would overflow the name plate) is no name: every
    // publish would fail for good.
    if (stored && !leaderboard::EntryRules::IsUserName(userId)) {
        engine::Log::Error(
            fmt::format("Saved \"{}\" is not 1 to 12 letters and digits; a new name replaces it",
                        SaveDataString::saveUserId));
        userId.clear();
    }
    // Covers both a name never stored and one just refused. The new name is saved at once, so the
    // next start finds it and the player keeps the same entry on the board.
    if (userId.empty()) {
        userId = GenerateUserId();
        saved->SetUserId(userId);
    }
    if (textUserId) {
        textUserId->text = userId;
    }
}

// The label is the menu's only copy of the name. Without a label the name is empty, for publishing
// as well as for finding the player's row.
std::string CanvasMenuManager::UserName() const {
    return textUserId ? textUserId->text : std::string();
}

int CanvasMenuManager::SavedMoneyScore() {
    const SaveDataManager* saved = SaveDataManager::Ins();
    return saved ? saved->GetMoneyScore() : 0;
}

engine::Routine CanvasMenuManager::CorPublishLeaderboardEntry() {
    co_await engine::WaitForSeconds{publishDelaySeconds};
    // Name and score are read after the wait, so the values current at that moment are published.
    SetLeaderboardEntry(UserName(), SavedMoneyScore());
}

// Swaps the placeholder for the rows after a short delay, which gives the separately fetched
// entries time to arrive; entries that come later still fill the visible rows.
engine::Routine CanvasMenuManager::CorShowRanking() {
    co_await engine::WaitForSeconds{revealRankingDelaySeconds};
    if (panelRanking) {
        panelRanking->SetActive(true);
    }
    if (imageLoadPanelRanking) {
        imageLoadPanelRanking->SetActive(false);
    }
}

// Row k shows entry k of the list as received, numbered from 1, in the player's colour when it is the
// player's and plain otherwise: the board is fetched again at each opening of the ranking, and the
// player's row moves. Rows past the end of the list keep what they showed.
void CanvasMenuManager::FillRankingRows(const std::vector<leaderboard::LeaderboardEntry>& entries) {
    const std::string userName = UserName();
    // The shorter list decides: 20 entries on 8 rows fill 8, and 3 entries fill the first 3.
    const size_t shown = std::min(entries.size(), listTextUserId.size());
    // The list only grows. After 8 entries and then 5, rows 6 to 8 keep their names along with
    // their old text, so their watch buttons still ask for the run that is displayed.
    rankedNames.resize(std::max(rankedNames.size(), shown));
    for (size_t i = 0; i < shown; ++i) {
        const leaderboard::LeaderboardEntry& entry = entries[i];
        rankedNames[i] = entry.name;
        ShowRowVerified(i, entry.verified);
        if (engine::Text* name = listTextUserId[i]) {
            name->text = fmt::format("{}. {}", i + 1, entry.name);
            // White is set explicitly to clear the player's colour from a row that now belongs to
            // someone else.
            ColourRow(*name, entry.name == userName ? colorUser : engine::Rgba::White());
        }
        if (i < listTextScore.size() && listTextScore[i]) {
            listTextScore[i]->text = "Rp." + GetMultipleScoreMoney(static_cast<float>(entry.score));
        }
    }
}

// When the service is unreachable no reveal is started, so the placeholder stays up with its
// message in place of the rows.
void CanvasMenuManager::ShowRankingStatus(bool reachable) {
    if (engine::Text* status = RankingStatusLabel()) {
        status->text = reachable ? textRankingLoading : textRankingUnreachable;
    }
    if (reachable) {
        StartCoroutine(CorShowRanking());
    }
}

// The status label is the text found beneath the placeholder, so a second text added there could
// be picked instead.
engine::Text* CanvasMenuManager::RankingStatusLabel() const {
    return imageLoadPanelRanking ? imageLoadPanelRanking->GetComponentInChildren<engine::Text>(true)
                                 : nullptr;
}
