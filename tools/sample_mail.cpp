#include "sample_mail.h"

#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "tiny_jpeg.h"

namespace mervatil::samples {
namespace {

using namespace std::string_literals;

// The sample texts are kept readable as UTF-8 here; the phone stores Windows-1252. Covers the
// characters the samples use: ASCII, Latin-1 letters and the euro sign.
std::string Cp1252(std::string_view utf8) {
  std::string bytes;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    if (lead < 0x80) {
      bytes += static_cast<char>(lead);
      i += 1;
      continue;
    }
    const int length = lead >= 0xE0 ? 3 : 2;
    if (i + length > utf8.size()) throw std::logic_error("Cut UTF-8 in a sample text");
    std::uint32_t code = lead & (length == 3 ? 0x0F : 0x1F);
    for (int k = 1; k < length; ++k)
      code = code << 6 | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    if (code == 0x20AC) {
      bytes += '\x80';
    } else if (code >= 0xA0 && code <= 0xFF) {
      bytes += static_cast<char>(code);
    } else {
      throw std::logic_error("A sample text holds a character the samples do not need");
    }
    i += length;
  }
  return bytes;
}

SampleFile Sms(std::string path, Direction direction, std::string number, std::string_view text,
               bool storeFiller, LocalDateTime modified) {
  SmsContent sms{direction, std::move(number), Cp1252(text), storeFiller};
  std::string bytes = BuildSmsBytes(sms);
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
  bytes += static_cast<char>(std::size(ids));
  for (const std::uint32_t id : ids) {
    for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(id >> shift & 0xFF);
  }
  return bytes;
}

// A record of the e-mail client: no SMS direction, so the reader must pass it over.
std::string EmailRecordBytes() {
  return "\x37\x00\x00\x10\x6E\x00\x00\x10\x00\x00\x00\x00\x81\x4A\x20\x3E"s +
         Cp1252(
             "From: carla@example.org\r\n"
             "To: anna@example.org\r\n"
             "Subject: Fotos vom Wochenende\r\n"
             "\r\n"
             "Hallo Anna, anbei ein Bild vom Ausflug. Gruß, Carla\r\n") +
         "\x00\x00\x01\x00\x00\x00"s;
}

}  // namespace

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
