// Writes the desktop icon at the sizes a desktop asks for: FOLDER/<N>x<N>/apps/blaster-arcade.png,
// the layout of the hicolor icon theme. Run by the build; nothing the player runs.
#include <filesystem>
#include <iostream>
#include <string>

#include "content/desktop/app_icon.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make-icons FOLDER\n";
        return 2;
    }
    namespace fs = std::filesystem;
    for (int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
        const fs::path folder = fs::path(argv[1]) / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
        std::error_code ec;
        fs::create_directories(folder, ec);
        if (!rt::savePng(content::app_icon::draw(size), (folder / "blaster-arcade.png").string())) {
            std::cerr << "make-icons: cannot write in " << folder << "\n";
            return 1;
        }
    }
    return 0;
}
