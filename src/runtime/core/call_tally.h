#pragma once
// A bounded record of calls by (method, text): how many of each kind were made, and the latest
// ones in full. A long run (a bot's tour, a soak test) makes calls without end, so only the
// counts stay for good; the full records are a window of the most recent.
//
// Record: any struct with std::string fields `method` and `text`. Not thread-safe.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>

namespace rt {

template <typename Record> class CallTally {
public:
    static constexpr size_t keptRecords = 256;    // full records kept, the newest last
    static constexpr size_t countedTexts = 4096;  // (method, text) pairs counted apart

    void add(Record record) {
        ++total_;
        ++byMethod_[record.method];
        std::string key = pairKey(record.method, record.text);
        if (auto it = byText_.find(key); it != byText_.end()) ++it->second;
        else if (byText_.size() < countedTexts) byText_.emplace(std::move(key), 1);
        else textsOverflowed_ = true;
        recent_.push_back(std::move(record));
        if (recent_.size() > keptRecords) recent_.pop_front();
    }

    int count(std::string_view method) const {
        const auto it = byMethod_.find(std::string(method));
        return it == byMethod_.end() ? 0 : it->second;
    }

    // Exact for the first `countedTexts` pairs seen; a pair first seen after those is counted
    // among the kept records only.
    int count(std::string_view method, std::string_view text) const {
        if (const auto it = byText_.find(pairKey(method, text)); it != byText_.end()) return it->second;
        if (!textsOverflowed_) return 0;
        int n = 0;
        for (const Record& r : recent_) n += r.method == method && r.text == text;
        return n;
    }

    // The latest `keptRecords` calls, oldest first.
    const std::deque<Record>& recent() const { return recent_; }
    uint64_t total() const { return total_; }

    void clear() { *this = CallTally(); }

private:
    // Unambiguous whatever bytes the two hold: the method's length leads.
    static std::string pairKey(std::string_view method, std::string_view text) {
        std::string key = std::to_string(method.size());
        key += ':';
        key += method;
        key += text;
        return key;
    }

    std::unordered_map<std::string, int> byMethod_;
    std::unordered_map<std::string, int> byText_;
    std::deque<Record> recent_;
    uint64_t total_ = 0;
    bool textsOverflowed_ = false;
};

}  // namespace rt
