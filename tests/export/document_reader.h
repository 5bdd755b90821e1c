#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace mervatil::testing {

// What a reader script prints as JSON for a document. Each argument is passed as one word;
// a reader that fails fails the test.
nlohmann::json ReadDocument(const std::vector<std::string>& command);

}  // namespace mervatil::testing
