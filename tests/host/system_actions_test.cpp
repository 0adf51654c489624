// Only web addresses are ever handed to the system's browser.
#include "host/system_actions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/store_links.h"

namespace host {
namespace {

struct UrlCase {
    const char* url;
    bool opened;
};

TEST(SystemActionsTest, OnlyHttpAndHttpsAddressesAreOpened) {
    const UrlCase cases[] = {
        {"https://play.google.com/store/apps/details?id=x", true},
        {"http://example.org", true},
        {"HTTPS://EXAMPLE.ORG/A", true},
        {"https://example.org/a%20b", true},
        {"", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.org/file", false},
        {"data:text/html,<b>x</b>", false},
        {"mailto:someone@example.org", false},
        {"https://", false},
        {"https:///etc/passwd", false},
        {"http:example.org", false},
        {" https://example.org", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--flag", false},
        {"httpsx://example.org", false},
        {"/home/player/Pictures", false},
    };
    std::vector<std::string> opened;
    SystemActions actions;
    actions.openUrl = [&](std::string_view url) {
        opened.emplace_back(url);
        // Reports success every time, so a false result from openWebAddress comes from the address
        // check.
        return true;
    };
    for (const UrlCase& c : cases) {
        opened.clear();
        EXPECT_EQ(isWebAddress(c.url), c.opened) << "'" << c.url << "'";
        EXPECT_EQ(openWebAddress(actions, c.url), c.opened) << "'" << c.url << "'";
        // The returned value alone would not show a refused address being handed on, so the
        // recorded calls are counted too.
        EXPECT_EQ(opened.size(), c.opened ? 1u : 0u) << "'" << c.url << "'";
    }
}

TEST(SystemActionsTest, TheStoreLinksAreWebAddresses) {
    EXPECT_TRUE(isWebAddress(store_links::ratePage()));
    EXPECT_TRUE(isWebAddress(store_links::makerPage));
    EXPECT_TRUE(isWebAddress(store_links::sharePage()));
}

TEST(SystemActionsTest, WithoutABrowserNothingOpens) {
    // The address is a good one, so the false result comes from having nothing to open it with.
    EXPECT_FALSE(openWebAddress(SystemActions{}, "https://example.org"));
    EXPECT_FALSE(openWebAddress(SystemActions::loggedOnly(), "https://example.org"));
}

}  // namespace
}  // namespace host
