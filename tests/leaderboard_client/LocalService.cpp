/*
 * Starts a leaderboard server over a database in a new temporary folder and takes both down again.
 * The members are initialised in the order the class declares them, which the constructor relies
 * on: the store needs the folder, the server needs the store, and the port is known once Start()
 * returns.
 */
#include "LocalService.h"

#include <spdlog/sinks/null_sink.h>
#include <stdlib.h>

#include <stdexcept>
#include <system_error>

namespace {

std::filesystem::path MakeTemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "jalanan-lbclient-XXXXXX").string();
    // mkdtemp replaces the X characters inside the string's own buffer, so `pattern` holds the
    // created path afterwards.
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("cannot create a temporary folder from " + pattern);
    }
    return pattern;
}

server::ServerSettings LoopbackSettings() {
    server::ServerSettings settings;
    settings.host = "127.0.0.1";
    // Port 0 lets the system pick a free one.
    settings.port = 0;
    settings.writesPerMinute = 0;
    return settings;
}

}  // namespace

LocalService::LocalService()
    : folder(MakeTemporaryFolder()),
      store(std::make_unique<server::SqliteBoardStore>(folder / "boards.db")),
      service(std::make_unique<server::LeaderboardServer>(
          *store, LoopbackSettings(),
          std::make_shared<spdlog::logger>("lbclient-service",
                                           std::make_shared<spdlog::sinks::null_sink_mt>()))),
      port(service->Start()) {}

// Users go before what they use: server, store, then folder. The error_code overload keeps a
// failed removal from throwing out of the destructor.
LocalService::~LocalService() {
    service->Stop();
    service.reset();
    store.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}
