// What the leak checker needs of our programs to report real leaks and nothing else.
#if __has_feature(address_sanitizer)

// It cannot see the globals of a library that has been unloaded, and so blames the graphics driver for leaks that are
// none. Keeping every library loaded leaves only real ones.
extern "C" int dlclose(void*) {
    return 0;
}

// Its record of the thread-local blocks that libraries make as they run comes out wrong for one of them here: a block
// that starts at a small number and runs for terabytes, which the check then crashes on as the program ends. Without
// that record such blocks count as holding nothing, so a leak can be reported that is none, but none is missed.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

#endif
