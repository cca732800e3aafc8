// The leak checker cannot see the globals of a library that has been unloaded, and so blames the graphics driver for
// leaks that are none. Keeping every library loaded leaves only real ones.
#if __has_feature(address_sanitizer)
extern "C" int dlclose(void*) {
    return 0;
}
#endif
