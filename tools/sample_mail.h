#pragma once

#include <optional>
#include <vector>

#include "mail_builder.h"
#include "mail_tree.h"

namespace mervatil::samples {

// One file of the bundled sample folder and what the core must read from it.
struct SampleFile {
  MailFile file;
  std::optional<SmsContent> sms;  // unset: the file must read as no SMS
};

// The bundled Mail folder: invented messages to and from made-up numbers, an index, an e-mail
// record and its picture.
std::vector<SampleFile> SampleMailFiles();

}  // namespace mervatil::samples
