/*
 * Rides the riding scene with the bot and carries the measurements between processes as text. Play
 * sets up the engine's static state (clock, random numbers, screen, audio, saved data, input), so
 * two rides at once need two processes; it then steps the scene and books each frame's time, hits
 * and money on the current wave level. Write turns a record into one line and Read parses it back,
 * so the two must change together.
 */
#include "bench/difficulty/DifficultyRun.h"

#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "engine/audio/Audio.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/bot/AutoplayBot.h"
#include "game/run/GameManager.h"
#include "game/scenes/RidingScene.h"

namespace {

constexpr float frameSeconds = 1.0f / 60.0f;

// The process id and the seed in the name keep rides that run side by side from sharing saved
// data. An existing folder is accepted, which is why Play also deletes all saved values after
// opening it.
std::filesystem::path FreshDataFolder(std::uint64_t seed) {
    const auto folder = std::filesystem::temp_directory_path() /
                        ("jalanan-difficulty-" + std::to_string(::getpid()) + "-" + std::to_string(seed));
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace

DifficultyRun::Record DifficultyRun::Play(std::uint64_t seed, double minutes) {
    const auto dataFolder = FreshDataFolder(seed);
    engine::Time::Reset();
    engine::Random::InitState(seed);
    engine::Screen::SetSize(engine::Screen::defaultWidth, engine::Screen::defaultHeight);
    engine::Audio::UseNullBackend();
    engine::PlayerPrefs::Open(dataFolder);
    engine::PlayerPrefs::DeleteAll();
    AutoplayBot bot(seed);
    engine::Input::Reset();
    engine::Input::SetSource(&bot);

    Record record;
    // The inner block destroys the scene while the bot is still the input source and the saved
    // data is still open; both are taken down only afterwards.
    record.seed = seed;
    {
        engine::Scene scene("Riding", 1);
        BuildRidingScene(scene);
        engine::FrameLoop loop;
        // The limit counts game time, not real time: 15 minutes are about 54000 frames, however
        // fast they are computed.
        const long frames = static_cast<long>(minutes * 60.0 / frameSeconds);
        int hits = 0;
        int money = 0;
        for (long frame = 0; frame < frames; ++frame) {
            engine::Input::BeginFrame();
            loop.Step(scene, frameSeconds);
            const GameManager& game = *GameManager::Ins();
            // The level is read after the step, so a frame in which the wave changes counts for
            // the new level. The map creates a level's entry the first time it is met.
            Wave& wave = record.waves[game.waveLevel];
            const double step = engine::Time::deltaTime;
            wave.seconds += step;
            record.seconds += step;
            // The bot and the game keep running totals, so a frame's share is the difference from
            // the previous frame: money going from 120 to 150 books 30 on this wave.
            const int newHits = bot.hitsTaken() - hits;
            hits = bot.hitsTaken();
            wave.hits += newHits;
            wave.money += game.updateMoney - money;
            money = game.updateMoney;
            if (newHits > 0 && !record.firstHit) {
                record.firstHit = Moment{game.waveLevel, record.seconds};
            }
            // Checked after the booking, so the frame that ends the ride is still counted. A ride
            // that reaches the time limit leaves death empty.
            if (game.isGameOver) {
                record.death = Moment{game.waveLevel, record.seconds};
                break;
            }
        }
    }
    engine::Input::Reset();
    engine::PlayerPrefs::Close();
    // With an error code the removal does not throw, so a folder that cannot be deleted does not
    // cost the finished record.
    std::error_code ignored;
    std::filesystem::remove_all(dataFolder, ignored);
    return record;
}

// "seed S seconds T first W:T|- death W:T|- waves W:seconds:hits:money,..."
std::string DifficultyRun::Write(const Record& record) {
    // The stream's default precision keeps six significant digits, so 1234.567 seconds travel as
    // 1234.57.
    std::ostringstream out;
    auto moment = [&out](const std::optional<Moment>& at) {
        if (at) {
            out << at->wave << ':' << at->seconds;
        } else {
            out << '-';
        }
    };
    out << "seed " << record.seed << " seconds " << record.seconds << " first ";
    moment(record.firstHit);
    out << " death ";
    moment(record.death);
    out << " waves";
    for (const auto& [level, wave] : record.waves) {
        out << ' ' << level << ':' << wave.seconds << ':' << wave.hits << ':' << wave.money;
    }
    return out.str();
}

std::optional<DifficultyRun::Record> DifficultyRun::Read(const std::string& line) {
    std::istringstream in(line);
    Record record;
    std::string word;
    // The outer optional tells whether the text could be parsed, the inner one whether the moment
    // happened: "-" gives a filled outer and an empty inner, "2:40.25" gives wave 2 at 40.25 s,
    // and "2" alone gives an empty outer.
    auto moment = [&in]() -> std::optional<std::optional<Moment>> {
        std::string text;
        in >> text;
        if (text == "-") {
            return std::optional<Moment>{};
        }
        Moment at;
        char colon = 0;
        std::istringstream part(text);
        if (!(part >> at.wave >> colon >> at.seconds) || colon != ':') {
            return std::nullopt;
        }
        return std::optional<Moment>{at};
    };
    if (!(in >> word >> record.seed) || word != "seed" || !(in >> word >> record.seconds) ||
        word != "seconds") {
        return std::nullopt;
    }
    in >> word;
    const auto first = moment();
    in >> word;
    const auto death = moment();
    if (!first || !death || !(in >> word) || word != "waves") {
        return std::nullopt;
    }
    record.firstHit = *first;
    record.death = *death;
    std::string entry;
    // Reads to the end of the text, skipping the newline the sender adds. An entry "3:62.5:1:140"
    // becomes level 3 with 62.5 s, 1 hit and 140 money; a record without entries is accepted.
    while (in >> entry) {
        std::istringstream part(entry);
        int level = 0;
        Wave wave;
        char a = 0;
        char b = 0;
        char c = 0;
        if (!(part >> level >> a >> wave.seconds >> b >> wave.hits >> c >> wave.money)) {
            return std::nullopt;
        }
        record.waves[level] = wave;
    }
    return record;
}
