/*
 * Emits, moves and draws particles as quads that face the camera. Play only sets flags and the
 * clock; Update then does the warm-up and advances by the frame's time. Each advance moves the
 * living, drops those past their life and emits new ones. Positions and velocities are in world
 * space or the object's own, as worldSpace says, and whatever moves or draws them must follow that
 * choice.
 */
#include "engine/world3d/particles.h"

#include <algorithm>
#include <cmath>

#include "base/per_run.h"
#include "engine/render/camera.h"
#include "engine/scene/clock.h"

namespace olvane {
namespace {

constexpr std::size_t MAX_PARTICLES = 1000;
constexpr float WARM_UP_STEP = 0.05f;
constexpr Vec2 ANY_ANGLE{0, 360};

PerRun<std::mt19937> seeds;

// Half visible at 0.05, full from 0.1 to 0.6, and half again at 0.8.
float DefaultFade(float progress) {
  constexpr float FADE_IN = 0.1f, FADE_OUT = 0.4f;
  return std::min({1.0f, progress / FADE_IN, (1 - progress) / FADE_OUT});
}

Vec2 Heading(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }

}  // namespace

DEFINE_COMPONENT(Particles, FIELDS(burst, rate, duration, delay, loop, emitting, autoPlay, prewarm, autoDestroy),
                 FIELDS(worldSpace, realTime, shape, direction, spread, radius, area, life, speed, startSize),
                 FIELDS(startAngle, spin, gravity, weight, drag, stretch, colors),
                 FIELDS(sizeOverLife, colorOverLife, alphaOverLife), ACTIONS(Play, Stop, Emit));

void Particles::Play() {
  running = played = burstDue = true;
  warmUpDue = prewarm;
  time = -delay;
  owed = 0;
}

void Particles::Emit(int count) {
  for (int i = 0; i < count; ++i) EmitOne(0);
}

void Particles::OnEnable() {
  if (autoPlay) Play();
}

void Particles::OnDisable() {
  Stop();
  Clear();
  played = false;
}

void Particles::Update() {
  if (std::exchange(warmUpDue, false)) {
    // Runs for the longest life, so that the first frame looks as if it had been emitting all
    // along. It goes through the same clock, so it uses up the delay too.
    for (float warmed = 0; warmed < life.y; warmed += WARM_UP_STEP) Advance(WARM_UP_STEP);
  }
  Advance(realTime ? Clock::RealDeltaTime() : Clock::DeltaTime());
  if (autoDestroy && played && !IsPlaying()) Object()->Destroy();
}

void Particles::Advance(float seconds) {
  // Moving comes before emitting because EmitOne already ages the new ones; the other way round
  // they would move twice.
  for (Particle& particle : particles) Move(particle, seconds);
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
  if (running) EmitOverTime(seconds);
}

void Particles::Move(Particle& particle, float seconds) const {
  // World-space particles are not scaled by the object's matrix when drawn, so gravity takes the
  // scale here.
  const float scale = worldSpace ? std::abs(Object()->WorldScale().y) : 1;
  particle.age += seconds;
  particle.velocity.y -= gravity * particle.weight * scale * seconds;
  if (drag != 0) particle.velocity *= std::exp(-drag * seconds);
  particle.position += particle.velocity * seconds;
  particle.angle += particle.spin * seconds;
}

void Particles::EmitOverTime(float seconds) {
  // Only time after the delay and before the end counts: going from -0.02 to 0.03 emits for 0.03,
  // and a single run of 1 second going from 0.98 to 1.03 emits for 0.02.
  const float before = std::max(time, 0.0f);
  time += seconds;
  if (time < 0) return;
  if (std::exchange(burstDue, false) && emitting) Emit(burst);

  const float span = (duration > 0 && !loop ? std::min(time, duration) : time) - before;
  // At a rate of 10, a span of 0.25 owes 2.5: two come out, aged 0.15 and 0.05, and 0.5 is carried
  // over.
  if (emitting) owed += rate * span;
  // Each is as old as it would be had it come out on time, so that long frames leave no clumps.
  constexpr float ROUNDING = 1e-3f;
  while (owed >= 1 - ROUNDING && rate > 0) EmitOne(std::max(--owed, 0.0f) / rate);

  // Without a duration it runs until stopped, or ends after the burst if it has no rate. Resetting
  // the clock makes the next span just that frame's time.
  if (duration <= 0) {
    running = rate > 0;
    time = 0;
  } else if (time >= duration) {
    running = burstDue = loop;
    // The excess carries into the next round: 2.05 of 2 goes on from 0.05.
    time = std::fmod(time, duration);
  }
}

float Particles::Between(Vec2 range) {
  if (!std::exchange(seeded, true)) random.seed((*seeds)());
  return std::lerp(range.x, range.y, std::generate_canonical<float, 24>(random));
}

Vec3 Particles::DrawDirection() {
  if (shape == Shape::Fan) return {Heading(direction + Between({-spread / 2, spread / 2})), 0};
  const Vec2 around = Heading(Between(ANY_ANGLE));
  if (shape == Shape::Ground) return {around.x, 0, around.y};
  // Drawing the cosine evenly, not the angle, spreads directions evenly over the cone instead of
  // crowding its axis. A spread of 90 draws from about 0.707 to 1.
  const float along = Between({Heading(spread / 2).x, 1});
  const Vec2 across = around * std::sqrt(1 - along * along);
  return FromEuler({0, 0, direction}) * Vec3(along, across);
}

void Particles::EmitOne(float age) {
  if (particles.size() >= MAX_PARTICLES) return;
  const Vec3 way = DrawDirection();
  const Vec3 inBox = area * Vec3{Between({-0.5f, 0.5f}), Between({-0.5f, 0.5f}), Between({-0.5f, 0.5f})};
  // Braces evaluate in order, so the random draws keep a fixed sequence for a given seed.
  Particle particle{.position = inBox + way * Between(radius),
                    .velocity = way * Between(speed),
                    .age = 0,
                    .life = Between(life),
                    .size = Between(startSize),
                    .angle = Between(startAngle),
                    .spin = Between(spin),
                    .weight = Between(weight)};
  // Uses the generator directly, which is right only because the calls to Between above have
  // seeded it.
  if (!colors.empty()) particle.color = colors[random() % colors.size()];
  if (worldSpace) {
    particle.position = Object()->LocalToWorld(particle.position);
    particle.velocity = Object()->WorldMatrix() * Vec4(particle.velocity, 0);
  }
  Move(particle, age);
  if (particle.age < particle.life) particles.push_back(particle);
}

Color Particles::ColorOf(const Particle& particle) const {
  const float progress = particle.age / particle.life;
  Color color = GetColor() * particle.color;
  if (!colorOverLife.Empty()) color = color * FromNumbers<Color>(colorOverLife.At(progress));
  color.a *= alphaOverLife.Empty() ? DefaultFade(progress) : alphaOverLife.Evaluate(progress);
  return color;
}

std::vector<Vec3> Particles::WorldPositions() const {
  const Mat4 toWorld = worldSpace ? Mat4(1) : Object()->WorldMatrix();
  std::vector<Vec3> positions;
  positions.reserve(particles.size());
  for (const Particle& particle : particles) positions.emplace_back(toWorld * Vec4(particle.position, 1));
  return positions;
}

void Particles::Draw(Canvas& canvas) {
  const std::optional<Rect> uv = particles.empty() ? std::nullopt : GetMaterial()->UseOn(canvas);
  if (!uv) return;
  const Mat4 toWorld = worldSpace ? Mat4(1) : Object()->WorldMatrix();
  const Quat view = canvas.GetCamera().Object()->Rotation();
  const Vec3 right = view * Vec3(1, 0, 0), up = view * Vec3(0, 1, 0);
  const Vec2 image = glm::max(GetMaterial()->ImageSize(), 1.0f);
  // A particle of size 1 is one unit tall before scaling, and an image of 200 by 100 makes it two
  // wide. Without an image the limit of 1 above makes it square.
  const Vec2 halfUnit = Vec2(image.x / image.y, stretch > 0 ? stretch : 1) * std::abs(Object()->WorldScale().y) / 2.0f;

  for (const Particle& particle : particles) {
    Vec2 top = Heading(particle.angle + 90);
    if (stretch > 0) {
      const Vec3 velocity = toWorld * Vec4(particle.velocity, 0);
      const Vec2 onScreen(glm::dot(velocity, right), glm::dot(velocity, up));
      // One flying straight at the camera has no direction on screen, and normalising would divide
      // by zero, so it keeps its own angle.
      if (glm::length(onScreen) > 1e-6f) top = glm::normalize(onScreen);
    }
    Vec2 half = halfUnit * particle.size;
    if (!sizeOverLife.Empty()) half *= Vec2(sizeOverLife.At(particle.age / particle.life));
    const Vec3 center = toWorld * Vec4(particle.position, 1);
    const Vec3 x = (right * top.y - up * top.x) * half.x, y = (right * top.x + up * top.y) * half.y;
    canvas.Quad({center - x - y, center + x - y, center + x + y, center - x + y}, *uv, ColorOf(particle));
  }
}

}  // namespace olvane
