#include "engine/system/running_copy.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <optional>
#include <thread>
#include <utility>

#include "engine/core/log.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

constexpr char Answer = '!';
constexpr auto CallAgainAfter = 50ms;
// A copy answers within a frame, or within a quarter of a second while it is minimised and asleep.
constexpr auto AnswerPatience = 3s;

// The folder itself and not its path, so that every way of naming it meets at one socket; and the user's, so that
// nobody else's game is called. The name is in the abstract space: it leaves no file behind.
std::optional<sockaddr_un> Meeting(const std::filesystem::path& folder) {
    struct stat status = {};
    if (stat(folder.c_str(), &status) != 0) return std::nullopt;
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    fmt::format_to_n(address.sun_path + 1, sizeof address.sun_path - 2, "biscuit-lane/{}/{:x}-{:x}", getuid(),
                     status.st_dev, status.st_ino);
    return address;
}

socklen_t LengthOf(const sockaddr_un& address) {
    return static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + std::strlen(address.sun_path + 1));
}

// Both ends check who is at the other, since anybody on the machine can reach a name in the abstract space.
bool IsOurs(int socket) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == getuid();
}

bool Answered(int socket) {
    pollfd waiting{.fd = socket, .events = POLLIN, .revents = 0};
    char answer = 0;
    return poll(&waiting, 1, std::chrono::milliseconds(AnswerPatience).count()) == 1 && read(socket, &answer, 1) == 1 &&
           answer == Answer;
}

}  // namespace

RunningCopy::RunningCopy(const std::filesystem::path& dataFolder) {
    const auto address = Meeting(dataFolder);
    if (!address) return;
    FileDescriptor opened(socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (!opened) return;
    if (bind(opened.Get(), reinterpret_cast<const sockaddr*>(&*address), LengthOf(*address)) != 0 ||
        listen(opened.Get(), 4) != 0) {
        Log::Warning("A second start cannot bring this window forward: {}", std::strerror(errno));
        return;
    }
    listener = std::move(opened);
}

bool RunningCopy::TakeCall() {
    bool isCalled = false;
    while (listener) {
        const FileDescriptor call(accept4(listener.Get(), nullptr, nullptr, SOCK_CLOEXEC));
        if (!call) break;
        if (!IsOurs(call.Get())) continue;
        isCalled = true;
        std::ignore = send(call.Get(), &Answer, 1, MSG_NOSIGNAL);
    }
    return isCalled;
}

RunningCopy::Reply RunningCopy::Call(const std::filesystem::path& dataFolder, std::chrono::milliseconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    const auto address = Meeting(dataFolder);
    if (!address) return Reply::NobodyThere;
    for (;;) {
        const FileDescriptor call(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
        if (!call) return Reply::NobodyThere;
        if (connect(call.Get(), reinterpret_cast<const sockaddr*>(&*address), LengthOf(*address)) == 0) {
            if (!IsOurs(call.Get())) return Reply::NobodyThere;
            return Answered(call.Get()) ? Reply::CameForward : Reply::NoAnswer;
        }
        if (std::chrono::steady_clock::now() + CallAgainAfter >= deadline) return Reply::NobodyThere;
        std::this_thread::sleep_for(CallAgainAfter);
    }
}

}  // namespace engine
