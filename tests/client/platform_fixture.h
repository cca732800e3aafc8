// The game, pointed at a game-service platform that runs over HTTPS on loopback.
#pragma once

#include <zlib.h>

#include <mutex>

#include "engine/assets/assets.h"
#include "engine/net/web_client.h"
#include "engine/storage/files.h"
#include "support/certificate.h"
#include "support/loopback_server.h"
#include "support/shopper_fixture.h"

namespace support {

class TestPlatform {
public:
    enum class Fault { None, Down, Slow, CutOff, Rubbish };

    TestPlatform() {
        server.Post("/api/(.*)", [this](const httplib::Request& in, httplib::Response& out,
                                        const httplib::ContentReader& read) { Serve(in, out, read); });
        server.set_keep_alive_max_count(1);  // Or stopping waits for the idle connection.
        listening.emplace(server);
    }
    ~TestPlatform() { Break("", Fault::None); }

    std::string Url(std::string_view host = "localhost") const {
        return listening->Url("", fmt::format("https://{}", host));
    }

    // Calls are named by their path: "order/getlist".
    void Answer(const std::string& call, std::string body) {
        const std::scoped_lock lock(mutex);
        answers[call] = std::move(body);
    }
    // One call at a time is broken. A slow one waits until it is mended.
    void Break(std::string call, Fault how) {
        const std::scoped_lock lock(mutex);
        brokenCall = std::move(call);
        fault = how;
        changed.notify_all();
    }
    // A completed payment, which the next query for results hands out, once.
    void Pay(const std::string& result) {
        const std::scoped_lock lock(mutex);
        payments += (payments.empty() ? "" : ",") + result;
    }

    // The parameters of the requests that were answered soundly.
    std::vector<framework::JToken> Served(const std::string& call) {
        const std::scoped_lock lock(mutex);
        std::vector<framework::JToken> params;
        for (const std::string& body : served[call]) params.push_back(framework::JToken::Parse(body)["P"]);
        return params;
    }
    int Arrived(const std::string& call) {
        const std::scoped_lock lock(mutex);
        return arrived[call];
    }

    const Certificate certificate;

private:
    static std::string Inflate(std::string packed) {
        std::string text(1 << 16, '\0');
        z_stream stream{.next_in = reinterpret_cast<Bytef*>(packed.data()),
                        .avail_in = static_cast<uInt>(packed.size()),
                        .next_out = reinterpret_cast<Bytef*>(text.data()),
                        .avail_out = static_cast<uInt>(text.size())};
        inflateInit2(&stream, -MAX_WBITS);
        EXPECT_EQ(inflate(&stream, Z_FINISH), Z_STREAM_END);
        text.resize(stream.total_out);
        inflateEnd(&stream);
        return text;
    }

    void Serve(const httplib::Request& in, httplib::Response& out, const httplib::ContentReader& read) {
        EXPECT_EQ(in.get_header_value("Content-Type"), "application/json");
        EXPECT_EQ(in.get_header_value("Content-Encoding"), "deflate");
        EXPECT_TRUE(in.has_header("Content-Length"));
        // The server library would take "deflate" to have a zlib wrapper, and refuse the body.
        const_cast<httplib::Request&>(in).headers.erase("Content-Encoding");
        std::string packed;
        read([&](const char* bytes, std::size_t size) { return packed.append(bytes, size), true; });
        const std::string call = in.matches[1];

        std::unique_lock lock(mutex);
        ++arrived[call];
        changed.wait(lock, [&] { return call != brokenCall || fault != Fault::Slow; });
        if (call == brokenCall && fault != Fault::None) return Fail(out);

        served[call].push_back(Inflate(packed));
        out.body = answers.contains(call) ? answers[call] : "{}";
        if (call == "order/getpayresult") out.body = R"({"P":[)" + std::exchange(payments, {}) + "]}";
    }

    void Fail(httplib::Response& out) const {
        if (fault == Fault::Down) out.status = 503;
        if (fault == Fault::Rubbish) out.body = "<html>Welcome to our hotel</html>";
        if (fault != Fault::CutOff) return;
        out.set_content_provider(100, "application/json", [](std::size_t, std::size_t, httplib::DataSink& sink) {
            sink.write(R"({"P":)", 5);
            return false;
        });
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::map<std::string, std::string> answers;
    std::map<std::string, std::vector<std::string>> served;
    std::map<std::string, int> arrived;
    std::string payments, brokenCall;
    Fault fault = Fault::None;
    httplib::SSLServer server{certificate.Public(), certificate.Key()};
    std::optional<Listening> listening;
};

class PlatformFixture : public ShopperFixture {
protected:
    using Fault = TestPlatform::Fault;

    void BeforeFirstStart() override { PointAt(platform.Url()); }
    void BeforeEveryStart() override {
        engine::Engine::Get().Web().SetExtraCaFile(platform.certificate.File());
        engine::Assets::Mount({{"resources/OfflineIAP.txt", ""}});
    }

    void PointAt(const std::string& url) const {
        ASSERT_TRUE(engine::WriteFile(Home() / "settings.json", framework::JObject{{"PlatformURL", url}}.ToString()));
    }

    // Runs frames until every request has been answered.
    void Settle() {
        Frames(2);
        ASSERT_TRUE(session.WaitFor([] { return engine::Engine::Get().Web().IsIdle(); }, 15));
        Frames(2);
    }

    TestPlatform platform;
};

}  // namespace support
