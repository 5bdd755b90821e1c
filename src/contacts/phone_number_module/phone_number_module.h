#pragma once

// The C interface of the module that holds libphonenumber (mervatil-phone-numbers.so), loaded
// only when numbers are to be matched: the library and its own libraries (ICU, protocol buffers)
// cost every start of the companion time and memory otherwise.

#include <cstddef>

extern "C" {

// 1 when the numbering tables know the region code ("DE"), else 0.
int mervatil_phone_region_known(const char* region);

// Writes the international form of number (E.164) with a closing zero into key (of size bytes)
// and returns its length; returns 0 when the number has no key (see PhoneNumberKeys::KeyOf) or
// does not fit. region: the country of numbers written without one, "" for none.
std::size_t mervatil_phone_number_key(const char* region, const char* number, char* key,
                                      std::size_t size);
}
