// What LeakSanitizer must know about the system's libraries. Any other build has none of this.

#ifdef __SANITIZE_ADDRESS__

// Fontconfig links its records by offsets, not pointers, so those that are in use look lost.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so"; }

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

// So would what an OpenGL driver keeps in its globals, once the driver had been unloaded.
extern "C" int dlclose(void* /*library*/) { return 0; }

#endif
