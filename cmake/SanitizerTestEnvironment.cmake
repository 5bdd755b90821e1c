# Read by ctest before the tests of a sanitizer build run; the programs they start inherit it.
# The leak checker of clang 14 reads glibc 2.36's dynamic thread-local storage wrong and crashes
# at exit once the telephone numbering module is loaded; thread-local storage stays out of its
# roots (its own suppression of __tls_get_addr covers what that leaves).
set(ENV{LSAN_OPTIONS} "use_tls=0:print_suppressions=0")
