/*
 * Emits and draws particles whose whole flight follows from their birth and the clock. OnAnimate
 * only advances the time; Draw calls CatchUp to add what was born since the last drawing, and
 * DrawParticle works out each place afresh from the age. An emitter that is not drawn therefore
 * makes no particles, yet looks right when it is drawn again. Play starts a new seed, and Stop
 * ends the births but lets the living finish.
 */
#include "engine/animation/particles.h"

#include "engine/assets/type.h"
#include "engine/core/per_run.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

constexpr double Forever = std::numeric_limits<double>::infinity();
constexpr float WorldPixelsPerUnit = 100;
// Keeps the burst period above zero, as CatchUp divides by it.
constexpr float ShortestCycle = 0.02f;

// Apart from the game's own sequence, so that adding a sparkle never changes how a level plays.
struct EmitterSeeds {
    RandomSource source;
};

Vec2 Heading(float degrees) {
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

}  // namespace

void Particles::Describe(Type<Particles>& type) {
    type.Base<Drawable>();
    type.Field("sprites", &Particles::sprites);
    type.Field("colors", &Particles::colors);
    type.Field("additive", &Particles::additive);
    type.Field("burst", &Particles::burst);
    type.Field("rate", &Particles::rate);
    type.Field("duration", &Particles::duration);
    type.Field("delay", &Particles::delay);
    type.Field("loop", &Particles::loop);
    type.Field("prewarm", &Particles::prewarm);
    type.Field("playOnEnable", &Particles::playOnEnable);
    type.Field("realTime", &Particles::realTime);
    type.Field("radius", &Particles::radius);
    type.Field("box", &Particles::box);
    type.Field("ring", &Particles::ring);
    type.Field("trail", &Particles::trail);
    type.Field("lifetime", &Particles::lifetime);
    type.Field("speed", &Particles::speed);
    type.Field("direction", &Particles::direction);
    type.Field("spread", &Particles::spread);
    type.Field("gravity", &Particles::gravity);
    type.Field("drag", &Particles::drag);
    type.Field("rotation", &Particles::rotation);
    type.Field("spin", &Particles::spin);
    type.Field("faceMotion", &Particles::faceMotion);
    type.Field("size", &Particles::size);
    type.Field("sizeOverLife", &Particles::sizeOverLife);
    type.Field("alphaOverLife", &Particles::alphaOverLife);
    type.Field("pixelsPerUnit", &Particles::pixelsPerUnit);
    type.Handler("Play", &Particles::Play);
    type.Handler("Stop", &Particles::Stop);
}

void Particles::Play() {
    Clear();
    playing = true;
    // Prewarming starts the clock one longest lifetime in, so the first drawing finds the stream
    // already full. Otherwise the clock starts below zero, and a delay of 0.5 puts the first birth
    // half a second away.
    time = loop && prewarm ? lifetime.y : -delay;
    emitUntil = LastBirth();
    seed = PerRun<EmitterSeeds>().source.Next();
}

void Particles::Stop() {
    // The smaller of the two, so that stopping late cannot prolong an emitter whose births were
    // over.
    emitUntil = std::min(emitUntil, time);
}

void Particles::Clear() {
    playing = false;
    live.clear();
    // With no last drawing, CatchUp looks back by the longest lifetime only.
    drawnUntil = -Forever;
    drawnOrigin.reset();
}

void Particles::OnEnable() {
    if (playOnEnable) Play();
}

void Particles::OnAnimate() {
    if (!playing) return;
    time += realTime ? Time::RealDelta() : Time::Delta();
    // By then even a particle born last with the longest life is gone: births until 1 and lives up
    // to 0.5 end it at 1.5. A loop has no last birth and runs until it is cleared.
    if (time >= emitUntil + lifetime.y) Clear();
}

double Particles::LastBirth() const {
    if (loop) return Forever;
    // The duration limits only the steady stream, so without a rate the last burst decides.
    return std::max(rate > 0 ? duration : 0, burst.EndTime());
}

void Particles::Draw(Painter& painter) {
    if (!playing || sprites.empty()) return;

    const Object* object = GetObject();
    const Matrix toWorld = object->WorldMatrix();
    CatchUp(toWorld.origin);

    // Particles are measured in pixels. At 100 to the unit, 50 pixels are half a world unit; under
    // a CanvasScaler a pixel is one unit. The emitter's own setting goes before both.
    const float unit = pixelsPerUnit ? *pixelsPerUnit : object->GetInParents<CanvasScaler>() ? 1 : WorldPixelsPerUnit;
    const Matrix toLocal = toWorld.Inverse();
    painter.additive = additive;
    for (const Particle& particle : live) {
        // With a trail, a particle stays at the world position of its birth while the emitter
        // moves on; without one, it moves along with the emitter.
        const Vec2 origin = trail ? toLocal.Point(particle.origin) : Vec2(0);
        DrawParticle(painter, particle, Matrix::Of(origin, 0, Vec2(1 / unit)));
    }
}

// Adds the particles born since the last drawing, however long ago that was, and drops the dead.
void Particles::CatchUp(Vec2 origin) {
    // Anything born earlier than one longest lifetime ago is dead by now, which bounds the work
    // after a long gap.
    const double from = std::max(drawnUntil, time - lifetime.y), to = std::min(time, emitUntil);
    const auto emit = [&](double birth, std::uint64_t number) {
        // The window leaves out its start and includes its end, so a birth exactly at a drawing is
        // added once. It also keeps the division below from a zero span.
        if (birth <= from || birth > to) return;
        // The share of the gap that had passed at the birth. It places the origin between the last
        // two positions of the emitter, so a fast one leaves an even trail, not clumps.
        const auto along = static_cast<float>((birth - from) / (time - from));
        live.emplace_back(MakeParticle(birth, number)).origin = Lerp(drawnOrigin.value_or(origin), origin, along);
    };

    // The steady stream takes the even numbers and the bursts the odd ones.
    if (rate > 0) {
        const double end = loop ? to : std::min<double>(to, duration);
        // Starts at or just before the window and lets emit sort out the edge: at a rate of 10
        // from 0.25, index 2 is born at 0.2 and refused, and index 3 at 0.3 is taken.
        for (double index = std::floor(std::max(from, 0.0) * rate); index / rate <= end; ++index) {
            emit(index / rate, 2 * static_cast<std::uint64_t>(index));
        }
    }
    const double period = std::max({duration, burst.EndTime(), ShortestCycle});
    const int lastCycle = loop ? static_cast<int>(to / period) : 0;
    // Begins a cycle early, as emit refuses what lies outside the window.
    for (int cycle = std::max(static_cast<int>(from / period) - 1, 0); cycle <= lastCycle; ++cycle) {
        // Gives each cycle its own block of 1,048,576 numbers, so that later cycles do not repeat
        // the particles of earlier ones.
        std::uint64_t number = static_cast<std::uint64_t>(cycle) << 20;
        for (const auto& volley : burst.keys) {
            // The number goes up for refused births as well, so a particle has the same number
            // however the frames fall.
            for (int i = 0; i < volley.value; ++i) emit(cycle * period + volley.time, 2 * number++ + 1);
        }
    }

    // Comes after the births, since a short-lived particle may have been born and have died
    // between two drawings.
    std::erase_if(live, [&](const Particle& particle) { return time >= particle.birth + particle.lifetime; });
    drawnUntil = time;
    drawnOrigin = origin;
}

Particles::Particle Particles::MakeParticle(double birth, std::uint64_t number) const {
    // Seeded by the play and the particle's number, so its looks do not depend on when it was
    // made. Adding or moving a draw below changes the values of the draws that follow it.
    RandomSource random(RandomSource(seed + number).Next());
    const auto within = [&](Vec2 range) { return Lerp(range.x, range.y, random.Range(0.0f, 1.0f)); };
    const auto oneOf = [&](const auto& list) { return list[random.Range(0, static_cast<int>(list.size()))]; };

    Particle particle{.birth = birth, .lifetime = within(lifetime), .rotation = within(rotation), .spin = within(spin)};
    particle.sprite = oneOf(sprites);
    if (!colors.empty()) particle.color = oneOf(colors);
    // Fits the longer side to the size: a 64 by 32 sprite at size 16 is scaled by 0.25 to 16 by 8.
    // The 1 guards against an empty sprite.
    if (size) particle.scale = within(*size) / std::max({particle.sprite.Size().x, particle.sprite.Size().y, 1.0f});

    // Thrown all round, a particle flies straight out from the middle; in a narrower fan it starts anywhere.
    const Vec2 heading = Heading(direction + spread * within({-0.5f, 0.5f}));
    const Vec2 outward = spread >= 360 ? heading : Heading(within({0, 360}));
    // The root spreads the starts evenly over the disc: a draw of 0.25 lands at half the radius,
    // which encloses a quarter of the area. A ring uses the rim alone.
    particle.start = outward * radius * (ring ? 1 : std::sqrt(within({0, 1})));
    particle.start += box * Vec2{within({-0.5f, 0.5f}), within({-0.5f, 0.5f})};
    particle.velocity = heading * within(speed);
    return particle;
}

void Particles::DrawParticle(Painter& painter, const Particle& particle, const Matrix& emitter) const {
    const auto age = static_cast<float>(time - particle.birth);
    const float life = age / particle.lifetime;

    // Motion under a drag in proportion to speed: how far a unit of speed, and a unit of gravity, have carried it.
    const float slowing = std::exp(-drag * age);
    // At drag 2 and age 1, a unit of speed has gone 0.43 instead of 1. Without drag the formula
    // would divide by zero, so plain age stands in; expm1 stays exact for a small drag.
    const float thrown = drag > 0 ? -std::expm1(-drag * age) / drag : age;
    // Under the same drag, a unit of gravity has carried it 0.28 instead of 0.5.
    const float fallen = drag > 0 ? (age - thrown) / drag : age * age / 2;
    const Vec2 position = particle.start + particle.velocity * thrown - Vec2(0, gravity * fallen);

    float angle = particle.rotation + particle.spin * age;
    if (faceMotion) {
        // The derivative of the position above: speed fades by slowing, and the speed gained from
        // gravity equals thrown. A change to one formula needs the other changed too.
        const Vec2 velocity = particle.velocity * slowing - Vec2(0, gravity * thrown);
        // Dividing by Radians(1) turns the angle into degrees, and rotation and spin are added to
        // it.
        angle += std::atan2(velocity.y, velocity.x) / Radians(1);
    }
    // life runs from 0 at birth to 1 at death, so the keys of both curves are shares of a
    // lifetime, not seconds.
    const Vec2 scale = particle.scale * (sizeOverLife.IsEmpty() ? Vec2(1) : sizeOverLife.Blended(life));
    Color tint = color * particle.color;
    if (!alphaOverLife.IsEmpty()) tint.a *= Clamp01(alphaOverLife.Blended(life));
    painter.Draw(grey ? particle.sprite.Grey() : particle.sprite, emitter * Matrix::Of(position, angle, scale), tint);
}

}  // namespace engine
