#pragma once
// Making the App the command line asks for: its prefs store in the data folder, its host, and
// every scene and template of the game registered.
#include <memory>
#include <string>

#include "app/command_line.h"
#include "runtime/core/app.h"

namespace app {

struct MadeApp {
    std::unique_ptr<rt::App> app;
    std::string error;  // why there is no app
};

MadeApp makeApp(const CommandLine& commandLine, bool headless);

// Registers the game's scenes and templates (after the graphics device is set: content makes its
// textures then), then starts the named scene, or the first of the build; false for an unknown
// name, logged with the names of the scenes there are.
bool startFirstScene(rt::App& app, const std::string& name);

}  // namespace app
