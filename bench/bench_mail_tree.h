#pragma once

#include <filesystem>

namespace mervatil::bench {

// A Mail tree of the given number of messages below mail: folders of 1000 and 100 messages
// (m / 1000, then m / 100 % 10), each innermost folder with an index file and an attachment for
// every tenth message, as the phone's store keeps them. Received and sent alternate; 700
// numbers, four texts (one through an e-mail gateway), dates spread over 2002.
void WriteBenchMailTree(const std::filesystem::path& mail, int messages);

}  // namespace mervatil::bench
