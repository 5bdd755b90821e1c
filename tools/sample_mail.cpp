/*
 * Builds the bundled sample Mail folder in memory, pairing each file's path, bytes and
 * modification time with the SMS content a reader should recover from it, or with nothing for
 * files that must not read as SMS. Sms converts the text, encodes it with BuildSmsBytes and keeps
 * the same SmsContent as the expected result. Other wraps ready-made bytes with no expectation.
 * The index, the e-mail record and the tiny JPEG cover the non-SMS cases.
 */
#include "sample_mail.h"

#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "platform/codepage.h"
#include "tiny_jpeg.h"

namespace mervatil::samples {
namespace {

using namespace std::string_literals;

// The expected SmsContent holds the Windows-1252 text, not the UTF-8 argument, so it matches what
// a reader decodes from the stored bytes.
SampleFile Sms(std::string path, Direction direction, std::string number, std::string_view text,
               bool storeFiller, LocalDateTime modified) {
  // The texts are kept readable as UTF-8 here; the phone stores Windows-1252.
  SmsContent sms{direction, std::move(number), Utf8ToCp1252(text), storeFiller};
  std::string bytes = BuildSmsBytes(sms);
  // sms is moved only after BuildSmsBytes has read it; building the bytes first keeps the
  // expectation and the file contents in step.
  return {{std::move(path), std::move(bytes), modified}, std::move(sms)};
}

SampleFile Other(std::string path, std::string bytes, LocalDateTime modified) {
  return {{std::move(path), std::move(bytes), modified}, std::nullopt};
}

// Lists the record files by number, in the manner of the store's own index.
std::string IndexBytes() {
  std::string bytes = "\x37\x00\x00\x10\x6F\x00\x00\x10\x00\x00\x00\x00\x3D\x92\x0C\x55"s;
  const std::uint32_t ids[] = {0x00100001, 0x00100002, 0x00100003, 0x00100004, 0x00100005,
                               0x00100101, 0x00100102, 0x00100103, 0x00100104};
  // The count is a single byte, holding nine here.
  bytes += static_cast<char>(std::size(ids));
  for (const std::uint32_t id : ids) {
    // Each id is written low byte first, so 0x00100001 becomes 01 00 10 00.
    for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(id >> shift & 0xFF);
  }
  return bytes;
}

// A record of the e-mail client: no SMS direction, so the reader must pass it over.
std::string EmailRecordBytes() {
  // Only the mail body goes through Utf8ToCp1252, so "Gruß" is stored in the same single-byte
  // encoding as the SMS texts; the leading and trailing bytes are fixed.
  return "\x37\x00\x00\x10\x6E\x00\x00\x10\x00\x00\x00\x00\x81\x4A\x20\x3E"s +
         Utf8ToCp1252(
             "From: carla@example.org\r\n"
             "To: anna@example.org\r\n"
             "Subject: Fotos vom Wochenende\r\n"
             "\r\n"
             "Hallo Anna, anbei ein Bild vom Ausflug. Gruß, Carla\r\n") +
         "\x00\x00\x01\x00\x00\x00"s;
}

}  // namespace

// The index lists the nine record numbers 00100001 to 00100005 and 00100101 to 00100104; the
// picture file is not among them.
std::vector<SampleFile> SampleMailFiles() {
  using enum Direction;
  // Seconds are even: the reader rounds file times down to two seconds.
  return {
      Other("Index", IndexBytes(), {2002, 8, 3, 11, 20, 16}),
      Sms("00100000/00100001", Received, "+49-000-1234567",
          "Grüße aus München, wir sehen uns übermorgen!", true, {2002, 5, 14, 18, 32, 10}),
      Sms("00100000/00100002", Received, "+49-000-7654321", "See you at 8", false,
          {2002, 5, 16, 9, 5, 44}),
      Sms("00100000/00100003", Received, "6245",
          "bernd@example.org Zug hat 20 Min. Verspätung, komme später.", true,
          {2002, 6, 2, 14, 11, 58}),
      Sms("00100000/00100004", Received, "+49-000-5550199",
          "8 Uhr passt. Eintritt kostet 5 €, die Karten habe ich schon.", true,
          {2002, 7, 19, 12, 40, 0}),
      Other("00100000/00100005", EmailRecordBytes(), {2002, 8, 3, 11, 20, 14}),
      Other("00100000/00100006.jpg", TinyJpegBytes(), {2002, 8, 3, 11, 20, 14}),
      Sms("00100100/00100101", Sent, "+49-000-1234567",
          "Danke! Freue mich schon. Bis übermorgen, ihr Lieben.", true, {2002, 5, 14, 19, 1, 20}),
      Sms("00100100/00100102", Sent, "6245", "anna@example.org Bin gleich da", true,
          {2002, 6, 21, 17, 48, 2}),
      Sms("00100100/00100103", Sent, "+49-000-7654321",
          "Können wir das Treffen auf Donnerstag verschieben? Ich muss am Mittwoch länger "
          "arbeiten. Sag Bescheid, ob dir 19:30 im Café am Markt passt.",
          true, {2002, 7, 2, 8, 15, 36}),
      Sms("00100100/00100104", Sent, "+49-000-5550199", "Alles klar, ich bringe Kuchen mit!", false,
          {2002, 7, 19, 12, 52, 30}),
  };
}

}  // namespace mervatil::samples
