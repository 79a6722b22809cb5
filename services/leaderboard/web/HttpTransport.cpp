// The browser's side of HttpTransport: each request is an asynchronous fetch on the page's thread, one
// at a time, so the replies come back in the order the requests were posted, as on the desktop.
#include "services/leaderboard/HttpTransport.h"

#include <emscripten/fetch.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <deque>
#include <optional>
#include <string>

namespace services::leaderboard {
namespace {

struct Pending {
    HttpExchange::Target target;
    HttpExchange::Request request;
    HttpTransport::Done done;
};

std::string UrlOf(const Pending& pending) {
    const ServiceUrl& url = pending.target.url;
    return "http://" + url.Host() + ":" + std::to_string(url.Port()) + url.PathFor(pending.request.path);
}

LeaderboardResult<HttpReply> ReplyOf(const emscripten_fetch_t& fetch, const Pending& pending) {
    const HttpExchange::Target& target = pending.target;
    // The browser tells a refused connection, a cross-origin refusal and a lost network apart only
    // in its own console: to the page they are all status 0.
    if (fetch.status == 0) {
        return LeaderboardResult<HttpReply>::Failed(
            {LeaderboardFailure::Kind::Unreachable, 0, "no answer from " + target.url.Text()});
    }
    if (fetch.numBytes > pending.request.maxReplyBytes) {
        return LeaderboardResult<HttpReply>::Failed(
            {LeaderboardFailure::Kind::BadResponse, 0, "the reply is longer than it may be"});
    }
    HttpReply reply;
    reply.status = fetch.status;
    reply.body.assign(fetch.data, static_cast<std::size_t>(fetch.numBytes));
    return LeaderboardResult<HttpReply>::Success(std::move(reply));
}

}  // namespace

// A fetch in flight cannot be called back off: closing it frees the fetch while the browser still
// writes into it when the answer comes. So the transport's state stays alive, orphaned, until then
// and deletes itself.
class HttpTransport::Impl {
public:
    explicit Impl(std::size_t capacity) : capacity(capacity) {}

    bool TryPost(Pending pending) {
        if (waiting.size() >= capacity) {
            return false;
        }
        waiting.push_back(std::move(pending));
        if (!inFlight) {
            StartNext();
        }
        return true;
    }

    // The owner goes away: nothing more is sent and no callback runs.
    void Orphan() {
        waiting.clear();
        orphaned = true;
        if (!inFlight) {
            delete this;
        }
    }

private:
    void StartNext() {
        if (waiting.empty()) {
            return;
        }
        current = std::move(waiting.front());
        waiting.pop_front();
        url = UrlOf(*current);
        emscripten_fetch_attr_t attributes;
        emscripten_fetch_attr_init(&attributes);
        std::strncpy(attributes.requestMethod, current->request.method.c_str(),
                     sizeof attributes.requestMethod - 1);
        attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
        // The browser has one timeout for the whole request: the time to connect and to read.
        const auto readTimeout = std::max(current->target.readTimeout, current->request.leastReadTimeout);
        attributes.timeoutMSecs =
            static_cast<unsigned>((current->target.connectTimeout + readTimeout).count());
        attributes.requestHeaders = current->request.body.empty() ? nullptr : jsonHeaders.data();
        attributes.requestData = current->request.body.empty() ? nullptr : current->request.body.c_str();
        attributes.requestDataSize = current->request.body.size();
        attributes.userData = this;
        attributes.onsuccess = &Impl::Finished;
        attributes.onerror = &Impl::Finished;
        inFlight = true;
        emscripten_fetch(&attributes, url.c_str());
    }

    // A status other than 2xx comes here too: the client reads the service's error text from it.
    static void Finished(emscripten_fetch_t* fetch) {
        Impl* self = static_cast<Impl*>(fetch->userData);
        self->inFlight = false;
        if (self->orphaned) {
            emscripten_fetch_close(fetch);
            delete self;
            return;
        }
        const LeaderboardResult<HttpReply> reply = ReplyOf(*fetch, *self->current);
        emscripten_fetch_close(fetch);
        Done done = std::move(self->current->done);
        self->current.reset();
        done(reply);
        self->StartNext();
    }

    static inline std::array<const char*, 3> jsonHeaders{"Content-Type", "application/json", nullptr};

    const std::size_t capacity;
    std::deque<Pending> waiting;
    std::optional<Pending> current;
    std::string url;
    bool inFlight = false;
    bool orphaned = false;
};

HttpTransport::HttpTransport(std::size_t capacity) : impl(std::make_unique<Impl>(capacity)) {}

HttpTransport::~HttpTransport() {
    impl.release()->Orphan();
}

bool HttpTransport::TryPost(HttpExchange::Target target, HttpExchange::Request request, Done done) {
    return impl->TryPost({std::move(target), std::move(request), std::move(done)});
}

}  // namespace services::leaderboard
