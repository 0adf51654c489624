#include "app/game_main.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// The game's large buffers (sheets being drawn, sounds being made, pictures read from disk) live
// for a moment, some on the asset cache's workers. Given back to the system as soon as they are
// freed, they do not stay counted in the game's memory; glibc would otherwise raise its mapping
// threshold after the first such free and keep later ones in its heaps (one heap a thread).
void giveLargeBuffersBack() {
#if defined(__GLIBC__)
    constexpr int largeBuffer = 256 << 10;  // bytes
    mallopt(M_MMAP_THRESHOLD, largeBuffer);
    mallopt(M_TRIM_THRESHOLD, largeBuffer);
#endif
}

}  // namespace

int main(int argc, char** argv) {
    giveLargeBuffersBack();
    return app::runGame(argc, argv);
}
