/*
 * Converts text in a named legacy character set to UTF-8 on Windows. The charset name is reduced
 * to a key and looked up in a fixed table of names and code page numbers. The bytes then go
 * through MultiByteToWideChar to UTF-16 and through Utf8FromWide to UTF-8. An unknown name, a code
 * page the system lacks, or input longer than an int can count gives nothing.
 */
#include "platform/charset_conversion.h"

#include <windows.h>

#include <climits>
#include <string>

#include "platform/windows/wide_text.h"

namespace mervatil {
namespace {

// One row per spelling; aliases of one table share its code page number.
struct NamedCodePage {
  const char* name;  // in capitals, without '-', '_' and spaces
  unsigned codePage;
};

// Windows names its conversion tables by number only: the names mail programs and address books
// write, and the table of each.
constexpr NamedCodePage kCodePages[] = {
    {"ISO88591", 28591},   {"LATIN1", 28591},    {"ISO88592", 28592},   {"LATIN2", 28592},
    {"ISO88593", 28593},   {"ISO88594", 28594},  {"ISO88595", 28595},   {"ISO88596", 28596},
    {"ISO88597", 28597},   {"ISO88598", 28598},  {"ISO88599", 28599},   {"LATIN5", 28599},
    {"ISO885913", 28603},  {"ISO885915", 28605}, {"LATIN9", 28605},     {"KOI8R", 20866},
    {"KOI8U", 21866},      {"SHIFTJIS", 932},    {"SJIS", 932},         {"MSKANJI", 932},
    {"WINDOWS31J", 932},   {"CP932", 932},       {"EUCJP", 20932},      {"GB2312", 936},
    {"GBK", 936},          {"CP936", 936},       {"GB18030", 54936},    {"BIG5", 950},
    {"CP950", 950},        {"EUCKR", 949},       {"CP949", 949},        {"UHC", 949},
    {"KSC56011987", 949},  {"TIS620", 874},      {"WINDOWS874", 874},   {"CP874", 874},
    {"WINDOWS1250", 1250}, {"CP1250", 1250},     {"WINDOWS1251", 1251}, {"CP1251", 1251},
    {"WINDOWS1252", 1252}, {"CP1252", 1252},     {"WINDOWS1253", 1253}, {"CP1253", 1253},
    {"WINDOWS1254", 1254}, {"CP1254", 1254},     {"WINDOWS1255", 1255}, {"CP1255", 1255},
    {"WINDOWS1256", 1256}, {"CP1256", 1256},     {"WINDOWS1257", 1257}, {"CP1257", 1257},
    {"WINDOWS1258", 1258}, {"CP1258", 1258},     {"IBM437", 437},       {"CP437", 437},
    {"IBM850", 850},       {"CP850", 850},       {"IBM852", 852},       {"CP852", 852},
    {"IBM866", 866},       {"CP866", 866},       {"MACINTOSH", 10000},  {"MACROMAN", 10000},
};

// Drops '-', '_' and spaces and raises ASCII a-z only, so "iso-8859-1", "ISO_8859-1" and "Iso 8859
// 1" all give "ISO88591"; every other byte passes unchanged.
std::string NameKey(std::string_view name) {
  std::string key;
  for (const char c : name) {
    if (c == '-' || c == '_' || c == ' ') continue;
    key += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  }
  return key;
}

}  // namespace

std::optional<std::string> ConvertToUtf8(std::string_view bytes, std::string_view charset) {
  const std::string key = NameKey(charset);
  for (const NamedCodePage& named : kCodePages) {
    if (key != named.name) continue;
    // MultiByteToWideChar takes an int length, hence the size limit; empty input returns early
    // because the call fails for a length of 0.
    if (!::IsValidCodePage(named.codePage) || bytes.size() > INT_MAX) return std::nullopt;
    if (bytes.empty()) return std::string();
    // Without MB_ERR_INVALID_CHARS what the table does not hold becomes its replacement.
    const int size = static_cast<int>(bytes.size());
    // The call without an output buffer returns the UTF-16 length needed; the second call fills a
    // string of exactly that length.
    const int length = ::MultiByteToWideChar(named.codePage, 0, bytes.data(), size, nullptr, 0);
    if (length <= 0) return std::nullopt;
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(named.codePage, 0, bytes.data(), size, wide.data(), length);
    return Utf8FromWide(wide);
  }
  // A name missing from the table gives nothing, the same as a failed conversion.
  return std::nullopt;
}

}  // namespace mervatil
