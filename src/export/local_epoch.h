#pragma once

#include <cstdint>
#include <optional>

#include "platform/local_date_time.h"

namespace mervatil {

// Milliseconds since 1970-01-01 00:00 UTC of a date and time on the computer's clock, in its
// time zone (TZ respected, as tzset last read it). The hour that occurs twice when the clocks go
// back is read as its first occurrence (still summer time); a time the clocks skip when they go
// forward is moved forward by the skipped span (02:30 becomes 03:30). Nothing for a date or time
// that does not exist (30 February) or that the system cannot convert.
std::optional<std::int64_t> LocalEpochMilliseconds(const LocalDateTime& value);

}  // namespace mervatil
