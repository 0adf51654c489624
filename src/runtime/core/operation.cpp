/*
 * Converts operation arguments between text, int and float, and keeps a table that maps names to
 * callables. A call looks its name up by linear search and passes the argument on unconverted, so
 * the bound function picks the conversion it needs.
 */
#include "runtime/core/operation.h"

#include <charconv>
#include <cstdlib>

namespace rt {

std::string opArgText(const OpArg& arg) {
    if (auto* s = std::get_if<std::string>(&arg)) return *s;
    if (auto* i = std::get_if<int>(&arg)) return std::to_string(*i);
    if (auto* f = std::get_if<float>(&arg)) {
        char buf[32];
        auto [end, ec] = std::to_chars(buf, buf + sizeof buf, *f);
        return ec == std::errc{} ? std::string(buf, end) : std::string();
    }
    return {};
}

int opArgInt(const OpArg& arg) {
    if (auto* i = std::get_if<int>(&arg)) return *i;
    // The cast drops the fraction: 2.9 gives 2 and -2.9 gives -2.
    if (auto* f = std::get_if<float>(&arg)) return static_cast<int>(*f);
    if (auto* s = std::get_if<std::string>(&arg)) {
        int value = 0;
        // Reads a leading number and ignores the rest: "12abc" gives 12. Text with no number at
        // its start, or one too large for int, leaves value at 0.
        std::from_chars(s->data(), s->data() + s->size(), value);
        return value;
    }
    return 0;
}

float opArgFloat(const OpArg& arg) {
    if (auto* f = std::get_if<float>(&arg)) return *f;
    if (auto* i = std::get_if<int>(&arg)) return static_cast<float>(*i);
    if (auto* s = std::get_if<std::string>(&arg)) return std::strtof(s->c_str(), nullptr);
    return 0;
}

void OperationTable::bind(std::string name, Fn fn) {
    for (auto& e : entries_) {
        if (e->name == name) {
            // Replacing the function in place keeps the entry's address and its position.
            e->fn = std::move(fn);
            return;
        }
    }
    entries_.push_back(std::make_unique<Entry>(Entry{std::move(name), std::move(fn)}));
}

const OperationTable::Entry* OperationTable::find(std::string_view name) const {
    for (const auto& e : entries_)
        if (e->name == name) return e.get();
    return nullptr;
}

bool OperationTable::has(std::string_view name) const { return find(name) != nullptr; }

bool OperationTable::call(std::string_view name, const OpArg& arg) const {
    const Entry* e = find(name);
    if (!e) return false;
    e->fn(arg);
    return true;
}

}  // namespace rt
