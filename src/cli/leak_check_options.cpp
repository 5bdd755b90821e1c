// Linked only into a sanitizer build. The leak checker of clang 14 reads glibc 2.36's dynamic
// thread-local storage wrong and crashes at exit once the telephone numbering module is loaded:
// the companion's thread-local storage stays out of its roots. print_suppressions=0 keeps the
// standard error that tests compare free of the checker's report of its own suppressions.
extern "C" const char* __lsan_default_options() { return "use_tls=0:print_suppressions=0"; }
