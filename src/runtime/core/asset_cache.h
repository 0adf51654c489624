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
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/art/atlas_builder.h"
#include "runtime/audio/audio_clip.h"

namespace rt {

class AssetCache {
public:
    // `folder` empty: nothing on disk. Files go in <folder>/<this build's stamp>/.
    explicit AssetCache(std::string folder = {});

    // The clip under `key`: from this process's memory, else the disk, else make() (then kept).
    AudioClipPtr clip(std::string_view key, const std::function<AudioClipPtr()>& make);
    // The packed atlas under `key`: from the disk, else make() (then written). Atlases are not
    // kept in memory: their pages are large and the textures made from them are what lasts.
    Atlas atlas(std::string_view key, const std::function<Atlas()>& make);

    const std::string& folder() const { return folder_; }

private:
    std::optional<std::vector<uint8_t>> read(std::string_view key, std::string_view kind) const;
    void write(std::string_view key, std::string_view kind, const std::vector<uint8_t>& bytes) const;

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
