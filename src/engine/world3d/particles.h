#pragma once

#include <random>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/world3d/surface.h"

namespace olvane {

// Emits small pictures that face the camera, in the interface or in a 3D scene. It starts afresh whenever its object
// is shown. Lengths are local units; a Vec2 is a range "least most" from which each particle draws.
class Particles : public Surface {
  COMPONENT(Particles, Surface);

 public:
  // Fan: within `spread` degrees of `direction`, in the x-y plane. Cone: the same round it in space. Ground: outward
  // in the x-z plane.
  NESTED_ENUM(Shape, Fan, Cone, Ground);

  // Begins the emission again; particles in flight go on.
  void Play();
  // Ends the emission.
  void Stop() { running = false; }
  void Clear() { particles.clear(); }
  void Emit(int count);
  // While it emits or any particle lives.
  bool IsPlaying() const { return running || !particles.empty(); }
  int ParticleCount() const { return static_cast<int>(particles.size()); }
  // Where the living particles are, in the world.
  std::vector<Vec3> WorldPositions() const;

  void Draw(Canvas& canvas) override;

  // `burst` at once after `delay`, then `rate` a second for `duration` seconds (0: for ever).
  int burst = 0;
  float rate = 0;
  float duration = 0;
  float delay = 0;
  bool loop = false;
  // Off, time goes on but nothing comes out.
  bool emitting = true;
  bool autoPlay = true;
  // Starts as if it had been running for one lifetime.
  bool prewarm = false;
  // Destroys its object when the last particle has died.
  bool autoDestroy = false;
  // Particles stay where they were emitted when the object moves.
  bool worldSpace = false;
  bool realTime = false;

  Shape shape = Shape::Fan;
  // Degrees counter-clockwise from the right.
  float direction = 90;
  float spread = 360;
  // A particle starts this far out along its way, anywhere within a box of these sides.
  Vec2 radius{0};
  Vec3 area{0};

  Vec2 life{1};
  Vec2 speed{0};
  // The height; the width keeps the image's proportions.
  Vec2 startSize{32};
  Vec2 startAngle{0};
  Vec2 spin{0};
  // Downward, and multiplied by each particle's `weight`.
  float gravity = 0;
  Vec2 weight{1};
  // The rate at which speed is lost: 3 leaves a twentieth after a second.
  float drag = 0;
  // Turns the image's top along the way it flies, and makes it this many times as long.
  float stretch = 0;
  // Each particle takes one.
  std::vector<Color> colors;
  // Factors from birth (0) to death (1).
  Curve sizeOverLife;
  Curve colorOverLife;
  Curve alphaOverLife;

 private:
  struct Particle {
    Vec3 position, velocity;
    float age, life, size, angle, spin, weight;
    Color color;
  };

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

  void Advance(float seconds);
  void Move(Particle& particle, float seconds) const;
  void EmitOverTime(float seconds);
  void EmitOne(float age);
  Vec3 DrawDirection();
  float Between(Vec2 range);
  Color ColorOf(const Particle& particle) const;

  std::vector<Particle> particles;
  // Its own, so that effects do not disturb the game's draws.
  std::minstd_rand random;
  bool seeded = false;
  bool running = false;
  bool played = false;
  bool burstDue = false;
  bool warmUpDue = false;
  float time = 0;
  float owed = 0;
};

}  // namespace olvane
