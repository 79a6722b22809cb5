/*
 * Keeps a single replay file for the best score and hands out its bytes. Keep checks a finished
 * run against the saved score and against the file already there before it overwrites that file;
 * BytesFor loads the file again and answers only for the exact score asked.
 */
#include "game/replay/BestRunReplay.h"

#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/replay/ReplayCodec.h"
#include "game/replay/ReplayFile.h"
#include "game/savedata/SaveDataString.h"

namespace {

// The money of the kept run; -1 when there is none to compare with.
int KeptMoney(const std::filesystem::path& file) {
    std::error_code status;
    // The overload with an error code answers false when the lookup fails, instead of throwing.
    if (!std::filesystem::exists(file, status)) {
        return -1;
    }
    std::string error;
    const std::optional<Replay> kept = ReplayFile::Load(file, error);
    if (!kept) {
        engine::Log::Error(error);
        // An unreadable file counts as no kept run, so the next run that qualifies replaces it.
        return -1;
    }
    return kept->result.money;
}

}  // namespace

std::filesystem::path BestRunReplay::File() {
    const std::filesystem::path store = engine::PlayerPrefs::FilePath();
    return store.empty() ? std::filesystem::path() : store.parent_path() / fileName;
}

bool BestRunReplay::Keep(const Replay& run) {
    const std::filesystem::path file = File();
    const int money = run.result.money;
    // The score must be saved before this call, or the equality fails for a new best. With a saved
    // best of 500 and a kept run of 400, a run of 500 is kept; a second run of 500 is refused, as
    // it does not exceed the kept one.
    if (file.empty() || money <= 0 || money != engine::PlayerPrefs::GetInt(SaveDataString::saveMoneyScore) ||
        money <= KeptMoney(file)) {
        return false;
    }
    std::string error;
    if (!ReplayFile::Save(run, file, error)) {
        engine::Log::Error(error);
        return false;
    }
    engine::Log::Info("Kept the best score's replay " + file.string());
    return true;
}

std::vector<std::uint8_t> BestRunReplay::BytesFor(int score) {
    const std::filesystem::path file = File();
    std::error_code status;
    if (file.empty() || !std::filesystem::exists(file, status)) {
        return {};
    }
    std::string error;
    const std::optional<Replay> kept = ReplayFile::Load(file, error);
    if (!kept) {
        engine::Log::Error(error);
        return {};
    }
    if (kept->result.money != score) {
        return {};
    }
    // Encoded anew from the loaded replay, so the bytes come only from a file that decoded.
    return ReplayCodec::Encode(*kept);
}
