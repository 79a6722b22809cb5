/*
 * Runs the leaderboard service as a process, from command line to exit status. The options are
 * parsed into settings, the stop signals are blocked, and Serve then sets up the replay check,
 * opens the store, starts the server and waits. The wait ends when SIGINT or SIGTERM is taken,
 * which gives status 0, or when the server is found no longer serving, which gives 1. An exception
 * thrown while choosing the store or serving is logged in main and also gives 1.
 */
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <ctime>
#include <exception>
#include <string>

#include "server/DataFolder.h"
#include "server/LeaderboardServer.h"
#include "server/ReplayCheck.h"
#include "server/ServerSettings.h"
#include "server/StoreLocation.h"
#include "server/StoreUnavailable.h"

namespace {

// The one list of stop signals, shared by the blocking and the waiting: sigtimedwait can only be
// relied on for signals that are blocked, so the two sets must match.
sigset_t StopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    return signals;
}

// Blocked here before any thread starts, the stop signals stay pending until WaitForStop takes
// them, so stopping runs as ordinary code rather than inside a signal handler.
void BlockStopSignals() {
    // Threads started later inherit this mask. A thread with the signals unblocked could take a
    // SIGTERM and end the process before WaitForStop sees it.
    const sigset_t signals = StopSignals();
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

// The signal that asked for the stop, or 0 when serving ended on its own.
int WaitForStop(const server::LeaderboardServer& server) {
    const sigset_t signals = StopSignals();
    // 200 ms, so a server that stops by itself is noticed within about a fifth of a second, while
    // a signal ends the wait at once.
    const timespec pollInterval{0, 200'000'000};
    while (server.IsServing()) {
        // Returns the signal number, or -1 on a timeout or an interruption; both of those just
        // lead to another look at IsServing.
        const int signal = sigtimedwait(&signals, nullptr, &pollInterval);
        if (signal > 0) {
            return signal;
        }
    }
    return 0;
}

std::string UrlHost(const std::string& host) {
    return host.find(':') == std::string::npos ? host : "[" + host + "]";
}

std::shared_ptr<spdlog::logger> MakeLog() {
    auto log = spdlog::stderr_color_mt("leaderboard");
    log->set_pattern("[%Y-%m-%d %H:%M:%S.%e] [%l] %v");
    // Each line reaches a pipe or a log collector at once, not when a buffer fills.
    log->flush_on(spdlog::level::info);
    return log;
}

// A store setting wins over a database path, and the default path is asked for only when both are
// empty. A malformed store setting throws from Parse.
server::StoreLocation ChosenStore(const std::string& store, const std::string& database) {
    if (!store.empty()) {
        return server::StoreLocation::Parse(store);
    }
    return server::StoreLocation::SqliteFile(database.empty() ? server::DataFolder::DefaultDatabasePath()
                                                              : std::filesystem::path(database));
}

// A Redis that is down at start is no reason to stay down: requests get 503 until it answers.
void ReportUnreachableStore(server::BoardStore& store, spdlog::logger& log) {
    // Only StoreUnavailable is caught. Any other failure passes on to main and ends the start.
    try {
        store.CheckReachable();
    } catch (const server::StoreUnavailable& outage) {
        log.warn("{}; requests get 503 until it answers", outage.what());
    }
}

// Off unless --verify-replays names the game program; the program must be there to start.
std::unique_ptr<server::ReplayCheck> MakeReplayCheck(const server::ReplayCheck::Settings& settings,
                                                     spdlog::logger& log) {
    // A null check stands for replay checking turned off.
    if (settings.gameProgram.empty()) {
        return nullptr;
    }
    // access takes the path as given and does not search PATH, so a bare program name is looked
    // for in the current folder.
    if (access(settings.gameProgram.c_str(), X_OK) != 0) {
        throw std::runtime_error("--verify-replays: " + settings.gameProgram.string() +
                                 " is not a program this service can run");
    }
    // The limit is counted in milliseconds and logged in seconds: 60000 / 1000 gives 60.
    log.info("replays sent with scores are played back by {} (at most {} s each); scores without one are {}",
             settings.gameProgram.string(), settings.timeLimit.count() / 1000,
             settings.requireVerified ? "refused" : "kept unverified");
    return std::make_unique<server::ReplayCheck>(settings);
}

int Serve(const server::ServerSettings& settings, const server::StoreLocation& location,
          const server::ReplayCheck::Settings& replaySettings, spdlog::logger& log,
          std::shared_ptr<spdlog::logger> requestLog) {
    // Declared first so that it is destroyed last, after the server, the store and the uninstaller
    // below.
    const std::unique_ptr<server::ReplayCheck> replayCheck = MakeReplayCheck(replaySettings, log);
    server::ReplayCheck::Install(replayCheck.get());
    // Clears the installed pointer on every way out of Serve, including a throw from Open or
    // Start. Locals are destroyed in reverse order, so this runs once the server is gone but
    // before replayCheck is freed, and the pointer is not left dangling.
    struct Uninstall {
        ~Uninstall() { server::ReplayCheck::Install(nullptr); }
    } uninstall;
    const std::unique_ptr<server::BoardStore> store = location.Open();
    log.info("{}", location.Describe());
    ReportUnreachableStore(*store, log);
    // Works on the store by reference, so it has to stay declared after it and be destroyed before
    // it.
    server::LeaderboardServer server(*store, settings, std::move(requestLog));
    const int port = server.Start();
    // Logs the port Start returned and not the setting, which may be 0 for a free port.
    log.info("listening on http://{}:{}", UrlHost(settings.host), port);
    const int signal = WaitForStop(server);
    // Nobody asked for this end, so the status differs from that of a requested stop, and whatever
    // started the process can tell them apart.
    if (signal == 0) {
        log.error("serving ended unexpectedly");
        return 1;
    }
    // The waited set holds just two signals, so one that is not SIGINT is SIGTERM.
    log.info("stopping on {}", signal == SIGINT ? "SIGINT" : "SIGTERM");
    server.Stop();
    log.info("stopped");
    return 0;
}

// What a browser sends as Origin: a scheme and a host with an optional port, nothing after them.
CLI::Validator OriginRule() {
    // CLI11 takes an empty string as acceptance and any other as the error to show.
    return CLI::Validator(
        [](std::string& origin) -> std::string {
            const bool web = origin.starts_with("http://") || origin.starts_with("https://");
            const std::size_t hostStart = origin.find("//") + 2;
            if (!web || origin.size() == hostStart || origin.find('/', hostStart) != std::string::npos) {
                return "an origin is http://HOST[:PORT] or https://HOST[:PORT], not \"" + origin + "\"";
            }
            return {};
        },
        "ORIGIN");
}

// The limits on connections and requests, in milliseconds where they are times.
struct Timeouts {
    // Holds the durations as plain numbers for the option parser to write to. They start from the
    // settings' own values, so an option left out keeps its default.
    explicit Timeouts(const server::ServerSettings& settings)
        : read(settings.readTimeout.count()),
          head(settings.headTimeout.count()),
          body(settings.bodyTimeout.count()) {}

    // Has to run after parsing; until then the settings still hold their old limits.
    void ApplyTo(server::ServerSettings& settings) const {
        settings.readTimeout = std::chrono::milliseconds(read);
        settings.headTimeout = std::chrono::milliseconds(head);
        settings.bodyTimeout = std::chrono::milliseconds(body);
    }

    long read;
    long head;
    long body;
};

void AddLimitOptions(CLI::App& app, server::ServerSettings& settings, Timeouts& timeouts) {
    // From 1 ms to ten minutes. Zero is refused, so a time limit cannot be switched off this way.
    const auto milliseconds = CLI::Range(1L, 600'000L);
    // capture_default_str records the value the variable holds at this moment for the help text,
    // so the defaults must be in place before the options are added.
    app.add_option("--read-timeout-ms", timeouts.read,
                   "Milliseconds a connection may stay idle between requests, or silent within one, before "
                   "it is closed (the keep-alive idle timeout)")
        ->check(milliseconds)
        ->capture_default_str();
    app.add_option("--head-timeout-ms", timeouts.head,
                   "Milliseconds for a whole request line and header fields to arrive")
        ->check(milliseconds)
        ->capture_default_str();
    app.add_option("--body-timeout-ms", timeouts.body,
                   "Milliseconds for a whole request body to arrive once its head has, and for a reply to be "
                   "taken")
        ->check(milliseconds)
        ->capture_default_str();
    // This and the options below write straight into the settings and need no step after parsing.
    app.add_option("--max-head-bytes", settings.maxHeadBytes,
                   "Bytes of request line and header fields together; a longer head gets 431")
        ->check(CLI::Range(std::size_t{1024}, std::size_t{1024 * 1024}))
        ->capture_default_str();
    app.add_option("--max-body-bytes", settings.maxBodyBytes,
                   "Bytes of request body read; a longer body gets 400 unread (a body without a replay is "
                   "held to 4096 bytes whatever this says)")
        ->check(CLI::Range(std::size_t{4096}, std::size_t{64 * 1024 * 1024}))
        ->capture_default_str();
    app.add_option("--max-connections-per-address", settings.maxConnectionsPerAddress,
                   "Connections one client address may hold open; more are refused at once")
        ->check(CLI::Range(1, 1'000'000))
        ->capture_default_str();
    app.add_option("--max-connections", settings.maxConnections,
                   "Connections open in all; more are refused at once")
        ->check(CLI::Range(1, 1'000'000))
        ->capture_default_str();
    app.add_option("--io-threads", settings.ioThreads,
                   "Threads reading and writing every connection and answering its requests")
        ->check(CLI::Range(1, 256))
        ->capture_default_str();
    app.add_option("--workers", settings.workerThreads,
                   "Threads playing back the replays of submissions (with --verify-replays)")
        ->check(CLI::Range(1, 4096))
        ->capture_default_str();
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{
        "Jalanan leaderboard service: boards of best scores over HTTP and JSON, kept in SQLite or Redis."};
    server::ServerSettings settings;
    std::string database;
    std::string store;
    // Built from the untouched settings, and kept in main because the options write into it during
    // parsing.
    Timeouts timeouts(settings);
    app.add_option("--host", settings.host, "Address to listen on")->capture_default_str();
    app.add_option("--port", settings.port, "TCP port; 0 picks a free one")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    // Kept so that --store can exclude it: giving both options is a parse error, not a silent
    // choice between them.
    auto* databaseOption = app.add_option("--db", database,
                                          "SQLite database file, the same as --store sqlite:PATH (default: "
                                          "$XDG_DATA_HOME/jalanan/leaderboard.db, else "
                                          "~/.local/share/jalanan/leaderboard.db)");
    app.add_option("--store", store,
                   "Where the boards are kept: sqlite:PATH, or redis://HOST:PORT for several service "
                   "processes sharing one Redis (the write limit is then kept there too)")
        ->excludes(databaseOption);
    app.add_option("--writes-per-minute", settings.writesPerMinute,
                   "Submissions admitted per client address per minute; 0 turns the limit off")
        ->check(CLI::NonNegativeNumber)
        ->capture_default_str();
    AddLimitOptions(app, settings, timeouts);
    app.add_option("--allow-origin", settings.allowedOrigins,
                   "Let pages served from this origin (scheme://host[:port], as a browser names it) call the "
                   "API; repeat for more; none by default")
        ->check(OriginRule());
    server::ReplayCheck::Settings replaySettings;
    std::string gameProgram;
    int replayTimeLimitSeconds = 60;
    // Kept so that --require-verified can depend on it; that flag alone is a parse error.
    auto* verifyOption =
        app.add_option("--verify-replays", gameProgram,
                       "Check the replay sent with a score by playing it back with this jalanan program (the "
                       "build the players run), admitting the score as verified only when the replay reaches "
                       "it; off by default");
    app.add_flag("--require-verified", replaySettings.requireVerified,
                 "With --verify-replays: refuse a score sent without its replay instead of keeping it "
                 "unverified")
        ->needs(verifyOption);
    app.add_option("--replay-time-limit", replayTimeLimitSeconds,
                   "Seconds one replay may take to play back before it is refused")
        ->check(CLI::Range(1, 3600))
        ->capture_default_str();
    app.add_option("--replay-checks", replaySettings.parallelChecks,
                   "Replays played back at once; submissions beyond them get 503")
        ->check(CLI::Range(1, 64))
        ->capture_default_str();
    // Returns from main on --help or a bad option, so nothing below runs with half-read settings.
    CLI11_PARSE(app, argc, argv);
    timeouts.ApplyTo(settings);
    // Stays empty when --verify-replays is not given, which is what turns the check off in
    // MakeReplayCheck.
    replaySettings.gameProgram = gameProgram;
    replaySettings.timeLimit = std::chrono::seconds(replayTimeLimitSeconds);

    // A client that hangs up during a reply must cost that reply only, not the process.
    std::signal(SIGPIPE, SIG_IGN);
    BlockStopSignals();
    const auto log = MakeLog();
    try {
        // ChosenStore is called inside the try, so a malformed --store is logged like other
        // failures. The log goes in twice: by reference for Serve's own lines, and shared for the
        // server's request log.
        return Serve(settings, ChosenStore(store, database), replaySettings, *log, log);
    } catch (const std::exception& error) {
        log->error("{}", error.what());
        return 1;
    }
}
