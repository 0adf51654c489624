/*
 * Takes a package out of arbitrary text and checks what its users rely on: no '=' in it, a strict
 * alphabet once it passes as an id, and no control bytes once made printable.
 */
#include "ads/banner_list.h"

#include "fuzz/fuzz_targets.h"

#include <cctype>

namespace fuzz {

std::string bannerList(std::span<const uint8_t> input) {
    const std::string_view text = asText(input);
    const auto package = ads::bannerListPackage(text);
    if (!package) return text.find('=') == std::string_view::npos ? std::string() : "a list with '=' gave no piece";
    if (package->find('=') != std::string::npos) return "the piece holds an '='";
    // Whatever passes as a package id is safe in an address: letters, digits, '_' and '.' only.
    if (ads::isValidPackageId(*package))
        for (const char c : *package)
            if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.'))
                return "a package id with a byte an address must not carry";
    // The cast matters where char is signed: bytes from 0x80 up would be negative and count as
    // control bytes.
    for (const char c : ads::printable(*package))
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return "a control byte reached a log line";
    return {};
}

}  // namespace fuzz
