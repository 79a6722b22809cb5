#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <future>

#include "services/leaderboard/RequestWorker.h"

namespace {

// A write to a connection the other side has closed raises SIGPIPE, whose default action would
// end the game; a pipe with its reading end closed does the same without any timing.
TEST(RequestWorker, AJobWritingToAClosedConnectionLeavesTheProcessRunning) {
    const auto previousAction = std::signal(SIGPIPE, SIG_DFL);
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    close(ends[0]);
    std::promise<long> written;
    {
        services::leaderboard::RequestWorker worker(1, [] {});
        ASSERT_TRUE(worker.TryPost([&] { written.set_value(write(ends[1], "x", 1)); }));
        EXPECT_EQ(written.get_future().get(), -1);
    }
    close(ends[1]);
    std::signal(SIGPIPE, previousAction);
}

}  // namespace
