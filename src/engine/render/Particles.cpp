/*
 * Simulates a cloud of particles and draws them as sprites. Advance ages, moves and removes the
 * living ones before it emits new ones, which therefore first move in the next call. Draw works
 * out fading and growth from the age and changes nothing. With `worldSpace` the emitter is applied
 * at birth and particles live in the view's coordinates; otherwise they live in the emitter's
 * units and Draw applies it.
 */
#include "engine/render/Particles.h"

#include "engine/render/Hash.h"
#include "engine/render/Painter.h"

namespace yard {
namespace {

size_t MostAlive(const ParticleStyle& style) {
  // At a rate of 20 and a longest life of 1.5 seconds, 30 + 1 streamed particles are counted on
  // top of the burst.
  const int streamed = static_cast<int>(std::ceil(style.rate * style.lifetime.y)) + 1;
  return std::clamp(style.burst + streamed, 0, style.maxParticles);
}

}  // namespace

void Particles::Restart(uint64_t seed) {
  particles.clear();
  // The old stream feeds the new one, so a repeated seed does not simply replay the same cloud.
  random = Random(MixedHash(random.Next(), seed));
  hasBurst = false;
  elapsed = 0;
  owed = 0;
}

void Particles::Advance(const ParticleStyle& style, const Affine& emitter, float seconds,
                        bool emitting) {
  // Exponential, so that two half steps slow a particle by the same factor as one whole step.
  const float kept = std::exp(-style.drag * seconds);
  for (Particle& particle : particles) {
    particle.age += seconds;
    particle.velocity = (particle.velocity - Vec2{0, style.gravity * seconds}) * kept;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
  }
  std::erase_if(particles,
                [](const Particle& particle) { return particle.age >= particle.lifetime; });

  Affine from = style.worldSpace ? emitter : Affine{};
  const Vec2 origin = from.origin;
  if (emitting) {
    if (!hasBurst) {
      hasBurst = true;
      particles.reserve(MostAlive(style));
      lastOrigin = origin;
      // Each in its own slice of the cone, or a small burst would be lopsided.
      for (int i = 0; i < style.burst; ++i) {
        Emit(style, from,
             (static_cast<float>(i) + random.Value()) / static_cast<float>(style.burst));
      }
    }
    // Only the time before the duration ends counts: with a duration of 1, 0.95 elapsed and a step
    // of 0.1, the rate applies for 0.05 seconds.
    const float left = style.duration > 0 ? std::max(style.duration - elapsed, 0.0f) : seconds;
    elapsed += seconds;
    owed += style.rate * std::min(seconds, left);
    const int count = static_cast<int>(owed);
    owed -= static_cast<float>(count);
    // Spread along the emitter's way, or a fast one would leave clumps.
    for (int i = 1; i <= count; ++i) {
      from.origin = Lerp(lastOrigin, origin, static_cast<float>(i) / static_cast<float>(count));
      Emit(style, from, random.Value());
    }
  }
  // Kept up to date even while not emitting, or a resumed stream would be smeared from where it
  // stopped.
  lastOrigin = origin;
}

void Particles::Emit(const ParticleStyle& style, const Affine& from, float across) {
  if (static_cast<int>(particles.size()) >= style.maxParticles) return;
  const auto within = [&](Vec2 range) { return Lerp(range.x, range.y, random.Value()); };
  const auto eitherSide = [&](float width) { return (random.Value() - 0.5f) * width; };

  const Vec2 inBox{eitherSide(style.box.x), eitherSide(style.box.y)};
  const Vec2 outwards = Vec2::FromAngle(eitherSide(360));
  // The root spreads births evenly: a quarter of the circle's area lies within half its radius,
  // and the root of 0.25 is 0.5.
  const Vec2 inCircle = outwards * (style.radius * std::sqrt(random.Value()));
  const Vec2 heading = Vec2::FromAngle(style.direction + (across - 0.5f) * style.spread);
  particles.push_back(
      {.position = from.Point(inBox + inCircle),
       .velocity = from.Vector(heading * within(style.speed)),
       .rotation = within(style.rotation) + (style.alignToMotion ? 0 : from.xAxis.Angle()),
       .spin = within(style.spin),
       .size = within(style.size) * from.yAxis.Length(),
       .lifetime = within(style.lifetime),
       .color = style.startColor});
}

void Particles::Draw(Painter& painter, const ParticleStyle& style, const Affine& emitter,
                     float svgUnit, Color tint) const {
  if (!style.sprite) return;
  const Affine space = style.worldSpace ? Affine{} : emitter;
  for (const Particle& particle : particles) {
    const float life = particle.lifetime > 0 ? particle.age / particle.lifetime : 1;
    // Alpha follows the square of the life: on the way to 0 it is still 0.75 at half time.
    Color fade =
        Lerp(kWhite, style.endColor, life).WithAlpha(Lerp(1.0f, style.endColor.a, life * life));
    // A `fadeIn` of 0 never gets here, so it is not divided by.
    if (life < style.fadeIn) fade.a *= life / style.fadeIn;

    const float size = particle.size * Lerp(1.0f, style.endSize, life) * svgUnit;
    const float angle = particle.rotation + (style.alignToMotion ? particle.velocity.Angle() : 0);
    painter.DrawSprite(*style.sprite, space * Affine::From(particle.position, angle, {size, size}),
                       {particle.color * fade * tint, style.additive});
  }
}

}  // namespace yard
