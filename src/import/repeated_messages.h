#pragma once

#include <cstddef>
#include <string_view>
#include <unordered_set>

#include "import/message_list.h"

namespace mervatil {

// The fields that make two messages the same message.
struct MessageKey {
  int imageIndex = 0;
  std::string_view number;
  std::string_view date;
  std::string_view time;
  std::string_view text;
};

// The first item of every message of a list being filled, found by its key without a pairwise
// comparison. The items must keep their fields (and the list its order) while the index is used.
class RepeatedMessages {
 public:
  // The first item listed with key, or nothing.
  const MessageItem* Find(const MessageKey& key) const;
  // Notes item as the first of its key, unless one is noted already.
  void Note(const MessageItem& item);

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(const MessageKey& key) const;
    std::size_t operator()(const MessageItem* item) const;
  };
  struct Equal {
    using is_transparent = void;
    bool operator()(const MessageItem* a, const MessageItem* b) const;
    bool operator()(const MessageKey& a, const MessageItem* b) const;
    bool operator()(const MessageItem* a, const MessageKey& b) const { return (*this)(b, a); }
  };

  std::unordered_set<const MessageItem*, Hash, Equal> firsts_;
};

// The key of a listed item: its caption stands for the number (a list without contacts).
MessageKey KeyOf(const MessageItem& item);

}  // namespace mervatil
