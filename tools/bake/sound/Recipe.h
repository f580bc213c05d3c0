#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

// What a file of assets/sounds/ holds. Times are in seconds and frequencies in hertz.

namespace yard {

/// Values spread evenly over a layer's `glide`. One value is a constant.
using Sweep = std::vector<float>;

enum class Waveform { Sine, Triangle, Saw, Square, Pluck, Noise, Crackle };

/// A sine wave at `ratio` times the pitch that bends the phase by `depth` cycles.
struct Modulator {
  float ratio = 1;
  Sweep depth;
};

/// A slow swing of pitch (`depth` in semitones) or of volume (`depth` from 0 to 1).
struct Wobble {
  float rate = 0;
  float depth = 0;
};

/// Plays a layer `count` times, each time with its pitch and gain multiplied once more.
struct Repeat {
  int count = 1;
  float every = 0;
  float pitch = 1;
  float gain = 1;
};

/// One voice of an effect or an instrument.
struct Layer {
  Waveform wave = Waveform::Sine;
  /// In an instrument, multiples of the note played. For `Crackle`, pops per second.
  Sweep pitch{1};
  /// One oscillator at each of these multiples of the pitch: bells, chords and detuned stacks.
  std::vector<float> partials{1};
  Modulator fm;
  Wobble vibrato;
  Sweep lowPass;
  Sweep bandPass;
  Sweep highPass;
  float resonance = 0.7f;
  float drive = 0;
  Wobble tremolo;
  float gain = 1;
  float at = 0;
  float attack = 0.002f;
  float hold = 0;
  float decay = 0.2f;
  /// How soon it dies away once its note is let go; 0 rings on.
  float release = 0;
  /// How long its sweeps take; 0 is the layer's whole length.
  float glide = 0;
  Repeat repeat;
};

/// An echo (`time` between repeats) or a reverberation (`time` to die away).
struct Ambience {
  float time = 0.3f;
  float mix = 0;
};

/// Layers, and the room they sound in.
struct Patch {
  std::vector<Layer> layers;
  Ambience echo;
  Ambience reverb;
  /// Decibels above or below the usual loudness.
  float level = 0;
};

/// A patch with a place in a band.
struct Instrument : Patch {
  /// From -1 (left) to 1 (right).
  float pan = 0;
};

/// For each instrument that plays, the names of its patterns in order. Shorter parts repeat.
using Section = std::map<std::string, std::string>;

/// A looping piece of music in four-four time.
struct Song {
  /// Beats per minute.
  float tempo = 120;
  /// How late the second half of each beat comes, as a share of the beat.
  float swing = 0;
  std::map<std::string, Instrument> instruments;
  std::map<std::string, std::vector<std::string>> patterns;
  std::map<std::string, Section> sections;
  std::vector<std::string> arrangement;
};

using Recipe = std::variant<Patch, Song>;

/// Throws, naming the field, on anything unknown or out of range.
Recipe ParseRecipe(const std::string& text);

}  // namespace yard
