#pragma once

#include <string>
#include <string_view>

namespace mervatil {

// The cell of one file byte: a control or high byte as its decimal number, a blank as
// "B*L*A*N*K", a digit framed by a grave and an acute accent, any other byte as itself; padded
// on the left with blanks to three characters, then one closing blank.
std::string CellOf(unsigned char byte);

// The cells of all bytes in order.
std::string CellText(std::string_view bytes);

}  // namespace mervatil
