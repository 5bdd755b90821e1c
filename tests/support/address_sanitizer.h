#pragma once

// MERVATIL_ADDRESS_SANITIZER is defined under AddressSanitizer, with clang and with g++: tests
// that limit the address space skip themselves then.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MERVATIL_ADDRESS_SANITIZER 1
#endif
#endif
#if !defined(MERVATIL_ADDRESS_SANITIZER) && defined(__SANITIZE_ADDRESS__)
#define MERVATIL_ADDRESS_SANITIZER 1
#endif
