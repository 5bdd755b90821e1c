// Writes the bundled sample Mail folder and reads every file back with the core, so that a change
// to the decoder or to the samples that breaks them is noticed here and not by a user.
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

int Run(const fs::path& root) {
  const std::vector<SampleFile> samples = SampleMailFiles();
  std::vector<MailFile> files;
  for (const SampleFile& sample : samples) files.push_back(sample.file);
  WriteMailTree(root, files);

  int failures = 0;
  for (const SampleFile& sample : samples) {
    const std::string mismatch = ReadBackMismatch(root, sample);
    const std::string name = sample.file.relativePath.generic_string();
    if (mismatch.empty()) {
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
  if (argc > 2) {
    std::fprintf(stderr, "usage: make-samples [MAIL_FOLDER]   (default: samples/Mail)\n");
    return 2;
  }
  const fs::path root = argc == 2 ? fs::path(argv[1]) : fs::path("samples/Mail");
  try {
    return Run(root);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "make-samples: %s\n", error.what());
    return 1;
  }
}
