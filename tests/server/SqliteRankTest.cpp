#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "TempFolder.h"
#include "server/SqliteBoardStore.h"

namespace {

// What a board should hold: each name's best score and the moment it was reached, counted across
// boards as the store counts it.
class ExpectedBoards {
public:
    void Submit(const std::string& board, const std::string& name, std::int32_t score) {
        ++clock;
        auto [entry, added] = boards[board].try_emplace(name, Reached{score, clock});
        if (!added && score > entry->second.score) {
            entry->second = {score, clock};
        }
    }

    int Rank(const std::string& board, const std::string& name) const {
        const auto& entries = boards.at(board);
        const Reached own = entries.at(name);
        return 1 + static_cast<int>(std::count_if(entries.begin(), entries.end(), [&](const auto& other) {
                   return other.second.score > own.score ||
                          (other.second.score == own.score && other.second.moment < own.moment);
               }));
    }

    std::int32_t Score(const std::string& board, const std::string& name) const {
        return boards.at(board).at(name).score;
    }

    std::vector<server::RankedEntry> Ranking(const std::string& board) const {
        std::vector<server::RankedEntry> ranking;
        for (const auto& [name, reached] : boards.at(board)) {
            ranking.push_back({Rank(board, name), name, reached.score});
        }
        std::sort(ranking.begin(), ranking.end(), [](const auto& a, const auto& b) { return a.rank < b.rank; });
        return ranking;
    }

private:
    struct Reached {
        std::int32_t score;
        std::int64_t moment;
    };

    std::map<std::string, std::map<std::string, Reached>> boards;
    std::int64_t clock = 0;
};

void ExpectSameRanking(const std::vector<server::RankedEntry>& actual,
                       const std::vector<server::RankedEntry>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(actual[i].rank, expected[i].rank) << "row " << i;
        EXPECT_EQ(actual[i].name, expected[i].name) << "row " << i;
        EXPECT_EQ(actual[i].score, expected[i].score) << "row " << i;
    }
}

// A file as earlier versions of the service left it: the same table, rows numbered by the moment
// their score was reached, and none of the indexes the store now relies on.
void WriteEarlierBoardFile(const std::filesystem::path& file, const std::vector<std::string>& rows) {
    sqlite3* connection = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &connection), SQLITE_OK);
    std::string sql =
        "CREATE TABLE entries (board TEXT NOT NULL, name TEXT NOT NULL, score INTEGER NOT NULL,"
        " reached INTEGER NOT NULL, PRIMARY KEY (board, name)) WITHOUT ROWID;";
    for (const auto& row : rows) {
        sql += "INSERT INTO entries VALUES " + row + ";";
    }
    EXPECT_EQ(sqlite3_exec(connection, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(connection);
    sqlite3_close(connection);
}

// Each name's `reached` moment as the file holds it: the order the store wrote the entries in.
std::map<std::string, std::int64_t> ReachedMoments(const std::filesystem::path& file) {
    sqlite3* connection = nullptr;
    std::map<std::string, std::int64_t> moments;
    EXPECT_EQ(sqlite3_open(file.c_str(), &connection), SQLITE_OK);
    sqlite3_stmt* query = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(connection, "SELECT name, reached FROM entries", -1, &query, nullptr), SQLITE_OK);
    while (sqlite3_step(query) == SQLITE_ROW) {
        moments[reinterpret_cast<const char*>(sqlite3_column_text(query, 0))] = sqlite3_column_int64(query, 1);
    }
    sqlite3_finalize(query);
    sqlite3_close(connection);
    return moments;
}

}  // namespace

// Submissions arriving together are written together; each must still get the rank it had the
// moment it was written, counting only the entries written before it.
TEST(SqliteRanking, GivesSubmissionsArrivingTogetherTheRanksTheyHadWhenWritten) {
    TempFolder folder;
    const auto file = folder.Path() / "leaderboard.db";
    server::SqliteBoardStore store(file);
    constexpr int clients = 16;
    constexpr int submissionsEach = 40;
    struct Submitted {
        std::string name;
        std::int32_t score;
        int rank;
    };
    std::vector<std::vector<Submitted>> submitted(clients);
    std::vector<std::thread> threads;
    for (int client = 0; client < clients; ++client) {
        threads.emplace_back([&, client] {
            for (int i = 0; i < submissionsEach; ++i) {
                // Appended, not concatenated: GCC 12 -O2 misreads the temporaries' copy in a thread body.
                std::string name = "C";
                name += std::to_string(client);
                name += '-';
                name += std::to_string(i);
                const std::int32_t score = (client * 7 + i * 3) % 10 * 100;
                submitted[client].push_back({name, score, store.Submit("board", name, score).rank});
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }

    const auto moments = ReachedMoments(file);
    for (const auto& own : submitted) {
        for (const Submitted& entry : own) {
            int ahead = 0;
            for (const auto& others : submitted) {
                ahead += static_cast<int>(std::count_if(others.begin(), others.end(), [&](const Submitted& other) {
                    return moments.at(other.name) < moments.at(entry.name) && other.score >= entry.score;
                }));
            }
            EXPECT_EQ(entry.rank, ahead + 1) << entry.name;
        }
    }
}

// Thousands of entries on few distinct scores, so most ranks are decided by who reached the score
// first, with improvements and unimproved resubmissions mixed in, over two boards that must not
// count each other.
TEST(SqliteRanking, RanksEveryTieOnABoardOfThousandsByWhoReachedTheScoreFirst) {
    TempFolder folder;
    server::SqliteBoardStore store(folder.Path() / "leaderboard.db");
    ExpectedBoards expected;
    std::mt19937 random(7);
    std::uniform_int_distribution<int> player(0, 2999);
    std::uniform_int_distribution<int> scoreStep(0, 40);
    const std::vector<std::string> boards = {"first", "second"};

    for (int i = 0; i < 5000; ++i) {
        const std::string& board = boards[i % 7 == 0 ? 1 : 0];
        const std::string name = "Player" + std::to_string(player(random));
        const std::int32_t score = scoreStep(random) * 50;
        expected.Submit(board, name, score);
        const server::RankedEntry entry = store.Submit(board, name, score);
        ASSERT_EQ(entry.score, expected.Score(board, name)) << "submission " << i;
        ASSERT_EQ(entry.rank, expected.Rank(board, name)) << "submission " << i << " of " << name;
    }
    for (const auto& board : boards) {
        SCOPED_TRACE(board);
        ExpectSameRanking(store.Top(board, 10000), expected.Ranking(board));
    }
}

TEST(SqliteRanking, OpensABoardFileOfAnEarlierVersionAndRanksItTheSame) {
    TempFolder folder;
    const auto file = folder.Path() / "leaderboard.db";
    WriteEarlierBoardFile(file, {"('b', 'Ani', 700, 2)", "('b', 'Budi', 500, 1)", "('b', 'Citra', 500, 4)",
                                 "('b', 'Dewi', 500, 3)", "('other', 'Eka', 900, 5)"});
    server::SqliteBoardStore store(file);

    ExpectSameRanking(store.Top("b", 100),
                      {{1, "Ani", 700}, {2, "Budi", 500}, {3, "Dewi", 500}, {4, "Citra", 500}});
    // New moments carry on after the file's last one, so a tie made now ranks behind the old ones.
    EXPECT_EQ(store.Submit("b", "Fajar", 500).rank, 5);
    EXPECT_EQ(store.Submit("b", "Citra", 600).rank, 2);
    EXPECT_EQ(store.Submit("b", "Budi", 400).rank, 3);
}
