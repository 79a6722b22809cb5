/*
 * Runs real programs through ChildProcess::Run and checks the ChildOutcome for exit status, both
 * output streams, the time limit and failed starts.
 */
#include <gtest/gtest.h>

#include "server/ChildProcess.h"

namespace {

using std::chrono::milliseconds;

TEST(ChildProcess, PassesArgumentsAsTheyAreWithoutAShell) {
    // A shell would split at the semicolon, run the substitution and expand the star; echo just
    // joins its arguments with spaces.
    const server::ChildOutcome outcome =
        server::ChildProcess::Run({"/bin/echo", "a;b", "$(touch /tmp/x)", "*"}, milliseconds(5000));
    EXPECT_TRUE(outcome.started);
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.output, "a;b $(touch /tmp/x) *\n");
}

TEST(ChildProcess, ReportsTheExitStatusAndWhatWentToTheErrorStream) {
    const server::ChildOutcome outcome =
        server::ChildProcess::Run({"/bin/sh", "-c", "echo oops >&2; exit 3"}, milliseconds(5000));
    EXPECT_EQ(outcome.exitCode, 3);
    EXPECT_EQ(outcome.errors, "oops\n");
    EXPECT_FALSE(outcome.timedOut);
}

TEST(ChildProcess, KillsAProgramAndWhatItStartedAtTheTimeLimit) {
    const auto start = std::chrono::steady_clock::now();
    // One sleep runs in the background, the other in the foreground. Waiting for either to finish
    // would take 30 seconds and break the 10-second bound below.
    const server::ChildOutcome outcome =
        server::ChildProcess::Run({"/bin/sh", "-c", "sleep 30 & sleep 30"}, milliseconds(200));
    EXPECT_TRUE(outcome.timedOut);
    EXPECT_EQ(outcome.exitCode, -1);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

TEST(ChildProcess, SaysWhyAProgramCannotStart) {
    const server::ChildOutcome outcome = server::ChildProcess::Run({"/no/such/program"}, milliseconds(1000));
    EXPECT_FALSE(outcome.started);
    EXPECT_NE(outcome.failure.find("/no/such/program"), std::string::npos) << outcome.failure;
}

}  // namespace
