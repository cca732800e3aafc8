// A running engine with no window and no game in it. A logged error that the test did not declare fails the test.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/system/engine.h"

namespace support {

class EngineFixture : public testing::Test {
protected:
    static constexpr float FrameTime = 1.0f / 60;

    EngineFixture() {
        outerSink = engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
            (level == engine::LogLevel::Error ? errors : notes).emplace_back(line);
        });
        engine::EngineSetup setup;
        setup.unixMillis = [this] { return unixMillis; };
        setup.zoneOffset = [this](std::int64_t) { return zoneOffset; };
        running.emplace(std::move(setup));
    }

    ~EngineFixture() override {
        running.reset();
        engine::Log::SetSink(outerSink);
        EXPECT_THAT(errors, testing::IsEmpty()) << "errors were logged";
    }

    void RunFrames(int count = 1) {
        for (int i = 0; i < count; ++i) running->RunFrame(FrameTime);
    }
    void RunFor(float seconds) { RunFrames(static_cast<int>(std::lround(seconds / FrameTime))); }

    // Declares the errors logged so far that hold the text; there must be one.
    void ExpectError(std::string_view text) {
        const auto taken = std::erase_if(errors, [&](const std::string& line) { return line.find(text) != line.npos; });
        EXPECT_GT(taken, 0u) << "no error holds \"" << text << '"';
    }

    // Instantiates a template written in the test.
    static engine::Object* Make(std::string xml, engine::Object* parent = nullptr) {
        engine::Assets::AddTemplates("Test", std::move(xml));
        return engine::Instantiate("Test", parent);
    }

    // Pointer positions are design pixels from the middle of the screen, y up, as in a template. Each runs a frame.
    void MovePointer(engine::Vec2 at) { Send(engine::InputEvent::Kind::PointerMove, at); }
    void Press(engine::Vec2 at) { Send(engine::InputEvent::Kind::PointerDown, at); }
    void Release(engine::Vec2 at) { Send(engine::InputEvent::Kind::PointerUp, at); }
    void Tap(engine::Vec2 at) {
        Press(at);
        Release(at);
    }
    void Hit(engine::Key key) {
        for (const auto kind : {engine::InputEvent::Kind::KeyDown, engine::InputEvent::Kind::KeyUp}) {
            engine::Input::Push({.kind = kind, .key = key});
            RunFrames();
        }
    }

    std::int64_t unixMillis = 1'800'000'000'000;
    int zoneOffset = 0;
    // The log's errors, and its other lines.
    std::vector<std::string> errors, notes;
    std::optional<engine::Engine> running;

private:
    void Send(engine::InputEvent::Kind kind, engine::Vec2 at) {
        engine::Input::Push({kind, engine::Camera::WorldToScreen(at / engine::DesignPixelsPerUnit)});
        RunFrames();
    }

    engine::Log::Sink outerSink;
};

}  // namespace support
