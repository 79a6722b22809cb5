/*
 * Keeps a table of open connections and a count per address in step under one mutex. Enter
 * reserves a place, Leave gives it back, and CloseAll runs the close callbacks, then sleeps until
 * Leave has emptied the table.
 */
#include "server/OpenConnections.h"

#include <vector>

namespace server {

OpenConnections::OpenConnections(int maxPerAddress, int maxInAll)
    : maxPerAddress(maxPerAddress), maxInAll(maxInAll) {}

long OpenConnections::Enter(const std::string& address, std::function<void()> close) {
    const std::lock_guard lock(mutex);
    int& fromAddress = perAddress[address];
    if (fromAddress >= maxPerAddress || static_cast<int>(open.size()) >= maxInAll) {
        // The lookup above created a zero count for a new address; erasing it keeps refused
        // addresses from piling up.
        if (fromAddress == 0) {
            perAddress.erase(address);
        }
        return 0;
    }
    ++fromAddress;
    open.emplace(++lastId, Entry{address, std::move(close)});
    return lastId;
}

void OpenConnections::Leave(long connection) {
    const std::lock_guard lock(mutex);
    const auto found = open.find(connection);
    if (found == open.end()) {
        return;
    }
    const auto count = perAddress.find(found->second.address);
    if (--count->second == 0) {
        perAddress.erase(count);
    }
    open.erase(found);
    if (open.empty()) {
        allLeft.notify_all();
    }
}

void OpenConnections::CloseAll() {
    std::vector<std::function<void()>> closers;
    std::unique_lock lock(mutex);
    for (const auto& [id, entry] : open) {
        // Copied, since Leave may erase the entry before its closer is called.
        closers.push_back(entry.close);
    }
    lock.unlock();
    // Outside the lock: a connection may leave while it is being closed.
    for (const auto& close : closers) {
        close();
    }
    lock.lock();
    allLeft.wait(lock, [this] { return open.empty(); });
}

}  // namespace server
