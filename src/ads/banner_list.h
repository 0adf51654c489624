#pragma once
// What the banner server's list says, read without trusting it: the list is text whose second
// piece, split at every "=", is the package id of the app the banners promote.
#include <optional>
#include <string>
#include <string_view>

namespace ads {

// The list's package piece, taken as it stands; nothing when the list has no "=".
std::optional<std::string> bannerListPackage(std::string_view list);

// Letters, digits and "_" in segments joined by single dots, each segment starting with a
// letter, at most 255 characters: what a store's package id looks like. Nothing else is ever
// put into a store address.
bool isValidPackageId(std::string_view id);

// `text` from the network as it may go into a log line: control bytes shown as "?", at most 80.
std::string printable(std::string_view text);

}  // namespace ads
