/*
 * Keeps each call and question in one list, in the order made, stamped with the clock's frame and
 * time; the counts scan that list, and clear() leaves the set answers alone.
 */
#include "host/recording_host.h"

#include <algorithm>

#include "runtime/core/clock.h"

namespace host {

void RecordingHost::call(std::string_view method, std::string_view text) {
    calls_.push_back({std::string(method), std::string(text), clock_.frameCount(), clock_.time()});
}

bool RecordingHost::ask(std::string_view method) {
    // Questions are recorded too, with empty text, so count(method) includes them. A method
    // without a set answer gets false.
    calls_.push_back({std::string(method), "", clock_.frameCount(), clock_.time()});
    auto it = answers_.find(method);
    return it != answers_.end() && it->second;
}

int RecordingHost::count(std::string_view method) const {
    return static_cast<int>(std::count_if(calls_.begin(), calls_.end(), [&](const RecordedCall& c) { return c.method == method; }));
}

int RecordingHost::count(std::string_view method, std::string_view text) const {
    return static_cast<int>(std::count_if(calls_.begin(), calls_.end(),
                                          [&](const RecordedCall& c) { return c.method == method && c.text == text; }));
}

}  // namespace host
