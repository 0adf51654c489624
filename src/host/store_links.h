#pragma once
// Where "Rate", "More" and "Share" take the player: the addresses of this build's store listing,
// the maker's page and the share page; and the privacy policy the main scene's privacy card
// opens. One place for them, so a release changes one file.
#include <string>
#include <string_view>

namespace host::store_links {

inline constexpr std::string_view packageId = "com.blasterarcade.toyguns";
// The store listing of a package is this prefix followed by its id.
inline constexpr std::string_view storePagePrefix = "https://play.google.com/store/apps/details?id=";
// Every game of the maker ("More").
inline constexpr std::string_view makerPage = "https://play.google.com/store/apps/developer?id=Blaster+Arcade";
// The privacy policy (https only: the card refuses anything else).
inline constexpr std::string_view privacyPage = "https://www.blasterarcade.com/privacy";
// The maker's page on the social network (the jigsaw's settings link to it).
inline constexpr std::string_view socialPage = "https://www.facebook.com/blasterarcade";
// A share page that takes the address to pass on, percent-encoded, after this prefix.
inline constexpr std::string_view sharePagePrefix = "https://www.addtoany.com/share?url=";

// "Rate": the listing of this game.
inline std::string ratePage() { return std::string(storePagePrefix) + std::string(packageId); }

// "Share": the share page, passing on the listing.
inline std::string sharePage() {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string page(sharePagePrefix);
    for (const char ch : ratePage()) {
        const auto c = static_cast<unsigned char>(ch);
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '_' || c == '.' || c == '~';
        if (plain) {
            page += ch;
        } else {
            page += '%';
            page += hex[c >> 4];
            page += hex[c & 0xf];
        }
    }
    return page;
}

}  // namespace host::store_links
