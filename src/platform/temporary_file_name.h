#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace mervatil {

// The temporary files of the whole-file writer lie beside their target and are named
// ".<target's name>.mervatil-tmp.<six letters or digits>", so that one a crash or a kill left
// behind is plainly ours and is found again at the target's next write.

// ".<name>.mervatil-tmp." (a long name cut short at a character's end), as a path text.
std::string TemporaryNamePrefix(const std::filesystem::path& target);

// Calls visit for each file in target's folder that is named like a temporary file of target.
void ForEachTemporaryFileOf(const std::filesystem::path& target,
                            const std::function<void(const std::filesystem::path&)>& visit);

}  // namespace mervatil
