#pragma once

#include <string>

namespace mervatil {

// Appends the reference for a character that HTML and XML reserve (& < > " '), which then is
// safe in text and in attribute values alike; false, appending nothing, for any other.
inline bool AppendMarkupReference(std::string& out, char32_t c) {
  switch (c) {
    case '&':
      out += "&amp;";
      return true;
    case '<':
      out += "&lt;";
      return true;
    case '>':
      out += "&gt;";
      return true;
    case '"':
      out += "&quot;";
      return true;
    case '\'':
      out += "&#39;";
      return true;
    default:
      return false;
  }
}

}  // namespace mervatil
