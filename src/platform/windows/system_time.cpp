#include "platform/system_time.h"

#include <windows.h>

#include "platform/windows/wide_text.h"

namespace mervatil {
namespace {

std::optional<std::string> UserLocaleText(LCTYPE type) {
  wchar_t text[128];
  const int length = ::GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, type, text, 128);
  if (length <= 0) return std::nullopt;
  return Utf8FromWide(std::wstring_view(text, static_cast<std::size_t>(length - 1)));
}

}  // namespace

bool ToLocalCalendar(std::time_t seconds, std::tm& local) {
  const __time64_t time = seconds;
  return ::_localtime64_s(&local, &time) == 0;
}

std::optional<TimePattern> UserLongTimePattern() {
  const auto picture = UserLocaleText(LOCALE_STIMEFORMAT);
  const auto am = UserLocaleText(LOCALE_S1159);
  const auto pm = UserLocaleText(LOCALE_S2359);
  if (!picture || !am || !pm) return std::nullopt;
  return PatternOfWindowsPicture(*picture, *am, *pm);
}

std::string TimeLocaleKey() {
  // The user's locale is read once; a change in the settings shows at the next start.
  return "user";
}

}  // namespace mervatil
