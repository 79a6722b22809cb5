/*
 * Runs the built game as a child process and judges it by its exit code, its output and its error
 * text. Replays that verify end with 0, a failed verification or damaged game data with 1, and a
 * replay file that cannot be used with 2. The tests feed it the committed reference run, runs the
 * bot has just recorded, and files or asset folders damaged on purpose. Whatever a test writes
 * goes into temporary folders, so the committed replay and the real assets stay as they are.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>

#include "TempReplayFolder.h"
#include "game/replay/Crc32.h"
#include "game/replay/ReplayCodec.h"
#include "server/ChildProcess.h"

namespace {

const std::filesystem::path committedReplay = std::filesystem::path(REPLAY_DATA_DIR) / "bot-run.jlr";

// Callers pass only the arguments; the vector is taken by value so that the program's path can be
// put in front of them.
server::ChildOutcome Jalanan(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), JALANAN_PROGRAM);
    return server::ChildProcess::Run(arguments, std::chrono::minutes(2));
}

// Gives the matched text itself, such as "summary: wave=2 money=50 hits=1 frames=900 gameover=0",
// or an empty string when there is none. Two outputs without a summary would therefore compare
// equal, so a caller comparing them must also check for emptiness.
std::string SummaryLine(const std::string& output) {
    std::smatch found;
    static const std::regex summary(R"(summary: wave=(\d+) money=\d+ hits=\d+ frames=\d+ gameover=[01])");
    return std::regex_search(output, found, summary) ? found[0].str() : "";
}

// The one run a fresh data folder holds after a bot run.
std::filesystem::path OnlyReplayIn(const std::filesystem::path& data) {
    std::vector<std::filesystem::path> runs;
    for (const auto& entry : std::filesystem::directory_iterator(data / "replays")) {
        runs.push_back(entry.path());
    }
    // EXPECT rather than ASSERT, because ASSERT can only be used in a function returning void.
    // With no run found the caller gets an empty path and fails when it tries to replay it.
    EXPECT_EQ(runs.size(), 1u);
    return runs.empty() ? std::filesystem::path() : runs.front();
}

TEST(GameProgram, TheCommittedRunVerifiesAndGoesThroughALevelUpGate) {
    const server::ChildOutcome outcome =
        Jalanan({"--replay", committedReplay.string(), "--headless", "--verify"});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.errors;
    EXPECT_NE(outcome.output.find("verify: ok"), std::string::npos) << outcome.output;
    std::smatch wave;
    // Kept in a named string because the match holds iterators into the text it searched.
    const std::string summary = SummaryLine(outcome.output);
    ASSERT_TRUE(std::regex_search(summary, wave, std::regex(R"(wave=(\d+))"))) << outcome.output;
    EXPECT_GE(std::stoi(wave[1].str()), 2) << "a re-recorded reference run must still pass a gate";
}

// The enemies come more often: the reference run is no longer the run these rules give.
TEST(GameProgram, AChangedRuleMakesTheCommittedRunFailToVerify) {
    const TempReplayFolder assets("changed-rules");
    const std::filesystem::path source = JALANAN_ASSET_DIR;
    // Linked, not copied, as this test only reads them; the scenes folder is a real one because
    // its file is rewritten.
    std::filesystem::create_directory_symlink(source / "sprites", assets.path() / "sprites");
    std::filesystem::create_directory_symlink(source / "enemies", assets.path() / "enemies");
    std::filesystem::create_directories(assets.path() / "scenes");
    std::ifstream in(source / "scenes" / "riding.json");
    const std::string values((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string changed =
        std::regex_replace(values, std::regex(R"("delaySpawn": 5\.0)"), "\"delaySpawn\": 4.5");
    // regex_replace returns the text unchanged when nothing matches. Without this check, a new
    // default in riding.json would leave the rules as they were and the failure below would point
    // at the wrong cause.
    ASSERT_NE(changed, values);
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // child process opens it.
    std::ofstream(assets.path() / "scenes" / "riding.json") << changed;

    const server::ChildOutcome outcome = Jalanan({"--replay", committedReplay.string(), "--headless",
                                                  "--verify", "--assets-dir", assets.path().string()});
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_NE(outcome.output.find("verify: FAILED"), std::string::npos) << outcome.output;
    EXPECT_TRUE(std::regex_search(outcome.errors, std::regex(R"(verify: state hash at frame \d+: recorded)")))
        << outcome.errors;
}

// The search resumes one character after each match, so overlapping matches count too: "aa" occurs
// twice in "aaa". An empty part would count once per position, the end included.
int Occurrences(const std::string& text, const std::string& part) {
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

// A copy of the game's assets with one designer data file damaged: the ride stops at once, telling why
// in one line.
TEST(GameProgram, ADamagedEnemyProfileOrSceneValuesFileIsReportedInOneLine) {
    const std::filesystem::path source = JALANAN_ASSET_DIR;
    struct Damaged {
        const char* name;
        const char* file;
        const char* reason;
    };
    const std::vector<Damaged> cases = {
        {"profile", "enemies/enemy_03.json", "Enemy profile "},
        {"values", "scenes/riding.json", "Scene values "},
    };
    for (const Damaged& damaged : cases) {
        SCOPED_TRACE(damaged.name);
        const TempReplayFolder assets(std::string("damaged-") + damaged.name);
        std::filesystem::create_directory_symlink(source / "sprites", assets.path() / "sprites");
        // Real copies here: writing the damaged file through a symlink would overwrite the game's
        // own asset.
        std::filesystem::copy(source / "enemies", assets.path() / "enemies");
        std::filesystem::copy(source / "scenes", assets.path() / "scenes");
        // The text stops where a value should follow, so it is not valid JSON whatever fields the
        // reader expects.
        std::ofstream(assets.path() / damaged.file, std::ios::trunc) << "{ \"half\": ";

        const TempReplayFolder data(std::string("damaged-data-") + damaged.name);
        const server::ChildOutcome outcome =
            Jalanan({"--autoplay", "--headless", "--frames", "30", "--assets-dir", assets.path().string(),
                     "--data-dir", data.path().string()});
        EXPECT_EQ(outcome.exitCode, 1);
        const std::string line = damaged.reason + (assets.path() / damaged.file).string();
        // Exactly one: zero means the file was not named, two or more that the same failure was
        // reported again.
        EXPECT_EQ(Occurrences(outcome.errors, line), 1) << outcome.errors;
    }
}

TEST(GameProgram, BotRunsOnSeveralSeedsReplayToTheSameSummary) {
    for (const char* seed : {"1", "8", "21"}) {
        SCOPED_TRACE(seed);
        // A fresh folder for each seed, so OnlyReplayIn finds this run and no earlier one.
        const TempReplayFolder data(std::string("seed-") + seed);
        const server::ChildOutcome played = Jalanan({"--autoplay", "--headless", "--seed", seed, "--frames",
                                                     "900", "--data-dir", data.path().string()});
        ASSERT_EQ(played.exitCode, 0) << played.errors;
        const std::filesystem::path replay = OnlyReplayIn(data.path());
        const server::ChildOutcome replayed =
            Jalanan({"--replay", replay.string(), "--headless", "--verify"});
        EXPECT_EQ(replayed.exitCode, 0) << replayed.errors;
        // Keeps the next comparison from passing on two empty strings.
        EXPECT_NE(SummaryLine(played.output), "");
        EXPECT_EQ(SummaryLine(replayed.output), SummaryLine(played.output));
        EXPECT_NE(replayed.output.find("verify: ok (900 frames, 3 checkpoints)"), std::string::npos)
            << replayed.output;
    }
}

TEST(GameProgram, ABadReplayFileEndsTheProgramWithAnErrorNamingIt) {
    const TempReplayFolder folder("bad-files");
    std::ifstream in(committedReplay, std::ios::binary);
    const std::string good((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    struct Bad {
        const char* name;
        // An empty function means that no file is written at all, which is how the absent case is
        // made.
        std::function<std::string()> contents;
        const char* reason;
    };
    // The changes reach different checks: byte 4 holds the format version, outside the checksummed
    // data, while the byte 30 from the end lies within it and leaves the length intact, so only
    // the checksum can notice.
    const std::vector<Bad> files = {
        {"absent.jlr", nullptr, "missing"},
        {"truncated.jlr", [&] { return good.substr(0, good.size() - 100); }, "truncated"},
        {"future.jlr", [&] { return std::string(good).replace(4, 1, 1, '\x09'); }, "replay format version 9"},
        {"damaged.jlr", [&] { return std::string(good).replace(good.size() - 30, 1, 1, '\x55'); },
         "bad checksum"},
        {"notes.jlr", [] { return std::string("these are not the frames you are looking for"); },
         "not a Jalanan"},
    };
    for (const Bad& file : files) {
        SCOPED_TRACE(file.name);
        const std::filesystem::path path = folder.path() / file.name;
        if (file.contents) {
            std::ofstream(path, std::ios::binary) << file.contents();
        }
        const server::ChildOutcome outcome = Jalanan({"--replay", path.string(), "--headless", "--verify"});
        EXPECT_EQ(outcome.exitCode, 2);
        EXPECT_NE(outcome.errors.find("Replay " + path.string() + ": " + file.reason), std::string::npos)
            << outcome.errors;
    }
}

// A replay whose one saved value has this key and type byte, with a checksum that matches.
std::string ReplayWithSavedValue(const std::string& key, std::uint8_t type) {
    Replay replay;
    SavedValue value;
    value.key = key;
    replay.savedValues.push_back(value);
    std::vector<std::uint8_t> bytes = ReplayCodec::Encode(replay);
    // Data: the u64 seed, the u8 count, the u8 key length, the key, then the type byte.
    const std::size_t dataAt = ReplayCodec::HeaderSize(replay);
    // Eight bytes of seed, one of count and one of key length make the 10. An 8-byte key puts the
    // type byte at dataAt + 18.
    bytes[dataAt + 10 + key.size()] = type;
    // Must follow the patch above; with the old sum the decoder would stop at "bad checksum" and
    // never look at the type or the key.
    const std::uint32_t checksum = Crc32(std::span<const std::uint8_t>(bytes).subspan(dataAt));
    for (int shift = 0; shift < 4; ++shift) {
        // The checksum fills bytes 12 to 15 of the header, lowest byte first: 0x11223344 is stored
        // as 44 33 22 11.
        bytes[12 + static_cast<size_t>(shift)] = static_cast<std::uint8_t>(checksum >> (8 * shift));
    }
    return std::string(bytes.begin(), bytes.end());
}

// Files no player saved: one that fails at the first read, and text that is not UTF-8, which must
// reach the error line escaped, never as raw bytes.
TEST(GameProgram, AnUnreadableFileOrTextThatIsNotUtf8IsABadFileNamedWithTheTextEscaped) {
    const TempReplayFolder folder("hostile-files");
    // 0xFF never occurs in valid UTF-8, and 0x1B is the escape character that starts terminal
    // control sequences.
    const std::string hostileKey = "Bgm\xFF\x1B[2J";
    struct Bad {
        std::filesystem::path path;
        std::string contents;
        std::string reason;
    };
    // The expected reasons are raw strings, so \xFF there is four printable characters, not one
    // byte. The first entry is opened as it stands: on Linux that path can be opened, but reading
    // from its start fails.
    const std::vector<Bad> files = {
        {"/proc/self/mem", "", "cannot be read"},
        {folder.path() / "key.jlr", ReplayWithSavedValue(hostileKey, 0),
         R"(damaged: saved value key "Bgm\xFF\x1B[2J" is not UTF-8 text)"},
        {folder.path() / "unknown-type.jlr", ReplayWithSavedValue(hostileKey, 7),
         R"(damaged: saved value "Bgm\xFF\x1B[2J" has unknown type 7)"},
    };
    for (const Bad& file : files) {
        SCOPED_TRACE(file.path.string());
        if (!file.contents.empty()) {
            std::ofstream(file.path, std::ios::binary) << file.contents;
        }
        const server::ChildOutcome outcome =
            Jalanan({"--replay", file.path.string(), "--headless", "--verify"});
        EXPECT_EQ(outcome.exitCode, 2);
        EXPECT_NE(outcome.errors.find("Replay " + file.path.string() + ": " + file.reason), std::string::npos)
            << outcome.errors;
        // Looks through the whole error text, not just the expected line, for the raw bytes.
        EXPECT_EQ(outcome.errors.find('\xFF'), std::string::npos);
        EXPECT_EQ(outcome.errors.find('\x1B'), std::string::npos);
    }
}

// A file that cannot be opened gives an empty string, so callers must rule that out before
// comparing.
std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Playing a replay must not touch the player's own saved data or replays, in the user's data folder
// or in --data-dir.
TEST(GameProgram, AReplayKeepsItsSavedValuesInAFolderOfItsOwn) {
    const TempReplayFolder home("home");
    // The child inherits this variable, which sends its default data folder into the temporary
    // home.
    setenv("XDG_DATA_HOME", home.path().c_str(), 1);
    const server::ChildOutcome outcome = Jalanan({"--replay", committedReplay.string(), "--headless"});
    // Cleared before the first ASSERT, which could leave the test early and let the setting leak
    // into later ones.
    unsetenv("XDG_DATA_HOME");
    ASSERT_EQ(outcome.exitCode, 0) << outcome.errors;
    EXPECT_TRUE(std::filesystem::is_empty(home.path()));

    const TempReplayFolder data("player-data");
    ASSERT_EQ(Jalanan({"--headless", "--frames", "3", "--data-dir", data.path().string()}).exitCode, 0);
    const std::string saved = Contents(data.path() / "PlayerPrefs.db");
    ASSERT_FALSE(saved.empty());
    const server::ChildOutcome replayed =
        Jalanan({"--replay", committedReplay.string(), "--headless", "--data-dir", data.path().string()});
    ASSERT_EQ(replayed.exitCode, 0) << replayed.errors;
    EXPECT_EQ(Contents(data.path() / "PlayerPrefs.db"), saved);
    // The one entry is PlayerPrefs.db; a replays folder or leftover working folder would raise the
    // count.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data.path()), {}), 1)
        << "nothing left behind";
}

}  // namespace
