#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/local_date_time.h"

namespace mervatil {

inline constexpr int kSentImage = 0;
inline constexpr int kReceivedImage = 1;

// Positions of the sub-items, as the list view's columns read them.
inline constexpr int kDateSubItem = 1;
inline constexpr int kTimeSubItem = 2;
inline constexpr int kTextSubItem = 3;
inline constexpr int kFileSubItem = 4;

// One SMS of the list. Texts are Windows-1252 bytes; the file path is the system's own bytes.
class MessageItem {
 public:
  const std::string& Caption() const { return caption_; }
  // The number or address the import found for the other party, whatever name the caption
  // shows; empty for an item that was not imported.
  const std::string& Number() const { return number_; }
  // The caption as UTF-8, for outputs in UTF-8: a name given in Unicode keeps every character
  // there that the Windows-1252 caption shows as "?".
  std::string CaptionUtf8() const;
  int ImageIndex() const { return imageIndex_; }
  std::size_t SubItemCount() const { return subItems_.size(); }
  // k counts from 1 (kDateSubItem ... kFileSubItem). Throws std::out_of_range for a sub-item the
  // item does not have yet.
  const std::string& SubItem(int k) const;
  // The date text and the time text read back as one date-time; nothing when they do not read
  // or are not there yet. Read once and kept until the sub-items change.
  const std::optional<LocalDateTime>& DateTimeOfTexts() const;

 private:
  friend class MessageList;
  std::string caption_;
  std::string number_;
  std::unique_ptr<std::string> unicodeCaption_;  // only where the code page lacks a character
  int imageIndex_ = kSentImage;
  std::vector<std::string> subItems_;
  std::size_t position_ = 0;
  mutable bool dateTimeRead_ = false;
  mutable std::optional<LocalDateTime> dateTime_;
};

enum class SortType { None, Text, Both };

// Told of every change, so that a view can follow the list without copying it. Each "About"
// call comes before its change and is always followed by its completing call.
class MessageListObserver {
 public:
  virtual ~MessageListObserver() = default;
  virtual void ListAboutToReset() {}
  virtual void ListReset() {}
  virtual void ItemAboutToAppend(std::size_t /*position*/) {}
  virtual void ItemAppended(std::size_t /*position*/) {}
  virtual void ItemChanged(std::size_t /*position*/) {}
  virtual void OrderAboutToChange() {}
  virtual void OrderChanged() {}
  virtual void BulkUpdateBegun() {}
  virtual void BulkUpdateEnded() {}
  virtual void SelectionChanged() {}
};

// Puts the items in the list's order; given all items in their current order.
using SortProcedure = std::function<void(std::vector<const MessageItem*>& items)>;

// The message list: the one store of imported messages, in display order. Items keep their
// identity (their address) while the list is sorted, until it is cleared.
class MessageList {
 public:
  MessageList();
  MessageList(const MessageList&) = delete;
  MessageList& operator=(const MessageList&) = delete;

  void Clear();
  // Removes every item for which keep is false; the others keep their order.
  void KeepOnly(const std::function<bool(const MessageItem&)>& keep);
  // A new empty item at the end; the caller then sets its image index, caption and sub-items.
  const MessageItem& Append();
  std::size_t Count() const { return items_.size(); }
  const MessageItem& ItemAt(std::size_t position) const { return *items_.at(position); }
  std::size_t PositionOf(const MessageItem& item) const { return item.position_; }

  const MessageItem* Selected() const { return selected_; }
  void Select(const MessageItem* item);

  // While automatic sorting is on, setting a caption re-sorts the list (at the end of a bulk
  // update, when one is open).
  void SetCaption(const MessageItem& item, std::string caption);
  // Sets the caption from UTF-8: the caption holds it in Windows-1252 ("?" for a character the
  // code page lacks), CaptionUtf8 gives it back whole.
  void SetUnicodeCaption(const MessageItem& item, std::string_view utf8);
  void SetImageIndex(const MessageItem& item, int imageIndex);
  // Nothing shows the number, so no one is told.
  void SetNumber(const MessageItem& item, std::string number);
  void AddSubItem(const MessageItem& item, std::string text);

  // Nests by count; the list is repainted when the last one ends.
  void BeginUpdate();
  void EndUpdate();
  bool InUpdate() const { return updateDepth_ > 0; }

  SortType GetSortType() const { return sortType_; }
  // Switching sorting on (from None) sorts the whole list once; setting the same type does
  // nothing.
  void SetSortType(SortType type);
  void SetSortProcedure(SortProcedure procedure) { sort_ = std::move(procedure); }
  // Sorts now, whatever the sort type.
  void Sort();

  void SetObserver(MessageListObserver* observer);

 private:
  MessageItem& Mutable(const MessageItem& item);
  void Changed(const MessageItem& item);
  void CaptionChanged();

  std::vector<std::unique_ptr<MessageItem>> items_;
  const MessageItem* selected_ = nullptr;
  int updateDepth_ = 0;
  bool sortPending_ = false;
  SortType sortType_ = SortType::Text;
  SortProcedure sort_;
  MessageListObserver defaultObserver_;
  MessageListObserver* observer_ = &defaultObserver_;
};

}  // namespace mervatil
