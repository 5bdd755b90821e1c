#pragma once

#include "settings/version_text.h"

namespace mervatil {

// What the About page and the version history tell about the program and its makers.
// The window's title, also the title of the program's information and error boxes.
inline constexpr const char* kApplicationTitle = "Communicator Mervatil";
inline constexpr const char* kAuthorName = "The Mervatil developers";
inline constexpr const char* kSupportAddress = "support@mervatil.example.org";
inline constexpr const char* kWebAddress = "https://mervatil.example.org/";

}  // namespace mervatil
