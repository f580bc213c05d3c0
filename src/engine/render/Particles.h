#pragma once

#include <vector>

#include "engine/base/Affine.h"
#include "engine/base/Color.h"
#include "engine/base/Describe.h"
#include "engine/base/Random.h"
#include "engine/render/Sprite.h"

namespace yard {

class Painter;

/// How particles are born, move and fade. A range is [least, most], or one number. Lengths are in
/// the emitter's units, times in seconds and angles in degrees.
struct ParticleStyle {
  const Sprite* sprite = nullptr;
  int burst = 0;       ///< At the start.
  float rate = 0;      ///< Each second.
  float duration = 0;  ///< How long the rate lasts; 0 for ever.
  int maxParticles = 200;

  float radius = 0;  ///< They are born within this circle, moved anywhere within `box`.
  Vec2 box;
  Vec2 lifetime{0.5f, 0.5f};  ///< A range.
  Vec2 speed;                 ///< A range.
  float direction = 90;
  float spread = 360;  ///< The whole width of the cone.
  float gravity = 0;   ///< Downwards.
  float drag = 0;

  Vec2 rotation;               ///< A range.
  Vec2 spin;                   ///< A range.
  bool alignToMotion = false;  ///< Points the sprite's x axis the way it goes.
  Vec2 size{1, 1};             ///< A range, in multiples of the sprite's own.
  float endSize = 1;           ///< Times the size at birth.

  Color startColor;                      ///< Of those born from now on.
  Color endColor = kWhite.WithAlpha(0);  ///< Times the colour at birth. Its alpha comes late.
  float fadeIn = 0;                      ///< The share of a life spent appearing.
  bool additive = false;
  bool worldSpace = true;  ///< Otherwise they move along with the emitter.
};
BOOST_DESCRIBE_STRUCT(ParticleStyle, (),
                      (sprite, burst, rate, duration, maxParticles, radius, box, lifetime, speed,
                       direction, spread, gravity, drag, rotation, spin, alignToMotion, size,
                       endSize, startColor, endColor, fadeIn, additive, worldSpace))

/// A cloud of particles, for the scene or the interface. It has a random stream of its own, so it
/// never changes play. `emitter` maps the emitter's units into the view.
class Particles {
 public:
  /// Drops all particles. The burst comes with the next Advance, once the emitter is in place.
  void Restart(uint64_t seed);
  void Advance(const ParticleStyle& style, const Affine& emitter, float seconds,
               bool emitting = true);
  /// `svgUnit` is the length of an SVG unit in the emitter's units: 1 on the interface.
  void Draw(Painter& painter, const ParticleStyle& style, const Affine& emitter, float svgUnit,
            Color tint = kWhite) const;

  size_t Count() const { return particles.size(); }

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float rotation = 0;
    float spin = 0;
    float size = 1;
    float age = 0;
    float lifetime = 0;
    Color color;
  };

  /// `across` is where in the cone it heads, from 0 to 1.
  void Emit(const ParticleStyle& style, const Affine& from, float across);

  std::vector<Particle> particles;
  Random random{0};
  bool hasBurst = false;
  float elapsed = 0;
  float owed = 0;  ///< The fraction of a particle left over from the last frame.
  Vec2 lastOrigin;
};

}  // namespace yard
