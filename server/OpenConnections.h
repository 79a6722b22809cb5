#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>

namespace server {

// The connections the service holds open, counted per client address and in all, so one client (or
// a crowd of them) cannot take every socket; and a way to close them all when the service stops.
class OpenConnections {
public:
    OpenConnections(int maxPerAddress, int maxInAll);

    // A number identifying the new connection, or 0 when the address or the service already holds
    // as many as it may. `close` is called (from any thread) when the service stops; the holder calls
    // Leave once the connection is closed.
    long Enter(const std::string& address, std::function<void()> close);
    void Leave(long connection);

    // Asks every connection to close and waits until all have left.
    void CloseAll();

private:
    struct Entry {
        std::string address;
        std::function<void()> close;
    };

    const int maxPerAddress;
    const int maxInAll;
    std::mutex mutex;
    std::condition_variable allLeft;
    std::map<long, Entry> open;
    std::map<std::string, int> perAddress;
    long lastId = 0;
};

}  // namespace server
