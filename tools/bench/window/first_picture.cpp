// Preloaded into a program, this prints the time at which it first presents a picture.
#include <dlfcn.h>

#include <cstdio>
#include <ctime>

extern "C" void SDL_RenderPresent(void* renderer) {
    static const auto present = reinterpret_cast<void (*)(void*)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    present(renderer);
    [[maybe_unused]] static const bool printed = [] {
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        std::printf("%lld\n", now.tv_sec * 1000LL + now.tv_nsec / 1'000'000);
        return std::fflush(stdout) == 0;
    }();
}
