/*
 * Keeps generated clips and atlases so that each is made once and later read back from disk. A
 * request looks in memory first, then in a folder named after the running build, and calls the
 * given maker only when both fail; whatever was made is written out for the next run. With the
 * aside option, prepare requests go through queue_ to worker threads, and pending_ lists the keys
 * still queued or in hand, so that a direct request for such a key waits instead of making it
 * twice. Files are checked field by field as they are read, and one that fails counts as missing.
 */
#include "runtime/core/asset_cache.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <system_error>

#include "runtime/core/log.h"

namespace rt {
namespace {

namespace fs = std::filesystem;

constexpr uint32_t clipMagic = 0x4c434142;   // "BACL"
constexpr uint32_t atlasMagic = 0x54414142;  // "BAAT"
// Raise it when the layout written below changes: header() then refuses the older files and their
// contents are made again.
constexpr uint32_t formatVersion = 2;
constexpr uintmax_t largestFile = 256u << 20;  // bytes; nothing the game makes comes near
// At four bytes a pixel, a full page is 8192 × 8192 × 4 = 268,435,456 bytes, so the page size
// computed in decodeAtlasFrom fits even a 32-bit size_t.
constexpr int largestPage = 8192;              // pixels a side
// Two sheets at once: a third saves a first run little time and holds its drawing in memory too.
constexpr unsigned mostWorkers = 2;

// Leaves one core to the game's thread (and one to the drawing driver on a two-core phone).
size_t workerCount() {
    // May be 0 when the count is unknown, which is treated like a single core. So 0, 1 and 2 cores
    // give one worker, 3 or more give two.
    const unsigned cores = std::thread::hardware_concurrency();
    return std::clamp(cores > 1 ? cores - 1 : 1u, 1u, mostWorkers);
}

// Clips made in this process, by key: they are small and shared read-only. The caches' workers
// add to it too, under its lock.
std::map<std::string, AudioClipPtr, std::less<>>& keptClips() {
    static std::map<std::string, AudioClipPtr, std::less<>> clips;
    return clips;
}
// Where both locks are needed, AssetCache::mutex_ is taken first and this one second, as in
// clipWhenReady(). Taking them the other way round anywhere could deadlock.
std::mutex& keptClipsMutex() {
    static std::mutex mutex;
    return mutex;
}

// Null when the key is not kept. The pointer is copied under the lock, so the caller's clip stays
// valid whatever happens to the map afterwards.
AudioClipPtr keptClip(std::string_view key) {
    std::lock_guard lock(keptClipsMutex());
    const auto& kept = keptClips();
    const auto it = kept.find(key);
    return it == kept.end() ? nullptr : it->second;
}

// Writes the byte forms into memory (BytesSink) or straight into a file (FileSink), so a large
// atlas goes from its pages to the disk without a second copy of them in memory.
struct BytesSink {
    void raw(const uint8_t* p, size_t size) { bytes.insert(bytes.end(), p, p + size); }
    std::vector<uint8_t> bytes;
};

struct FileSink {
    void raw(const uint8_t* p, size_t size) {
        // A failed write is not reported here; it stays in the stream's state, which
        // AssetCache::write() checks once at the end.
        out.write(reinterpret_cast<const char*>(p), static_cast<std::streamsize>(size));
    }
    std::ostream& out;
};

// Numbers go out as the machine holds them, with no byte-order conversion, and Reader takes them
// back the same way. The sink is borrowed and must outlive the writer.
template <typename Sink>
class Writer {
public:
    explicit Writer(Sink& sink) : sink_(sink) {}
    void u32(uint32_t v) { raw(&v, sizeof v); }
    void i32(int32_t v) { raw(&v, sizeof v); }
    void f32(float v) { raw(&v, sizeof v); }
    // The length comes first and there is no terminator: "ab" takes 4 + 2 = 6 bytes.
    void text(std::string_view s) {
        u32(static_cast<uint32_t>(s.size()));
        raw(s.data(), s.size());
    }
    void raw(const void* data, size_t size) { sink_.raw(static_cast<const uint8_t*>(data), size); }

private:
    Sink& sink_;
};

// Reads the byte forms from memory (BytesSource) or straight from a file (FileSource), so a
// large atlas goes from the disk into its pages without a second copy of the file in memory.
class BytesSource {
public:
    explicit BytesSource(const std::vector<uint8_t>& bytes) : bytes_(bytes) {}
    bool raw(void* out, size_t size) {
        // Compared with what is left rather than added to at_, so a huge size cannot wrap around.
        // A refused read consumes nothing.
        if (size > left()) return false;
        std::memcpy(out, bytes_.data() + at_, size);
        at_ += size;
        return true;
    }
    size_t left() const { return bytes_.size() - at_; }

private:
    const std::vector<uint8_t>& bytes_;
    size_t at_ = 0;
};

class FileSource {
public:
    // `size` is the file's length measured beforehand. It lets left() answer without asking the
    // stream; should the file turn out shorter, the read itself fails.
    FileSource(std::ifstream& in, size_t size) : in_(in), left_(size) {}
    bool raw(void* out, size_t size) {
        if (size > left_ || !in_.read(static_cast<char*>(out), static_cast<std::streamsize>(size))) return false;
        left_ -= size;
        return true;
    }
    size_t left() const { return left_; }

private:
    std::ifstream& in_;
    size_t left_;
};

template <typename Source>
class Reader {
public:
    explicit Reader(Source& source) : source_(source) {}
    bool u32(uint32_t& v) { return raw(&v, sizeof v); }
    bool i32(int32_t& v) { return raw(&v, sizeof v); }
    bool f32(float& v) { return raw(&v, sizeof v); }
    bool text(std::string& s) {
        uint32_t n = 0;
        // The length is checked before the resize, so a damaged one cannot ask for gigabytes:
        // 4,000,000,000 with 100 bytes left is refused at once.
        if (!u32(n) || n > left()) return false;
        s.resize(n);
        return raw(s.data(), n);
    }
    bool raw(void* out, size_t size) { return source_.raw(out, size); }
    size_t left() const { return source_.left(); }

private:
    Source& source_;
};

template <typename R>
bool header(R& r, uint32_t magic) {
    uint32_t m = 0, v = 0;
    return r.u32(m) && m == magic && r.u32(v) && v == formatVersion;
}

}  // namespace

std::vector<uint8_t> encodeClip(const AudioClip& clip) {
    BytesSink sink;
    Writer w(sink);
    w.u32(clipMagic);
    w.u32(formatVersion);
    w.text(clip.name);
    w.i32(clip.sampleRate);
    w.u32(static_cast<uint32_t>(clip.samples.size()));
    w.raw(clip.samples.data(), clip.samples.size() * sizeof(float));
    // The explicit move is needed: a member of a local is not moved by a plain return, and the
    // samples would be copied.
    return std::move(sink.bytes);
}

std::optional<AudioClip> decodeClip(const std::vector<uint8_t>& bytes) {
    BytesSource source(bytes);
    Reader r(source);
    AudioClip clip;
    uint32_t count = 0;
    // The chain runs left to right, so its order is the file's field order. The sample count must
    // account for the rest exactly: a count of 3 needs 12 bytes left, while 13 give 13 / 4 = 3 but
    // a remainder of 1 and are refused. Dividing avoids the overflow that count × 4 could bring.
    if (!header(r, clipMagic) || !r.text(clip.name) || !r.i32(clip.sampleRate) || clip.sampleRate <= 0 ||
        !r.u32(count) || count != r.left() / sizeof(float) || r.left() % sizeof(float) != 0)
        return std::nullopt;
    clip.samples.resize(count);
    if (!r.raw(clip.samples.data(), count * sizeof(float))) return std::nullopt;
    return clip;
}

namespace {

// Mirrors writeAtlas(): 16 bytes for the magic, version and two counts, 8 plus the pixels per
// page, and 4 plus the name plus 52 per region. One 2 × 2 page with a region "a" gives 16 + 24 +
// 57 = 97. It only sizes a reservation, so a wrong figure would cost a reallocation, not the data.
size_t encodedSize(const Atlas& atlas) {
    size_t size = 3 * sizeof(uint32_t) + sizeof(uint32_t);
    for (const Image& page : atlas.pages) size += 2 * sizeof(int32_t) + page.pixels.size();
    for (const auto& [name, region] : atlas.regions) size += sizeof(uint32_t) + name.size() + 13 * sizeof(int32_t);
    return size;
}

template <typename Sink>
void writeAtlas(Writer<Sink>& w, const Atlas& atlas) {
    w.u32(atlasMagic);
    w.u32(formatVersion);
    w.u32(static_cast<uint32_t>(atlas.pages.size()));
    // Pages go before regions because the decoder checks each region against its page. The pixel
    // count is not stored: the reader derives it as width × height × 4, so the pixels must be
    // exactly that long.
    for (const Image& page : atlas.pages) {
        w.i32(page.width);
        w.i32(page.height);
        w.raw(page.pixels.data(), page.pixels.size());
    }
    w.u32(static_cast<uint32_t>(atlas.regions.size()));
    for (const auto& [name, region] : atlas.regions) {
        w.text(name);
        // The order of these thirteen values is the format; decodeAtlasFrom() reads them in the
        // same order, so both must change together.
        for (int v : {region.page, region.x, region.y, region.width, region.height}) w.i32(v);
        for (float v : {region.u0, region.v0, region.u1, region.v1}) w.f32(v);
        for (int v : {region.sourceX, region.sourceY, region.sourceWidth, region.sourceHeight}) w.i32(v);
    }
}

}  // namespace

std::vector<uint8_t> encodeAtlas(const Atlas& atlas) {
    // Sized up front: grown by doubling, a large sheet's bytes would be held two and three times
    // over while the vector moves house.
    BytesSink sink;
    sink.bytes.reserve(encodedSize(atlas));
    Writer w(sink);
    writeAtlas(w, atlas);
    return std::move(sink.bytes);
}

namespace {

// Takes either source through Reader and returns a whole atlas or nothing; one bad page or region
// refuses the lot, and the caller then makes the atlas again.
template <typename R>
std::optional<Atlas> decodeAtlasFrom(R& r) {
    Atlas atlas;
    uint32_t pages = 0, regions = 0;
    if (!header(r, atlasMagic) || !r.u32(pages) || pages > 64) return std::nullopt;
    for (uint32_t i = 0; i < pages; ++i) {
        Image page;
        if (!r.i32(page.width) || !r.i32(page.height) || page.width <= 0 || page.height <= 0 ||
            page.width > largestPage || page.height > largestPage)
            return std::nullopt;
        const size_t size = static_cast<size_t>(page.width) * page.height * 4;
        // Tested before the resize, so a file cut short does not cost a page's worth of memory
        // first.
        if (size > r.left()) return std::nullopt;
        page.pixels.resize(size);
        if (!r.raw(page.pixels.data(), size)) return std::nullopt;
        atlas.pages.push_back(std::move(page));
    }
    if (!r.u32(regions)) return std::nullopt;
    for (uint32_t i = 0; i < regions; ++i) {
        std::string name;
        AtlasRegion g;
        if (!r.text(name) || !r.i32(g.page) || !r.i32(g.x) || !r.i32(g.y) || !r.i32(g.width) || !r.i32(g.height) ||
            !r.f32(g.u0) || !r.f32(g.v0) || !r.f32(g.u1) || !r.f32(g.v1) || !r.i32(g.sourceX) || !r.i32(g.sourceY) ||
            !r.i32(g.sourceWidth) || !r.i32(g.sourceHeight))
            return std::nullopt;
        // Must come before the page is looked up, as the index is straight from the file.
        if (g.page < 0 || g.page >= static_cast<int>(atlas.pages.size())) return std::nullopt;
        const Image& page = atlas.pages[g.page];
        // The region has to lie inside its page, and its piece inside the source image. Touching
        // the edge is allowed: x 10 and width 20 fit a page 30 wide, but not one 29 wide.
        if (g.x < 0 || g.y < 0 || g.width <= 0 || g.height <= 0 || g.x + g.width > page.width ||
            g.y + g.height > page.height || g.sourceX < 0 || g.sourceY < 0 || g.sourceX + g.width > g.sourceWidth ||
            g.sourceY + g.height > g.sourceHeight)
            return std::nullopt;
        atlas.regions.emplace(std::move(name), g);
    }
    // Bytes left over mean the file is not what writeAtlas() produced, even if everything so far
    // made sense.
    if (r.left() != 0) return std::nullopt;
    return atlas;
}

}  // namespace

std::optional<Atlas> decodeAtlas(const std::vector<uint8_t>& bytes) {
    BytesSource source(bytes);
    Reader r(source);
    return decodeAtlasFrom(r);
}

namespace {

// The part of the stamp that stays the same from build to build as long as the executable keeps
// its file name; clearOtherBuilds() recognises older folders by it.
std::string buildPrefix() {
    std::error_code ec;
    return "build-" + fs::read_symlink("/proc/self/exe", ec).filename().string();
}

// The running executable's name, size and modification time: it changes with every build, and
// the game, its tests and its tools each keep their own.
std::string buildStamp() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return "build-unknown";
    const auto size = fs::file_size(exe, ec);
    const auto time = fs::last_write_time(exe, ec).time_since_epoch().count();
    // Two 64-bit values take at most 32 hex digits, and the two dashes and the terminator bring
    // that to 35.
    char text[48];
    std::snprintf(text, sizeof text, "-%llx-%llx", static_cast<unsigned long long>(size),
                  static_cast<unsigned long long>(time));
    return buildPrefix() + text;
}

// Removes the folders older builds of this executable left. A folder in use by another build
// that runs at the same time only costs it a remake.
void clearOtherBuilds(const fs::path& root, const std::string& keep) {
    std::error_code ec;
    // A missing root sets ec at once and the loop does not run. A folder that cannot be removed
    // does not end the sweep, because increment() sets ec afresh before the next test.
    for (fs::directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.starts_with(buildPrefix() + "-") && name != keep && it->is_directory(ec)) fs::remove_all(it->path(), ec);
    }
}

}  // namespace

AssetCache::AssetCache(std::string folder, bool aside) : aside_(aside) {
    // An empty folder_ is what switches the disk off: read(), readAtlas() and write() return at
    // once when they see it.
    if (folder.empty()) return;
    const std::string stamp = buildStamp();
    folder_ = (fs::path(folder) / stamp).string();
    std::error_code ec;
    // This build's folder is created by the first write(), so its absence marks a new build that
    // has stored nothing yet, the moment to clear the older ones.
    if (!fs::exists(folder_, ec)) clearOtherBuilds(folder, stamp);
}

// Nothing returned means "make it": a missing file, an oversized one and a failed read look the
// same to the caller.
std::optional<std::vector<uint8_t>> AssetCache::read(std::string_view key, std::string_view kind) const {
    if (folder_.empty()) return std::nullopt;
    std::error_code ec;
    const fs::path path = fs::path(folder_) / (std::string(key) + "." + std::string(kind));
    if (!fs::is_regular_file(path, ec)) return std::nullopt;  // missing, a folder, a device...
    const uintmax_t size = fs::file_size(path, ec);
    // Checked before the vector below is sized from it.
    if (ec || size > largestFile) {
        logWarning("asset cache: ", path.string(), " is not a file the game wrote; making it again");
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
        return std::nullopt;
    return bytes;
}

std::optional<Atlas> AssetCache::readAtlas(std::string_view key) const {
    if (folder_.empty()) return std::nullopt;
    std::error_code ec;
    const fs::path path = fs::path(folder_) / (std::string(key) + ".atlas");
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    const uintmax_t size = fs::file_size(path, ec);
    if (ec || size > largestFile) {
        logWarning("asset cache: ", path.string(), " is not a file the game wrote; making it again");
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // Limits the reader to the measured size, so the length checks in the decoder work as they do
    // for bytes in memory.
    FileSource source(in, static_cast<size_t>(size));
    Reader r(source);
    auto decoded = decodeAtlasFrom(r);
    if (!decoded) logWarning("asset cache: the stored ", key, " does not read; making it again");
    return decoded;
}

// Best effort: a failure leaves no result for the caller to handle, and the asset is simply made
// again on a later run. `bytes` is called at most once, with the open stream.
void AssetCache::write(std::string_view key, std::string_view kind,
                       const std::function<void(std::ostream&)>& bytes) const {
    if (folder_.empty()) return;
    std::error_code ec;
    fs::create_directories(folder_, ec);
    const fs::path path = fs::path(folder_) / (std::string(key) + "." + std::string(kind));
    // Written aside and renamed, so a reader (another game, a parallel test) never sees half a file.
    const fs::path part = path.string() + ".part" + std::to_string(reinterpret_cast<uintptr_t>(this)) + "-" +
                          std::to_string(std::hash<std::thread::id>{}(std::this_thread::get_id()));
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        if (out) bytes(out);
        // Flushed before the verdict, since a full disk may show only when the buffered bytes
        // really go out. The stream closes at the end of this block, ahead of the rename.
        if (!out || !out.flush()) {
            logInfo("asset cache: cannot write in ", folder_, "; ", key, " will be made again next time");
            out.close();
            fs::remove(part, ec);
            return;
        }
    }
    fs::rename(part, path, ec);
    if (ec) fs::remove(part, ec);
}

AssetCache::~AssetCache() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        // Jobs not yet begun are dropped; one in hand runs to its end, and join() waits for it.
        queue_.clear();
    }
    changed_.notify_all();
    for (std::thread& worker : workers_) worker.join();
    // Whoever still waits gets the kept clip, or null if its job was dropped. Destroying the
    // promises unanswered would make get() throw instead. The workers have ended, so no lock is
    // needed.
    for (auto& [key, promise] : awaitedClips_) promise.set_value(keptClip(key));
}

void AssetCache::prepareAtlas(std::string key, std::function<Atlas()> make) {
    {
        std::lock_guard lock(mutex_);
        if (preparedAtlases_.contains(key) || std::find(pending_.begin(), pending_.end(), key) != pending_.end()) return;
    }
    // The empty third member marks this as an atlas job; enqueue() and work() choose by whether
    // makeAtlas is set.
    enqueue({std::move(key), std::move(make), {}});
}

void AssetCache::prepareClip(std::string key, std::function<AudioClipPtr()> make) {
    if (keptClip(key)) return;
    {
        std::lock_guard lock(mutex_);
        if (std::find(pending_.begin(), pending_.end(), key) != pending_.end()) return;
    }
    enqueue({std::move(key), {}, std::move(make)});
}

// Answers at once when the clip is kept or the cache does not work aside. Otherwise the caller
// gets a future that deliverAwaited() or the destructor fulfils; it holds null when the maker gave
// nothing.
std::shared_future<AudioClipPtr> AssetCache::clipWhenReady(std::string key, std::function<AudioClipPtr()> make) {
    auto ready = [](AudioClipPtr clip) {
        std::promise<AudioClipPtr> made;
        made.set_value(std::move(clip));
        return made.get_future().share();
    };
    if (AudioClipPtr kept = keptClip(key)) return ready(std::move(kept));
    if (!aside_) return ready(clip(key, make));
    std::promise<AudioClipPtr> promise;
    std::shared_future<AudioClipPtr> coming = promise.get_future().share();
    bool queued = false;
    {
        std::lock_guard lock(mutex_);
        // A worker that finished it since the first look has kept it already.
        if (std::find(pending_.begin(), pending_.end(), key) == pending_.end()) {
            if (AudioClipPtr kept = keptClip(key)) return ready(std::move(kept));
            queued = true;
        }
        // Registered before the job is queued, so even a worker that finishes at once finds the
        // promise. If the key was already pending, the promise joins that job under the same lock
        // work() needs to retire the key, so it cannot be missed.
        awaitedClips_.emplace_back(key, std::move(promise));
    }
    if (queued) enqueue({std::move(key), {}, std::move(make)});
    return coming;
}

// Called with the lock held and returns with it released. The promises due are moved out first and
// fulfilled after the unlock, so threads woken by them do not run straight into the mutex.
void AssetCache::deliverAwaited(std::unique_lock<std::mutex>& lock, std::string_view key) {
    std::vector<std::promise<AudioClipPtr>> due;
    for (auto it = awaitedClips_.begin(); it != awaitedClips_.end();) {
        if (it->first != key) {
            ++it;
            continue;
        }
        due.push_back(std::move(it->second));
        it = awaitedClips_.erase(it);
    }
    lock.unlock();
    if (due.empty()) return;
    const AudioClipPtr clip = keptClip(key);
    for (auto& promise : due) promise.set_value(clip);
}

// True when no job is queued or in hand. A cache that does not work aside never fills pending_, so
// there it is always true.
bool AssetCache::prepared() const {
    std::lock_guard lock(mutex_);
    return pending_.empty();
}

void AssetCache::enqueue(Job job) {
    // Made here and now on the caller's thread. No worker is ever started in this mode, so the map
    // is changed without the lock.
    if (!aside_) {
        if (job.makeAtlas) preparedAtlases_.insert_or_assign(job.key, atlasFromDiskOrMake(job.key, job.makeAtlas));
        else clipFromDiskOrMake(job.key, job.makeClip);
        return;
    }
    std::lock_guard lock(mutex_);
    pending_.push_back(job.key);
    queue_.push_back(std::move(job));
    // One more worker while the jobs in hand outnumber them.
    if (workers_.size() < std::min(pending_.size(), workerCount())) workers_.emplace_back([this] { work(); });
    changed_.notify_all();
}

void AssetCache::work() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            // Tested before the queue, so stopping wins even when jobs remain.
            if (stopping_) return;
            job = std::move(queue_.front());
            queue_.pop_front();
        }
        // The slow part, reading or making, runs without the lock, so other workers and the game's
        // thread can go on using the cache.
        std::optional<Atlas> atlas;
        if (job.makeAtlas) atlas = atlasFromDiskOrMake(job.key, job.makeAtlas);
        else clipFromDiskOrMake(job.key, job.makeClip);
        {
            std::unique_lock lock(mutex_);
            // Stored under the same hold of the lock that removes the key from pending_; atlas(),
            // on waking, thus finds the result already there.
            if (atlas) preparedAtlases_.insert_or_assign(job.key, std::move(*atlas));
            std::erase(pending_, job.key);
            deliverAwaited(lock, job.key);
        }
        // Idle workers and awaitPrepared() callers share this condition variable, so waking just
        // one could pick a thread that has nothing to gain.
        changed_.notify_all();
    }
}

// Waits for this key only, not for the whole queue, and returns at once when it is not pending.
// The wait gives up the lock, so the worker can finish.
void AssetCache::awaitPrepared(std::unique_lock<std::mutex>& lock, std::string_view key) {
    while (std::find(pending_.begin(), pending_.end(), key) != pending_.end()) changed_.wait(lock);
}

AudioClipPtr AssetCache::clip(std::string_view key, const std::function<AudioClipPtr()>& make) {
    {
        std::unique_lock lock(mutex_);
        awaitPrepared(lock, key);
    }
    if (AudioClipPtr kept = keptClip(key)) return kept;
    // Reached when the clip was not prepared, or when its maker returned null; the work is then
    // done on the caller's thread.
    return clipFromDiskOrMake(key, make);
}

AudioClipPtr AssetCache::clipFromDiskOrMake(std::string_view key, const std::function<AudioClipPtr()>& make) {
    AudioClipPtr clip;
    if (auto bytes = read(key, "clip")) {
        if (auto decoded = decodeClip(*bytes)) clip = std::make_shared<const AudioClip>(std::move(*decoded));
        else logWarning("asset cache: the stored ", key, " does not read; making it again");
    }
    if (!clip) {
        clip = make();
        // A null clip is neither written nor kept, so the next request tries again.
        if (!clip) return nullptr;
        const std::vector<uint8_t> bytes = encodeClip(*clip);
        write(key, "clip", [&bytes](std::ostream& out) {
            out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        });
    }
    std::lock_guard lock(keptClipsMutex());
    // emplace() keeps the first entry: if two threads made the same clip, both return the one
    // stored first and the other copy is let go.
    return keptClips().emplace(std::string(key), clip).first->second;
}

Atlas AssetCache::atlas(std::string_view key, const std::function<Atlas()>& make) {
    {
        std::unique_lock lock(mutex_);
        awaitPrepared(lock, key);
        if (auto it = preparedAtlases_.find(key); it != preparedAtlases_.end()) {
            // A prepared atlas is handed over once and leaves the cache, so its pages are not held
            // in memory twice. Asking for the key again reads the file or makes it anew.
            Atlas taken = std::move(it->second);
            preparedAtlases_.erase(it);
            return taken;
        }
    }
    return atlasFromDiskOrMake(key, make);
}

Atlas AssetCache::atlasFromDiskOrMake(std::string_view key, const std::function<Atlas()>& make) {
    // Moved out of the optional so that the pages are not copied.
    if (auto stored = readAtlas(key)) return std::move(*stored);
    Atlas made = make();
    write(key, "atlas", [&made](std::ostream& out) {
        FileSink sink{out};
        Writer w(sink);
        writeAtlas(w, made);
    });
    return made;
}

// A relative XDG_CACHE_HOME is passed over, since it would depend on the working directory. With
// /tmp/c the result is /tmp/c/blaster-arcade. When neither variable helps, the result is empty,
// which AssetCache takes as memory only.
std::string defaultCacheFolder() {
    constexpr const char* appFolder = "blaster-arcade";
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && fs::path(xdg).is_absolute())
        return (fs::path(xdg) / appFolder).string();
    if (const char* home = std::getenv("HOME"); home && home[0] != '\0')
        return (fs::path(home) / ".cache" / appFolder).string();
    return {};
}

}  // namespace rt
