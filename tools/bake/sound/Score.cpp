/*
 * Writes a song out as a flat list of timed notes for each instrument. Arrange appends the
 * sections in order; AppendSection builds one Phrase per instrument from its patterns, then
 * repeats the shorter phrases to fill the section. Note starts are relative to the phrase until
 * AppendSection shifts them by the beats already in the score.
 */
#include "bake/sound/Score.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace yard {
namespace {

constexpr int kBeatsPerBar = 4;
constexpr int kSemitonesPerOctave = 12;
constexpr float kLowestCHertz = 16.3516f;
constexpr float kSoftHitGain = 0.45f;

/// What one instrument plays in one section.
struct Phrase {
  int beats = 0;
  std::vector<Note> notes;
};

// Empty words are dropped, so extra spaces in a bar do not count as steps.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> words;
  std::istringstream stream(text);
  for (std::string word; std::getline(stream, word, separator);) {
    if (!word.empty()) words.push_back(word);
  }
  return words;
}

template <class T>
const T& Find(const std::map<std::string, T>& map, const std::string& name,
              const std::string& field) {
  // The result refers into the map, so it is valid only as long as the song is.
  const auto found = map.find(name);
  if (found == map.end()) throw std::runtime_error(fmt::format("{}: unknown name {}", field, name));
  return found->second;
}

/// Semitones above C0 of a name such as "G4", "F#5" or "Bb2".
std::optional<int> NoteNumber(std::string_view name) {
  // A letter's index is its semitone above C, with a space for each black key. "A4" gives 4 * 12 +
  // 9 = 57, which ParseNote turns into 16.3516 * 2^(57 / 12), about 440 Hz.
  constexpr std::string_view kScale = "C D EF G A B";
  // The size test also keeps `name.size() - 2` below from wrapping round.
  if (name.size() < 2 || name.back() < '0' || name.back() > '8') return {};
  const size_t letter = kScale.find(name.front());
  const std::string_view sign = name.substr(1, name.size() - 2);
  if (letter == std::string_view::npos || !(sign.empty() || sign == "#" || sign == "b")) return {};
  const int accidental = static_cast<int>(sign == "#") - static_cast<int>(sign == "b");
  return (name.back() - '0') * kSemitonesPerOctave + static_cast<int>(letter) + accidental;
}

Note ParseNote(const std::string& name, int transpose, const std::string& pattern) {
  // Hits keep the default of 1 hertz and ignore the transposition.
  if (name == "x") return {};
  if (name == "o") return {.gain = kSoftHitGain};
  const std::optional<int> number = NoteNumber(name);
  if (!number) throw std::runtime_error(fmt::format("patterns.{}: bad note {}", pattern, name));
  const float octaves = static_cast<float>(*number + transpose) / kSemitonesPerOctave;
  return {.hertz = kLowestCHertz * std::exp2(octaves)};
}

/// `use` is a pattern's name, perhaps followed by a transposition as in "riff@-2".
void AppendPattern(Phrase& phrase, const Song& song, const std::string& use,
                   const std::string& field) {
  const size_t mark = use.find('@');
  const std::string name = use.substr(0, mark);
  int transpose = 0;
  if (mark != std::string::npos && !(std::istringstream(use.substr(mark + 1)) >> transpose)) {
    throw std::runtime_error(fmt::format("{}: bad transposition {}", field, use));
  }

  std::vector<Note>& notes = phrase.notes;
  // Notes from this index on are still sounding. Starting at the end keeps a leading "-" from
  // lengthening notes of the pattern before; living outside the loop over bars lets a "-" hold a
  // note across a bar line.
  size_t firstHeld = notes.size();
  for (const std::string& bar : Find(song.patterns, name, field)) {
    const std::vector<std::string> steps = Split(bar, ' ');
    double start = phrase.beats;
    for (const std::string& step : steps) {
      const double length = kBeatsPerBar / static_cast<double>(steps.size());
      // A rest moves the index past all notes, so nothing grows until the next one. In "C4 - . E4"
      // each step is one beat: C4 lasts 2 beats, and E4 starts at beat 3 and lasts 1.
      if (step != "-") firstHeld = notes.size();
      if (step != "-" && step != ".") {
        for (const std::string& noteName : Split(step, '+')) {
          notes.push_back(ParseNote(noteName, transpose, name));
          notes.back().start = start;
        }
      }
      for (size_t held = firstHeld; held < notes.size(); ++held) notes[held].length += length;
      start += length;
    }
    // A bar without steps still takes its four beats, as silence.
    phrase.beats += kBeatsPerBar;
  }
}

void AppendSection(Score& score, const Song& song, const std::string& name) {
  std::map<std::string, Phrase> phrases;
  int beats = 0;
  for (const auto& [instrument, uses] : Find(song.sections, name, "arrangement")) {
    const std::string field = fmt::format("sections.{}.{}", name, instrument);
    // Called only for its check, so that an unknown instrument is reported here under its field.
    Find(song.instruments, instrument, field);
    Phrase& phrase = phrases[instrument];
    for (const std::string& use : Split(uses, ' ')) AppendPattern(phrase, song, use, field);
    beats = std::max(beats, phrase.beats);
  }

  for (const auto& [instrument, phrase] : phrases) {
    // The zero test must come first, as it guards the remainder. In a section of 16 beats, a
    // phrase of 8 plays twice, while one of 12 is refused.
    if (phrase.beats == 0 || beats % phrase.beats != 0) {
      throw std::runtime_error(
          fmt::format("sections.{}.{}: {} beats do not divide the section's {}", name, instrument,
                      phrase.beats, beats));
    }
    for (int offset = 0; offset < beats; offset += phrase.beats) {
      for (Note note : phrase.notes) {
        note.start += score.beats + offset;
        score.notesByInstrument[instrument].push_back(note);
      }
    }
  }
  // Must follow the loop, which uses the old total as the section's start.
  score.beats += beats;
}

}  // namespace

Score Arrange(const Song& song) {
  Score score;
  for (const std::string& section : song.arrangement) AppendSection(score, song, section);
  if (score.notesByInstrument.empty()) throw std::runtime_error("arrangement: it has no notes");
  return score;
}

}  // namespace yard
