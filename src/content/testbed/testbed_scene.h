#pragma once
// A small developer's scene that exercises the runtime through the bot: touchable boxes, a host
// echo, a spawner of short-lived objects and a second room. Reached with --scene Testbed.
namespace rt {
class App;
}

namespace content {

inline constexpr int testbedBuildIndex = 100;

void registerTestbed(rt::App& app);

}  // namespace content
