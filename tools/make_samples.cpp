// Writes the bundled sample Mail folder and reads every file back with the core, so that a change
// to the decoder or to the samples that breaks them is noticed here and not by a user.
//
//   make-samples [--quiet | --check] [MAIL_FOLDER]
//
// --quiet lists nothing but problems; --check only reads the files back (a fresh clone's files
// carry the checkout's time, which git gives them, rather than their dates).
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "decoding/message_fields.h"
#include "mail_builder.h"
#include "mail_tree.h"
#include "platform/file_io.h"
#include "sample_mail.h"

namespace {

namespace fs = std::filesystem;
using namespace mervatil;
using namespace mervatil::samples;

// Empty when the written file reads as intended, else what differs.
std::string ReadBackMismatch(const fs::path& root, const SampleFile& sample) {
  const fs::path path = root / sample.file.relativePath;
  const TMessageRecord record = ExtractMessageFields(path);
  if (!sample.sms) {
    return record.Kind == kNotSms ? "" : "read as an SMS of kind " + std::to_string(record.Kind);
  }
  std::string report = SmsMismatch(ReadFileBytes(path), *sample.sms);
  if (record.DateTime != sample.file.modified) {
    report += "time: intended " + ToIsoText(*sample.file.modified) + ", read " +
              (record.DateTime ? ToIsoText(*record.DateTime) : "none") + "\n";
  }
  return report;
}

const char* KindName(const SampleFile& sample) {
  if (!sample.sms) return "no SMS";
  return sample.sms->direction == Direction::Sent ? "sent" : "received";
}

enum class Mode { Write, WriteQuietly, Check };

int Run(const fs::path& root, Mode mode) {
  const std::vector<SampleFile> samples = SampleMailFiles();
  if (mode != Mode::Check) {
    std::vector<MailFile> files;
    for (const SampleFile& sample : samples) files.push_back(sample.file);
    WriteMailTree(root, files);
  }

  int failures = 0;
  for (const SampleFile& sample : samples) {
    const std::string mismatch = ReadBackMismatch(root, sample);
    const std::string name = sample.file.relativePath.generic_string();
    if (mismatch.empty()) {
      if (mode == Mode::Write)
        std::printf("%-22s %-8s %s\n", name.c_str(), KindName(sample),
                    sample.sms ? sample.sms->number.c_str() : "");
    } else {
      std::fprintf(stderr, "make-samples: %s does not read back as intended:\n%s", name.c_str(),
                   mismatch.c_str());
      ++failures;
    }
  }
  if (failures != 0) {
    std::fprintf(stderr, "make-samples: %d of %zu files in %s are wrong\n", failures,
                 samples.size(), root.string().c_str());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Mode mode = Mode::Write;
  int first = 1;
  if (argc > 1 && argv[1] == std::string("--quiet")) {
    mode = Mode::WriteQuietly;
    ++first;
  } else if (argc > 1 && argv[1] == std::string("--check")) {
    mode = Mode::Check;
    ++first;
  }
  if (argc - first > 1 || (argc > first && argv[first][0] == '-')) {
    std::fprintf(
        stderr,
        "usage: make-samples [--quiet | --check] [MAIL_FOLDER]   (default: samples/Mail)\n");
    return 2;
  }
  const fs::path root = argc > first ? fs::path(argv[first]) : fs::path("samples/Mail");
  try {
    return Run(root, mode);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "make-samples: %s\n", error.what());
    return 1;
  }
}
