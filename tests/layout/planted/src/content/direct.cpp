// Planted for the layout test: a game file that includes a platform library directly.
#include <AL/al.h>
