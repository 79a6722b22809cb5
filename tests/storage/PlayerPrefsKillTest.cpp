/*
 * Kills a forked process that writes through PlayerPrefs, round after round on the same folder,
 * then checks that no reported value is lost. The child sends a number through a pipe only after
 * its Set calls have returned, so the numbers the parent reads are the ones that must be in the
 * store. Each new writer carries on after the last reported number, and the parent opens the store
 * only once the last writer is dead.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "TempFolder.h"
#include "engine/storage/PlayerPrefs.h"

using engine::PlayerPrefs;

namespace {

std::string KeyOf(int number) {
    return "value" + std::to_string(number);
}

// Each numbered value is written with one of the three types, so every kind of row is exercised.
void WriteNumbered(int number) {
    switch (number % 3) {
        case 0:
            PlayerPrefs::SetInt(KeyOf(number), number);
            break;
        case 1:
            PlayerPrefs::SetFloat(KeyOf(number), static_cast<float>(number) + 0.5f);
            break;
        default:
            PlayerPrefs::SetString(KeyOf(number), "text " + std::to_string(number));
            break;
    }
}

// Recomputes what WriteNumbered stored: 3 is the int 3, 4 the float 4.5, 5 the string "text 5".
// Numbers start at 0, so the default of -1 for a missing key never matches.
bool HoldsNumbered(int number) {
    switch (number % 3) {
        case 0:
            return PlayerPrefs::GetInt(KeyOf(number), -1) == number;
        case 1:
            return PlayerPrefs::GetFloat(KeyOf(number), -1.0f) == static_cast<float>(number) + 0.5f;
        default:
            return PlayerPrefs::GetString(KeyOf(number)) == "text " + std::to_string(number);
    }
}

// The child's whole life: write numbered values and report each one once its Set has returned.
[[noreturn]] void WriteUntilKilled(const std::filesystem::path& folder, int first, int reportPipe) {
    if (!PlayerPrefs::Open(folder)) {
        // _exit rather than exit: the child is a copy of the test program and must not run its
        // exit handlers or flush its copied output buffers.
        _exit(2);
    }
    for (int number = first;; ++number) {
        WriteNumbered(number);
        // Stored before the report, so "latest" is never behind a number the parent has read.
        PlayerPrefs::SetInt("latest", number);
        if (write(reportPipe, &number, sizeof number) != static_cast<ssize_t>(sizeof number)) {
            _exit(1);
        }
    }
}

// Returns what read returned: 0 once the pipe is empty and the writer's end is closed, negative on
// an error. A report is small enough for a pipe to take it whole, so a kill cannot leave half a
// number.
int ReadReport(int reportPipe, std::vector<int>& acknowledged) {
    int number = 0;
    const ssize_t got = read(reportPipe, &number, sizeof number);
    if (got == static_cast<ssize_t>(sizeof number)) {
        acknowledged.push_back(number);
    }
    return static_cast<int>(got);
}

std::string IntegrityVerdict(const std::filesystem::path& file) {
    sqlite3* database = nullptr;
    std::string verdict = "cannot open";
    if (sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* check = nullptr;
        sqlite3_prepare_v2(database, "PRAGMA integrity_check", -1, &check, nullptr);
        // The text belongs to the statement and must be copied into the string before
        // sqlite3_finalize frees it.
        verdict = sqlite3_step(check) == SQLITE_ROW
                      ? reinterpret_cast<const char*>(sqlite3_column_text(check, 0))
                      : sqlite3_errmsg(database);
        sqlite3_finalize(check);
    }
    sqlite3_close(database);
    return verdict;
}

// A writer process is killed at random moments, often in the middle of a commit and sometimes
// while it is still opening the file. Whatever it had acknowledged must be there afterwards.
TEST(PlayerPrefsKillTest, AKilledWriterLosesNoAcknowledgedValue) {
    const TempFolder folder;
    // Closed before the first fork, so that no child starts with a store the parent had open.
    PlayerPrefs::Close();
    std::mt19937 random(20240611u);
    std::uniform_int_distribution<int> killDelayMicroseconds(0, 12000);
    std::vector<int> acknowledged;
    int next = 0;
    constexpr int rounds = 40;
    for (int round = 0; round < rounds; ++round) {
        int reportPipe[2];
        ASSERT_EQ(pipe(reportPipe), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            close(reportPipe[0]);
            WriteUntilKilled(folder.path(), next, reportPipe[1]);
        }
        // As long as the parent held this end open, the draining loop below would never see the
        // end of the pipe and would block.
        close(reportPipe[1]);
        // Every fourth writer dies before its first write has been reported: during the open,
        // the recovery of the previous writer's log, or its first commit.
        const bool waitForFirstWrite = round % 4 != 0;
        if (waitForFirstWrite) {
            ReadReport(reportPipe[0], acknowledged);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(killDelayMicroseconds(random)));
        kill(writer, SIGKILL);
        int status = 0;
        waitpid(writer, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "round " << round;
        // Reports sent before the kill are still in the pipe after the writer's death, and they
        // count as acknowledged.
        while (ReadReport(reportPipe[0], acknowledged) > 0) {
        }
        close(reportPipe[0]);
        if (!acknowledged.empty()) {
            // The dead writer may have stored this number without reporting it; the next one then
            // writes the same value again under the same key.
            next = acknowledged.back() + 1;
        }
    }

    const std::filesystem::path file = folder.path() / PlayerPrefs::fileName;
    // Checked before Open, which could set a damaged file aside and leave a fresh one in its
    // place.
    EXPECT_EQ(IntegrityVerdict(file), "ok");
    // Rounds 0, 4, 8 and so on do not wait for a report, which leaves 40 - 10 = 30 that should
    // have given at least one each.
    const size_t writersThatReported = rounds - rounds / 4;
    ASSERT_GE(acknowledged.size(), writersThatReported) << "the writers hardly wrote anything";
    ASSERT_TRUE(PlayerPrefs::Open(folder.path()));
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        EXPECT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos)
            << "the store was set aside as damaged: " << entry.path();
    }
    std::vector<int> lost;
    std::copy_if(acknowledged.begin(), acknowledged.end(), std::back_inserter(lost),
                 [](int number) { return !HoldsNumbered(number); });
    // The message is built only when the check fails, so front is not called on an empty list.
    EXPECT_TRUE(lost.empty()) << lost.size() << " of " << acknowledged.size()
                              << " acknowledged values are missing, the first " << lost.front();
    // May be one ahead: the last writer can die after storing "latest" but before reporting it.
    EXPECT_GE(PlayerPrefs::GetInt("latest"), acknowledged.back());
    PlayerPrefs::SetDataDirectory({});
}

}  // namespace
