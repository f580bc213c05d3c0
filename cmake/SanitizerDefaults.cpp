// Built into every executable of the sanitized build.

// The address sanitizer guesses the size of each thread-local block that a loaded library asks for
// from the 16 bytes before the block, as an old C library laid them out. When the block starts 16
// bytes into a page, those bytes are the sanitizer's own allocation header, and the leak check at
// exit then scans from an address made of them and crashes. The C library of today gives no such
// header, so the guess finds nothing to scan in any other case: it is turned off.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
