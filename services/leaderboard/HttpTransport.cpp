/*
 * Runs each posted request as a job on one worker, which sends it through the shared exchange and
 * passes the reply straight to `done`.
 */
#include "services/leaderboard/HttpTransport.h"

#include "services/leaderboard/RequestWorker.h"

namespace services::leaderboard {

class HttpTransport::Impl {
public:
    explicit Impl(std::size_t capacity) : worker(capacity, [this] { exchange.Interrupt(); }) {}

    HttpExchange exchange;
    // Last, so it is joined before the exchange its jobs use goes away.
    RequestWorker worker;
};

HttpTransport::HttpTransport(std::size_t capacity) : impl(std::make_unique<Impl>(capacity)) {}

HttpTransport::~HttpTransport() = default;

bool HttpTransport::TryPost(HttpExchange::Target target, HttpExchange::Request request, Done done) {
    HttpExchange& exchange = impl->exchange;
    // The job owns its target and request, so settings changed later do not reach a request
    // already queued.
    return impl->worker.TryPost([&exchange, target = std::move(target), request = std::move(request),
                                 done = std::move(done)] { done(exchange.Send(target, request)); });
}

}  // namespace services::leaderboard
