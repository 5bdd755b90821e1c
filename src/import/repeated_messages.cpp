/*
 * Indexes the first listed item of each message in a hash set of item pointers. The transparent
 * Hash and Equal let Find look up a bare MessageKey: the key of each stored item is rebuilt with
 * KeyOf when it is hashed or compared. Keys are string_views into an item's strings, so they stay
 * valid only while those strings stay unchanged.
 */
#include "import/repeated_messages.h"

#include <functional>

namespace mervatil {
namespace {

bool operator==(const MessageKey& a, const MessageKey& b) {
  return a.imageIndex == b.imageIndex && a.number == b.number && a.date == b.date &&
         a.time == b.time && a.text == b.text;
}

}  // namespace

MessageKey KeyOf(const MessageItem& item) {
  // SubItem throws std::out_of_range for an item that has fewer than three sub-items.
  return {item.ImageIndex(), item.Caption(), item.SubItem(kDateSubItem), item.SubItem(kTimeSubItem),
          item.SubItem(kTextSubItem)};
}

std::size_t RepeatedMessages::Hash::operator()(const MessageKey& key) const {
  const std::hash<std::string_view> hash;
  // Hashing a key and hashing an item through KeyOf must agree for the same fields, or lookups by
  // key would miss noted items.
  std::size_t h = static_cast<std::size_t>(key.imageIndex);
  for (const std::string_view field : {key.number, key.date, key.time, key.text})
    h = h * 0x9E3779B97F4A7C15ull + hash(field);
  return h;
}

std::size_t RepeatedMessages::Hash::operator()(const MessageItem* item) const {
  return (*this)(KeyOf(*item));
}

bool RepeatedMessages::Equal::operator()(const MessageItem* a, const MessageItem* b) const {
  return KeyOf(*a) == KeyOf(*b);
}

bool RepeatedMessages::Equal::operator()(const MessageKey& a, const MessageItem* b) const {
  return a == KeyOf(*b);
}

const MessageItem* RepeatedMessages::Find(const MessageKey& key) const {
  const auto found = firsts_.find(key);
  return found == firsts_.end() ? nullptr : *found;
}

void RepeatedMessages::Note(const MessageItem& item) {
  // insert leaves the set unchanged when an equal key is already there, so the first noted item
  // stays.
  firsts_.insert(&item);
}

}  // namespace mervatil
