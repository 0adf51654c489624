#pragma once
// No host at all, as in a desktop build without the phone: every call does nothing.
#include "runtime/core/host_channel.h"

namespace host {

class NoHost final : public rt::HostChannel {
public:
    bool present() const override { return false; }
    void call(std::string_view, std::string_view) override {}
    bool ask(std::string_view) override { return false; }
    void update(double, std::vector<rt::HostCallback>&) override {}
};

}  // namespace host
