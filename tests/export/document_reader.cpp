/*
 * Runs a reader command through the shell, collects its standard output and parses it as JSON,
 * reporting a failed start or a non-zero exit as a test failure.
 */
#include "document_reader.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace mervatil::testing {
namespace {

std::string Quoted(const std::string& word) {
  // Each word is wrapped in single quotes and each ' becomes '\'', so it's is passed as 'it'\''s'
  // and the shell splits nothing.
  std::string out = "'";
  for (const char c : word) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

}  // namespace

nlohmann::json ReadDocument(const std::vector<std::string>& command) {
  std::string line;
  for (const std::string& word : command) line += (line.empty() ? "" : " ") + Quoted(word);
  std::string output;
  std::FILE* pipe = popen(line.c_str(), "r");
  if (!pipe) {
    ADD_FAILURE() << "cannot run " << line;
    // If the command cannot start, a failure is added and a null JSON value is returned.
    return nullptr;
  }
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
    output.append(buffer, n);
  const int status = pclose(pipe);
  EXPECT_EQ(status, 0) << line << "\n" << output;
  // With exceptions off, output that is not JSON yields a discarded value instead of a throw, so
  // the comparisons fail instead of aborting the test.
  return nlohmann::json::parse(output, nullptr, false);
}

}  // namespace mervatil::testing
