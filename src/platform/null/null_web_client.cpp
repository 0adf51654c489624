/*
 * Queues each request with its reason for failing and answers it from poll, so start returns the
 * id before the callback runs.
 */
#include "platform/null/null_web_client.h"

#include <algorithm>

namespace rt {

uint64_t NullWebClient::start(const std::string& url, Done done) {
    return refuse(url, "no network in this run", std::move(done));
}

uint64_t NullWebClient::refuse(std::string url, std::string why, Done done) {
    asked_.push_back(std::move(url));
    const uint64_t id = nextId_++;
    waiting_.push_back({id, std::move(why), std::move(done)});
    return id;
}

void NullWebClient::cancel(uint64_t id) {
    // poll has already emptied waiting_, so the id is noted for its loop to skip.
    if (answering_) cancelledWhileAnswering_.push_back(id);
    std::erase_if(waiting_, [id](const Waiting& w) { return w.id == id; });
}

void NullWebClient::poll() {
    std::vector<Waiting> answering;
    // Swapping the queue out lets callbacks start requests without disturbing the loop; those wait
    // for the next poll.
    answering.swap(waiting_);
    answering_ = true;
    for (Waiting& w : answering) {
        if (std::find(cancelledWhileAnswering_.begin(), cancelledWhileAnswering_.end(), w.id) != cancelledWhileAnswering_.end())
            continue;
        WebReply reply;
        reply.error = std::move(w.why);
        if (w.done) w.done(reply);
    }
    answering_ = false;
    cancelledWhileAnswering_.clear();
}

}  // namespace rt
