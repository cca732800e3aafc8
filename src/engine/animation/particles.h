// An emitter of sprites. A frame only advances its clock: each particle follows from its number and its age, and is
// worked out when it is drawn.
#pragma once

#include <vector>

#include "engine/animation/keyframes.h"
#include "engine/render/drawable.h"

namespace engine {

class Particles : public Drawable {
public:
    static void Describe(Type<Particles>& type);

    // From the start, without the particles of the last run.
    void Play();
    // Emits no more; those in the air live out their time.
    void Stop();
    // True until the last particle must have gone.
    bool IsPlaying() const { return playing; }

    void Draw(Painter& painter) override;

    // Lengths are in design pixels. A Vec2 of one quantity is the range that each particle draws its own from.
    std::vector<Sprite> sprites;
    std::vector<Color> colors;
    bool additive = false;

    Keyframes<int> burst;
    float rate = 0, duration = 1, delay = 0;
    bool loop = false, prewarm = false, playOnEnable = true, realTime = false;

    float radius = 0;
    Vec2 box{};
    // Born on the circle's edge instead of anywhere in it.
    bool ring = false;
    // Particles stay where they were born when the emitter moves on.
    bool trail = false;

    Vec2 lifetime{1, 1}, speed{};
    float direction = 90, spread = 360, gravity = 0, drag = 0;
    Vec2 rotation{}, spin{};
    // Turns the sprite's right side the way it flies.
    bool faceMotion = false;
    // Of the sprite's longer side; its own size unless set.
    std::optional<Vec2> size;
    Keyframes<Vec2> sizeOverLife;
    Keyframes<float> alphaOverLife{{{0.6f, 1}, {1, 0}}};
    // Unless set, 1 inside a canvas and 100 in the world.
    std::optional<float> pixelsPerUnit;

protected:
    void OnEnable() override;

private:
    struct Particle {
        double birth = 0;
        float lifetime = 0, scale = 1, rotation = 0, spin = 0;
        Vec2 start{}, velocity{};
        // Where the emitter was in the world.
        Vec2 origin{};
        Sprite sprite;
        Color color;
    };

    void OnAnimate() override;

    void Clear();
    double LastBirth() const;
    void CatchUp(Vec2 origin);
    Particle MakeParticle(double birth, std::uint64_t number) const;
    void DrawParticle(Painter& painter, const Particle& particle, const Matrix& emitter) const;

    bool playing = false;
    // Seconds since the first particle was due.
    double time = 0;
    double emitUntil = 0;
    std::uint64_t seed = 0;

    // Only drawing touches these.
    std::vector<Particle> live;
    double drawnUntil = 0;
    std::optional<Vec2> drawnOrigin;
};

}  // namespace engine
