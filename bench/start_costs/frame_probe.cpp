// Loaded into the game with LD_PRELOAD by start-costs: it watches the game from outside, the way
// a phone's profiler would. Every SDL_GL_SwapWindow is a drawn frame; glDrawElements and
// glDrawArrays (handed out through SDL_GL_GetProcAddress) count its draw calls, and malloc,
// calloc and realloc its heap allocations (the game's own steady frames make none, so these are
// the drivers'). glBufferData and glBufferSubData are watched too, so the allocations a frame's
// vertex uploads cost can be told from those of drawing. At exit it writes one line of figures to
// the file named by $BLASTER_PROBE_OUT:
//
//   first_frame_ns=N longest_frame_ms=F frames=N draws_last=N allocs_median=N upload_allocs_median=N
//
// first_frame_ns is CLOCK_MONOTONIC when the first frame was handed to the display, for the
// launcher to subtract its own clock before exec; longest_frame_ms is the longest gap between two
// swaps after the first.
#include <dlfcn.h>
#include <time.h>

#include <atomic>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

struct SDL_Window;
using SwapFn = void (*)(SDL_Window*);
using ProcFn = void* (*)(const char*);
using DrawElementsFn = void (*)(unsigned, int, unsigned, const void*);
using DrawArraysFn = void (*)(unsigned, int, int);
using BufferDataFn = void (*)(unsigned, std::intptr_t, const void*, unsigned);
using BufferSubDataFn = void (*)(unsigned, std::intptr_t, std::intptr_t, const void*);

DrawElementsFn realDrawElements = nullptr;
DrawArraysFn realDrawArrays = nullptr;
BufferDataFn realBufferData = nullptr;
BufferSubDataFn realBufferSubData = nullptr;

int64_t firstFrame = -1;
int64_t lastFrame = -1;
int64_t longestGap = 0;
uint64_t frames = 0;
uint64_t drawsThisFrame = 0;
uint64_t drawsLastFrame = 0;
std::atomic<uint64_t> allocations{0};
uint64_t allocationsAtSwap = 0;
// Allocations of each frame after the first second's, for the median; a fixed array, so the
// probe allocates nothing itself.
constexpr size_t keptFrames = 4096;
uint64_t frameAllocations[keptFrames];
size_t framesKept = 0;
// The same for the allocations made inside buffer uploads.
uint64_t uploadAllocations = 0;
uint64_t uploadAllocationsAtSwap = 0;
uint64_t frameUploadAllocations[keptFrames];

int64_t nowNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return int64_t(t.tv_sec) * 1000000000 + t.tv_nsec;
}

void drawElements(unsigned mode, int count, unsigned type, const void* indices) {
    ++drawsThisFrame;
    realDrawElements(mode, count, type, indices);
}

void drawArrays(unsigned mode, int first, int count) {
    ++drawsThisFrame;
    realDrawArrays(mode, first, count);
}

void bufferData(unsigned target, std::intptr_t size, const void* data, unsigned usage) {
    const uint64_t before = allocations.load(std::memory_order_relaxed);
    realBufferData(target, size, data, usage);
    uploadAllocations += allocations.load(std::memory_order_relaxed) - before;
}

void bufferSubData(unsigned target, std::intptr_t offset, std::intptr_t size, const void* data) {
    const uint64_t before = allocations.load(std::memory_order_relaxed);
    realBufferSubData(target, offset, size, data);
    uploadAllocations += allocations.load(std::memory_order_relaxed) - before;
}

uint64_t secondHalfMedian(uint64_t* values) {
    const size_t from = framesKept / 2;
    std::sort(values + from, values + framesKept);
    return framesKept > from ? values[from + (framesKept - from) / 2] : 0;
}

void report() {
    const char* path = std::getenv("BLASTER_PROBE_OUT");
    if (!path) return;
    // The medians from the second half of the kept frames: the scene has settled by then.
    const uint64_t median = secondHalfMedian(frameAllocations);
    const uint64_t uploadMedian = secondHalfMedian(frameUploadAllocations);
    if (FILE* out = std::fopen(path, "w")) {
        std::fprintf(out,
                     "first_frame_ns=%lld longest_frame_ms=%.2f frames=%llu draws_last=%llu allocs_median=%llu "
                     "upload_allocs_median=%llu\n",
                     static_cast<long long>(firstFrame), static_cast<double>(longestGap) / 1e6,
                     static_cast<unsigned long long>(frames), static_cast<unsigned long long>(drawsLastFrame),
                     static_cast<unsigned long long>(median), static_cast<unsigned long long>(uploadMedian));
        std::fclose(out);
    }
}

struct Reporter {
    ~Reporter() { report(); }
} reporter;

}  // namespace

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    static auto real = reinterpret_cast<SwapFn>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    real(window);
    const int64_t now = nowNs();
    if (firstFrame < 0) firstFrame = now;
    else longestGap = std::max(longestGap, now - lastFrame);
    lastFrame = now;
    ++frames;
    const uint64_t allocated = allocations.load(std::memory_order_relaxed);
    if (frames > 1 && framesKept < keptFrames) {
        frameUploadAllocations[framesKept] = uploadAllocations - uploadAllocationsAtSwap;
        frameAllocations[framesKept++] = allocated - allocationsAtSwap;
    }
    allocationsAtSwap = allocated;
    uploadAllocationsAtSwap = uploadAllocations;
    drawsLastFrame = drawsThisFrame;
    drawsThisFrame = 0;
}

extern "C" void* __libc_malloc(size_t size);
extern "C" void* __libc_calloc(size_t count, size_t size);
extern "C" void* __libc_realloc(void* p, size_t size);

extern "C" void* malloc(size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}

extern "C" void* calloc(size_t count, size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}

extern "C" void* realloc(void* p, size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(p, size);
}

extern "C" void* SDL_GL_GetProcAddress(const char* name) {
    static auto real = reinterpret_cast<ProcFn>(dlsym(RTLD_NEXT, "SDL_GL_GetProcAddress"));
    void* found = real(name);
    if (!found) return found;
    const std::string_view n(name);
    if (n == "glDrawElements") {
        realDrawElements = reinterpret_cast<DrawElementsFn>(found);
        return reinterpret_cast<void*>(&drawElements);
    }
    if (n == "glDrawArrays") {
        realDrawArrays = reinterpret_cast<DrawArraysFn>(found);
        return reinterpret_cast<void*>(&drawArrays);
    }
    if (n == "glBufferData") {
        realBufferData = reinterpret_cast<BufferDataFn>(found);
        return reinterpret_cast<void*>(&bufferData);
    }
    if (n == "glBufferSubData") {
        realBufferSubData = reinterpret_cast<BufferSubDataFn>(found);
        return reinterpret_cast<void*>(&bufferSubData);
    }
    return found;
}
