// The vCard reader on any text: no crash, and every number it gives is free of the characters it
// takes out.
#include <cstdint>
#include <string_view>

#include "contacts/vcard_reader.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  (void)mervatil::LooksLikeVCard(text);
  const mervatil::VCardContents contents = mervatil::ReadVCards(text);
  for (const mervatil::VCardNumber& entry : contents.numbers) {
    mervatil::fuzz::Check(entry.number.find_first_of(" -./()") == std::string::npos,
                          "a separator stayed in a number");
  }
  return 0;
}
