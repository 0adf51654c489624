/*
 * Synthesizes the music the mini-games share and connects it, with the other shared sounds, to a
 * game's frame. The loop is rendered as three separate voices, lead, bass and hats, which are
 * levelled and then mixed into one clip; the asset cache keeps it under its key. A scene first
 * makes its two audio sources, then passes them with its own clips to the wiring step. The source
 * pointers do not own anything: the components belong to the scene's objects.
 */
#include "content/minigames/mini_game_sounds.h"

#include <array>

#include "content/sounds/synth_presets.h"
#include "minigames/mini_game_frame.h"
#include "runtime/audio/audio_source.h"
#include "runtime/audio/synth.h"
#include "runtime/core/app.h"
#include "runtime/core/scene.h"

namespace content::mini_game_sounds {
namespace {

using namespace rt::synth;

// Adds `src` into the loop `dst` at `offsetSeconds`, wrapping past the end to the start, so notes
// that ring over the loop point sound again at its start and the seam is never heard.
void mixWrapped(Signal& dst, const Signal& src, float level, double offsetSeconds) {
    // An empty loop has no sample to wrap to, and the modulo below would divide by zero.
    if (dst.empty()) return;
    const size_t start = samplesFor(offsetSeconds);
    // Adds to what is there, so overlapping notes sum. In the eight-second loop the last lead note
    // starts at 7.75 s and lasts 0.3 s, so its final 0.05 s lands on the loop's first 0.05 s.
    for (size_t i = 0; i < src.size(); ++i) dst[(start + i) % dst.size()] += src[i] * level;
}

}  // namespace

rt::AudioClipPtr arcadeLoop() {
    constexpr double beat = 0.5;
    constexpr int bars = 4;
    constexpr double bar = beat * 4;
    struct Chord {
        float bass;                 // Hz
        std::array<float, 4> arp;   // Hz, low to high
    };
    constexpr std::array<Chord, bars> chords = {{
        {130.81f, {523.25f, 659.25f, 783.99f, 1046.5f}},  // C
        {98.0f, {493.88f, 587.33f, 783.99f, 987.77f}},    // G
        {110.0f, {440.0f, 523.25f, 659.25f, 880.0f}},     // A minor
        {87.31f, {440.0f, 523.25f, 698.46f, 880.0f}},     // F
    }};
    // Indexes into a chord's arp: the C bar opens with 523.25, 783.99, 659.25 and 1046.5 Hz.
    constexpr std::array<int, 8> pattern = {0, 2, 1, 3, 2, 1, 3, 2};  // eighth notes of a bar
    const double length = bar * bars;
    // One generator runs through all the hats, so each gets its own stretch of noise, while the
    // fixed seed makes every rendering repeat the same ones.
    Rng rng(91);
    Signal lead = silence(length), bass = silence(length), hats = silence(length);
    for (size_t b = 0; b < chords.size(); ++b) {
        const Chord& chord = chords[b];
        const double start = bar * static_cast<double>(b);
        for (int step = 0; step < 8; ++step) {
            Signal note = tone({.wave = Waveform::Square, .seconds = 0.3, .startHz = chord.arp[static_cast<size_t>(pattern[step])],
                                .pulseWidth = 0.25f});
            filter(note, FilterType::LowPass, 3200.0f);
            applyDecay(note, 0.004f, 0.09f);
            // Even steps fall on the beat at full level, odd ones between beats at 0.7. A step is
            // a quarter second: step 5 of the second bar starts at 2 + 1.25 = 3.25 s.
            mixWrapped(lead, note, step % 2 ? 0.7f : 1.0f, start + beat * 0.5 * step);
        }
        for (int hit = 0; hit < 4; ++hit) {
            // The third beat moves up a fifth, so the C bar's bass goes from 130.81 to about 196.2
            // Hz and back.
            Signal low = tone({.wave = Waveform::Triangle, .seconds = 0.42, .startHz = chord.bass * (hit == 2 ? 1.5f : 1.0f)});
            applyDecay(low, 0.005f, 0.16f);
            mixWrapped(bass, low, 1.0f, start + beat * hit);
            Signal hat = noise(NoiseColor::White, 0.05, rng);
            filter(hat, FilterType::HighPass, 7000.0f);
            applyDecay(hat, 0.001f, 0.012f);
            // Half a beat after each bass note, so hats and bass alternate.
            mixWrapped(hats, hat, 1.0f, start + beat * hit + beat * 0.5);
        }
    }
    // The voices are brought to a common level first, so that the factors 0.32, 0.5 and 0.12 below
    // set the balance however many notes overlapped.
    normalize(lead, 1.0f);
    normalize(bass, 1.0f);
    normalize(hats, 1.0f);
    Signal out = silence(length);
    mixInto(out, lead, 0.32f);
    mixInto(out, bass, 0.5f);
    mixInto(out, hats, 0.12f);
    // The clip must be exactly the loop's length: extra samples at the end would delay the repeat
    // and open the seam.
    out.resize(samplesFor(length));
    normalize(out, sounds::kLoopPeak);
    return rt::makeClip("arcadeLoop", std::move(out));
}

std::shared_future<rt::AudioClipPtr> music(rt::App& app) {
    // The callback captures nothing, so it stays valid however long after this call it runs.
    return app.assets().clipWhenReady(std::string(arcadeLoopKey), [] { return arcadeLoop(); });
}

rt::AudioClipPtr newBest(rt::App& app) { return app.assets().clip("newBestJingle-v1", [] { return sounds::jingle(3); }); }

Sources sources(rt::Scene& scene, float musicVolume) {
    auto& audio = scene.createObject("Audio");
    Sources out;
    out.effects = &audio.addComponent<rt::AudioSource>();
    out.effects->playOnAwake = false;
    // This local hides the function of the same name, which is why the call below names its
    // namespace.
    auto& music = scene.createObject("Music", &audio.transform());
    out.music = &music.addComponent<rt::AudioSource>();
    out.music->setClip(mini_game_sounds::music(scene.app()));
    out.music->loop = true;
    out.music->volume = musicVolume;
    out.music->playOnAwake = false;
    return out;
}

void wireFrame(minigames::MiniGameFrame& frame, const Sources& sources, const FrameSounds& sounds) {
    frame.effectsAsrc = sources.effects;
    frame.musicAsrc = sources.music;
    frame.clickSound = sounds.click;
    frame.menuInSound = sounds.menuIn;
    frame.gameOverSound = sounds.gameOver;
    // The cheer comes from the cache of the frame's own app, so callers do not put it in
    // FrameSounds.
    frame.newBestSound = newBest(frame.app());
}

}  // namespace content::mini_game_sounds
