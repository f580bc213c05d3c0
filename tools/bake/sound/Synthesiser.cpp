/*
 * Renders a recipe to finished channels. For a song, each instrument's notes become one dry track,
 * which is sent through the room once per ear, panned and summed; the result is then wrapped into
 * a loop and levelled. An effect is a single tone through the left ear's room, levelled and
 * trimmed.
 */
#include "bake/sound/Synthesiser.h"

#include <cmath>

#include "bake/sound/Mastering.h"
#include "bake/sound/Room.h"
#include "bake/sound/Score.h"
#include "bake/sound/Voice.h"

namespace yard {
namespace {

constexpr float kEffectLoudness = -14;
constexpr float kMusicLoudness = -17;
constexpr double kSecondsPerMinute = 60;

/// When a beat falls. Swing stretches the first half of each beat and squeezes the second.
double SecondsAt(const Song& song, double beat) {
  // Whole beats stay put and half beats move most. With a swing of 0.1 at tempo 120, beat 2.5
  // becomes 2.6 and falls at 1.3 seconds.
  const double fromNearestBeat = std::abs(beat - std::round(beat));
  return (beat + 2 * song.swing * fromNearestBeat) * kSecondsPerMinute / song.tempo;
}

Signal Perform(const Song& song, const Instrument& instrument, const std::vector<Note>& notes) {
  // Notes of equal pitch and length share one rendering. Gain is not part of the key because it is
  // applied while mixing.
  std::map<Tone, Signal> rendered;
  Signal track;
  for (const Note& note : notes) {
    const double start = SecondsAt(song, note.start);
    const double end = SecondsAt(song, note.start + note.length);
    const Tone tone{note.hertz, static_cast<float>(end - start)};
    const auto [entry, isNew] = rendered.try_emplace(tone);
    if (isNew) entry->second = RenderLayers(instrument.layers, tone);
    MixInto(track, entry->second, ToFrames(start), note.gain);
  }
  return track;
}

/// What rings on past the end is heard over the start, just as it would be on the next time round.
void WrapTail(Signal& signal, size_t loopFrames) {
  for (size_t frame = loopFrames; frame < signal.size(); ++frame) {
    // The remainder lets a tail longer than the loop wrap more than once: with 10 frames, frame 23
    // lands on 3.
    signal[frame % loopFrames] += signal[frame];
  }
  signal.resize(loopFrames);
}

std::vector<Signal> Render(const Song& song) {
  const Score score = Arrange(song);
  std::vector<Signal> channels(2);
  for (const auto& [name, notes] : score.notesByInstrument) {
    const Instrument& instrument = song.instruments.at(name);
    const Signal track = Perform(song, instrument, notes);
    const float gain = GainToReach(track, instrument.level);
    // Maps pan from -1..1 to 0..a quarter turn. The squares of cosine and sine add up to 1, so
    // power stays even across the pan; the centre gives each side about 0.707.
    const float angle = (instrument.pan + 1) * kTurn / 8;
    MixInto(channels[0], InRoom(track, instrument, Ear::Left), 0, gain * std::cos(angle));
    MixInto(channels[1], InRoom(track, instrument, Ear::Right), 0, gain * std::sin(angle));
  }
  for (Signal& channel : channels) {
    CutRumble(channel);
    WrapTail(channel, ToFrames(SecondsAt(song, score.beats)));
  }
  Level(channels, kMusicLoudness);
  return channels;
}

std::vector<Signal> Render(const Patch& effect) {
  std::vector<Signal> channels{InRoom(RenderLayers(effect.layers, {}), effect, Ear::Left)};
  CutRumble(channels[0]);
  Level(channels, kEffectLoudness + effect.level);
  TrimTail(channels[0]);
  return channels;
}

}  // namespace

std::vector<Signal> Synthesise(const Recipe& recipe) {
  return std::visit([](const auto& kind) { return Render(kind); }, recipe);
}

}  // namespace yard
