#pragma once
// The command line's way into a puzzle (--jigsaw-picture, --jigsaw-size, --jigsaw-rotation): the
// jigsaw scene then has no splash, skips its wheel and starts that puzzle, continuing the picture's
// saved board when it is of that size. Without those options the scene opens on its splash and
// wheel as for a player. The puzzle is played and left as any other: the save panel and the done
// menu lead back to the wheel.
#include "runtime/core/component.h"

namespace rt {
class App;
}

namespace jigsaw {
class MainMenuControl;
}

namespace content {

struct JigsawLaunch {
    int picture = 0;
    int size = 4;  // pieces along a side
    bool rotation = false;
    bool given = false;  // the command line asked for this puzzle
};
JigsawLaunch& jigsawLaunch(rt::App& app);

class PuzzleQuickStart : public rt::Component {
public:
    jigsaw::MainMenuControl* control = nullptr;

protected:
    void start() override;

private:
    void Begin();
    JigsawLaunch begin_;
    // Whether the picture's saved board is the one to open: only one of the size asked for.
    bool continues(const JigsawLaunch& launch);
};

}  // namespace content
