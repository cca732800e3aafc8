/*
 * Simulates emitters frame by frame and judges them by what reaches the draw list, as positions on
 * the screen. Emitters are built from template text with a plain bitmap as sprite, so the tests
 * need no picture files. The last test works through EffectPool instead, which hands out finished
 * effects again and limits how many of one kind exist.
 */
#include "engine/animation/particles.h"

#include "engine/animation/effect_pool.h"
#include "engine/core/random.h"
#include "engine/render/draw_list.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

class ParticlesTest : public support::EngineFixture {
protected:
    Particles* MakeEmitter(const std::string& fields, Object* parent = nullptr) {
        auto* emitter = Make("<Object><Particles " + fields + "/></Object>", parent)->Get<Particles>();
        emitter->sprites = {Sprite(Bitmap({8, 8}))};
        return emitter;
    }

    // The middle of each particle, in pixels from the middle of the screen.
    std::vector<Vec2> Drawn() {
        std::vector<Vec2> centers;
        for (const auto& batch : running->BuildDrawList().Batches()) {
            // A particle is a quad of four vertices. Vertices 0 and 2 are opposite corners, so
            // their average is the middle.
            for (std::size_t i = 0; i < batch.vertices.size(); i += 4) {
                const Vec2 center = (batch.vertices[i].position + batch.vertices[i + 2].position) / 2.0f;
                // Window coordinates grow downwards, so y is flipped to make up positive.
                centers.push_back((center - DesignSize / 2.0f) * Vec2(1, -1));
            }
        }
        return centers;
    }
};

TEST_F(ParticlesTest, FliesAlikeInACanvasAndInTheWorld) {
    const std::string fields = R"(burst="1" lifetime="2" speed="200" direction="0" spread="0" gravity="100")";
    MakeEmitter(fields, Make("<Object><CanvasScaler/></Object>"));
    MakeEmitter(fields);
    RunFor(1);
    const std::vector<Vec2> drawn = Drawn();
    ASSERT_EQ(drawn.size(), 2u);
    // After one second the particle has gone 200 to the right and fallen 100 / 2 = 50.
    EXPECT_NEAR(glm::distance(drawn[0], Vec2(200, -50)), 0, 0.1f);
    // In the world, 100 of the same units make one world unit, so the distance in pixels scales
    // with DesignPixelsPerUnit.
    EXPECT_NEAR(glm::distance(drawn[1], Vec2(200, -50) * (DesignPixelsPerUnit / 100)), 0, 0.1f);
}

TEST_F(ParticlesTest, DrawingChangesNeitherTheParticlesNorTheGamesRandomNumbers) {
    const std::string fields = R"(rate="10" burst="0: 3, .2: 2" duration=".5" loop="true" lifetime="1")";
    // A copy of the generator before any particle exists. If both give the same next number at the
    // end, the particles drew none from the game's source.
    RandomSource untouched = Random::Source();
    MakeEmitter(fields);
    for (int frame = 0; frame < 183; ++frame) {
        RunFrames();
        Drawn();
    }
    // Each round of half a second makes 5 by rate and 3 + 2 by bursts. A lifetime of one second
    // spans two rounds, which gives 20.
    EXPECT_EQ(Drawn().size(), 20u);

    MakeEmitter(fields);
    // This emitter is not drawn until the end, yet it must hold as many particles as the one drawn
    // every frame.
    RunFrames(183);
    EXPECT_EQ(Drawn().size(), 40u);
    EXPECT_EQ(Random::Source().Next(), untouched.Next());
}

TEST_F(ParticlesTest, AStoppedLoopPlaysUntilItsLastParticleIsGone) {
    Particles* emitter = MakeEmitter(R"(rate="20" loop="true" lifetime=".5" trail="true")");
    RunFor(2);
    Drawn();
    emitter->Stop();
    emitter->GetObject()->SetPosition({3, 0});
    RunFor(0.3f);
    EXPECT_TRUE(emitter->IsPlaying());
    // Particles already out stay near the middle when the emitter moves, and a stopped emitter
    // adds none at its new place.
    EXPECT_THAT(Drawn(), testing::AllOf(testing::Not(testing::IsEmpty()),
                                        testing::Each(testing::Truly([](Vec2 at) { return glm::length(at) < 1; }))));
    RunFor(0.3f);
    // 0.6 seconds after the stop, even the youngest particle has outlived its 0.5.
    EXPECT_FALSE(emitter->IsPlaying());
    EXPECT_THAT(Drawn(), testing::IsEmpty());
}

TEST_F(ParticlesTest, PooledEffectsEndThemselvesAndComeBackAsNew) {
    Assets::AddTemplates("Puff", R"(<Object><Particles burst="5" lifetime=".5"/></Object>)");
    Object* first = EffectPool::Spawn("Puff", {1, 2});
    first->SetLocalScale(3);
    RunFor(0.4f);
    // The first effect is still playing at 0.4 seconds, so the pool has to make another.
    EXPECT_NE(EffectPool::Spawn("Puff"), first);
    RunFor(0.2f);
    EXPECT_FALSE(first->IsActive());

    EXPECT_EQ(EffectPool::Spawn("Puff", {4, 5}), first);
    EXPECT_EQ(first->Position(), Vec2(4, 5));
    // Reuse must undo the scale of 3 left by the previous user.
    EXPECT_EQ(first->LocalScale(), Vec2(1));
    EXPECT_TRUE(first->Get<Particles>()->IsPlaying());

    // Two effects are already in use, so counting starts at 2. No frame runs in this loop, so none
    // of them can end and make room.
    for (std::size_t i = 2; i < EffectPool::MostOfOneKind; ++i) EffectPool::Spawn("Puff");
    EXPECT_EQ(EffectPool::Spawn("Puff"), nullptr);
    first->DestroyNow();
    EXPECT_NE(EffectPool::Spawn("Puff"), nullptr);

    EXPECT_EQ(EffectPool::Spawn("Missing"), nullptr);
    ExpectError("Missing");
}

}  // namespace
}  // namespace engine
