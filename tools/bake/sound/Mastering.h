#pragma once

#include <span>

#include "bake/sound/Signal.h"

namespace yard {

/// How loud the loudest tenth of a second seems, in decibels below full scale.
float Loudness(const Signal& signal);

/// The factor that brings `signal` to a loudness. Throws if it is silent.
float GainToReach(const Signal& signal, float loudness);

/// Removes what is too low to hear and would only use up headroom.
void CutRumble(Signal& signal);

/// Brings the channels to a loudness together, rounding off the peaks that would clip.
void Level(std::span<Signal> channels, float loudness);

/// Drops the inaudible end of a levelled signal and fades what is left to zero.
void TrimTail(Signal& signal);

}  // namespace yard
