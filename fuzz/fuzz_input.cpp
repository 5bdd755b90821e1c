/*
 * Prints the broken property to standard error, then aborts so the fuzzer stops.
 */
#include "fuzz_input.h"

#include <cstdio>
#include <cstdlib>

namespace mervatil::fuzz {

void Fail(const char* what) {
  std::fprintf(stderr, "property broken: %s\n", what);
  std::abort();
}

}  // namespace mervatil::fuzz
