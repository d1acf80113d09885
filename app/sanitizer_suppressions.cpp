// Built into the program only with the sanitizers: leaks inside system libraries that the
// window loads (the session bus) are not ours, and would fail every sanitized run.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
