/*
 * Supplies two sets of system actions, one that acts through rt:: and one that only logs, and
 * filters web addresses before they reach openUrl. openWebAddress checks the address first and
 * then calls the action it was given; calling openUrl directly skips that check.
 */
#include "host/system_actions.h"

#include <cctype>

#include "runtime/core/log.h"
#include "runtime/core/system.h"

namespace host {
namespace {

// Only `s` is lowered, so `prefix` must be given in lower case.
bool startsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

SystemActions SystemActions::desktop() {
    return {[](int ms) { return rt::rumble(ms); }, [](std::string_view url) { return rt::openUrl(url); },
            [](std::string_view path) { return rt::openFolder(path); }};
}

// Each action answers false, so a caller sees the request as not carried out.
SystemActions SystemActions::loggedOnly() {
    return {[](int ms) {
                rt::logDebug("host: rumble for ", ms, " ms (headless: none)");
                return false;
            },
            [](std::string_view url) {
                rt::logInfo("host: would open ", url, " (headless: not opened)");
                return false;
            },
            [](std::string_view path) {
                rt::logInfo("host: would show the folder ", path, " (headless: not shown)");
                return false;
            }};
}

bool isWebAddress(std::string_view url) {
    for (const std::string_view scheme : {std::string_view("https://"), std::string_view("http://")}) {
        if (!startsWithNoCase(url, scheme)) continue;
        const std::string_view rest = url.substr(scheme.size());
        if (rest.empty() || rest.front() == '/') return false;  // no host to go to
        // A browser would read control characters and spaces as the end of the address (or worse,
        // as a second argument); a good address has them percent-encoded.
        for (const char c : rest)
            if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return false;
        return true;
    }
    return false;
}

bool openWebAddress(const SystemActions& actions, std::string_view url) {
    if (!isWebAddress(url)) {
        rt::logWarning("host: refused to open '", url, "': only http and https addresses are opened");
        return false;
    }
    // An empty openUrl gives false instead of the exception that calling an empty std::function
    // throws.
    return actions.openUrl && actions.openUrl(url);
}

}  // namespace host
