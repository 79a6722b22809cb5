#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace services::ads {

// A list of handlers for one kind of ad event; ad code adds to it, the platform raises it from
// its Poll on the main thread.
template <class... Args>
class AdEvent {
public:
    using Handler = std::function<void(Args...)>;

    void Add(Handler handler) { handlers.push_back(std::move(handler)); }

    // Calls every handler in the order added. A handler added while raising waits for the next
    // raise, so a handler may subscribe more without being called twice.
    void Raise(Args... args) const {
        const std::vector<Handler> calling = handlers;
        for (const Handler& handler : calling) {
            handler(args...);
        }
    }

private:
    std::vector<Handler> handlers;
};

}  // namespace services::ads
