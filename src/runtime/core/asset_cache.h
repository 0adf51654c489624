#pragma once
// What the game's pure generators make (synthesised clips, packed atlas pages), made once: a clip
// is kept for the rest of the process, and with a folder both are kept on disk between runs, like
// the jigsaw's pictures. On disk they sit in a sub-folder of the executable that made them (its
// size and time), so a new build never reads what an older one drew, and older builds' folders
// are cleared away. A key names the asset and its generator's version ("menuLoop-v1"), which
// also keeps two versions of one build apart.
//
// A file that is missing, damaged, too large or not a regular file is made again (and written
// again); a folder that cannot be written costs only the time. Never throws.
//
// What a scene will need can be prepared ahead, while another scene is showing: the cache reads
// or makes it on worker threads of its own (two, so two sheets, or a sheet and a tune, are made
// side by side), and the call that asks for it later takes it from memory (waiting for its
// worker if it is not done yet). The workers run nothing but the given generators, which must
// touch no game state; the cache's own calls are all made from the game's thread.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <iosfwd>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "runtime/art/atlas_builder.h"
#include "runtime/audio/audio_clip.h"

namespace rt {

class AssetCache {
public:
    // `folder` empty: nothing on disk. Files go in <folder>/<this build's stamp>/. Without
    // `aside`, what is prepared is made at once, inside the prepare call.
    explicit AssetCache(std::string folder = {}, bool aside = false);
    // Waits for the workers' current jobs; what is still queued is dropped.
    ~AssetCache();
    AssetCache(const AssetCache&) = delete;
    AssetCache& operator=(const AssetCache&) = delete;

    // Reads or makes `key` on a worker, to be taken by the next atlas(key) or clip(key) call.
    // A key already kept, queued or prepared is not queued again.
    void prepareAtlas(std::string key, std::function<Atlas()> make);
    void prepareClip(std::string key, std::function<AudioClipPtr()> make);
    // True once every job handed to the workers is done.
    bool prepared() const;

    // The clip under `key`: from this process's memory, else the disk, else make() (then kept).
    AudioClipPtr clip(std::string_view key, const std::function<AudioClipPtr()>& make);
    // The same clip as it comes, for a sound that may start a little late (a background tune, see
    // AudioSource::setClip): ready at once when it is kept or nothing is made aside, else once a
    // worker has read or made it. A cache that goes first leaves it ready with no clip.
    std::shared_future<AudioClipPtr> clipWhenReady(std::string key, std::function<AudioClipPtr()> make);
    // The packed atlas under `key`: from the disk, else make() (then written). Atlases are not
    // kept in memory: their pages are large and the textures made from them are what lasts.
    Atlas atlas(std::string_view key, const std::function<Atlas()>& make);

    const std::string& folder() const { return folder_; }

private:
    struct Job {
        std::string key;
        std::function<Atlas()> makeAtlas;
        std::function<AudioClipPtr()> makeClip;
    };

    void enqueue(Job job);
    void work();
    // Hands the clip under `key` to whoever awaits it (`lock` holds mutex_, and is let go).
    void deliverAwaited(std::unique_lock<std::mutex>& lock, std::string_view key);
    // Waits while `key` is queued or being made (`lock` holds mutex_).
    void awaitPrepared(std::unique_lock<std::mutex>& lock, std::string_view key);
    AudioClipPtr clipFromDiskOrMake(std::string_view key, const std::function<AudioClipPtr()>& make);
    Atlas atlasFromDiskOrMake(std::string_view key, const std::function<Atlas()>& make);

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> queue_;
    std::vector<std::string> pending_;  // queued or being made
    std::vector<std::pair<std::string, std::promise<AudioClipPtr>>> awaitedClips_;  // by key
    std::map<std::string, Atlas, std::less<>> preparedAtlases_;
    bool aside_ = false;
    bool stopping_ = false;
    std::vector<std::thread> workers_;  // started as jobs come, up to workerCount()

    std::optional<std::vector<uint8_t>> read(std::string_view key, std::string_view kind) const;
    // Straight from the file into the pages: an atlas is the largest thing kept.
    std::optional<Atlas> readAtlas(std::string_view key) const;
    // `bytes` writes the file's contents (straight from a large atlas's pages, with no copy).
    void write(std::string_view key, std::string_view kind, const std::function<void(std::ostream&)>& bytes) const;

    std::string folder_;
};

// Where a player's machine keeps such files: $XDG_CACHE_HOME/blaster-arcade, else
// $HOME/.cache/blaster-arcade; empty when neither can be had (then nothing is cached on disk).
std::string defaultCacheFolder();

// The byte forms, exposed for the tests: nothing when the bytes are not one.
std::vector<uint8_t> encodeClip(const AudioClip& clip);
std::optional<AudioClip> decodeClip(const std::vector<uint8_t>& bytes);
std::vector<uint8_t> encodeAtlas(const Atlas& atlas);
std::optional<Atlas> decodeAtlas(const std::vector<uint8_t>& bytes);

}  // namespace rt
