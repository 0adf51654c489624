/*
 * Checks that the data folder is placed under XDG_DATA_HOME when that holds an absolute path and
 * under .local/share in HOME otherwise, with each case setting both variables for its own turn of
 * the loop.
 */
#include "runtime/core/data_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace rt {
namespace {

// Sets or clears an environment variable for one scope, then puts it back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    const char* name_;
    // A copy, since setenv may overwrite what getenv pointed to. No value means the variable was
    // unset, which is kept apart from set but empty.
    std::optional<std::string> old_;
};

TEST(DataFolderTest, FollowsXdgDataHomeElseHome) {
    struct Case {
        const char* xdg;
        const char* home;
        std::string expected;
    };
    const Case cases[] = {
        {"/data/xdg", "/home/ana", "/data/xdg/blaster-arcade"},
        {"/data/xdg/", "/home/ana", "/data/xdg/blaster-arcade"},
        {nullptr, "/home/ana", "/home/ana/.local/share/blaster-arcade"},
        {"", "/home/ana", "/home/ana/.local/share/blaster-arcade"},
        {"relative/dir", "/home/ana", "/home/ana/.local/share/blaster-arcade"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xdg ? c.xdg : "(unset)");
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(defaultDataFolder(), c.expected);
    }
}

}  // namespace
}  // namespace rt
