/*
 * Holds the imported messages in display order and lets callers change an item only through the
 * list's setters. Each setter finds the writable item through the position stored in it and then
 * tells the observer. Every clear, filter, append and sort is wrapped in an observer "about to"
 * call and its completing call, and keeps each item's position_ equal to its index in items_.
 * Setting a caption re-sorts when sorting is on, or marks a sort pending while a bulk update is
 * open, which the outermost EndUpdate then runs. The selection is a plain pointer, reset when its
 * item is cleared or filtered away.
 */
#include "import/message_list.h"

#include <stdexcept>

#include "platform/codepage.h"
#include "platform/date_time_text.h"

namespace mervatil {

// Read lazily and cached: AddSubItem clears dateTimeRead_, so the value is read again after the
// sub-items change. With fewer than two sub-items the result stays empty.
const std::optional<LocalDateTime>& MessageItem::DateTimeOfTexts() const {
  if (!dateTimeRead_) {
    dateTime_.reset();
    // kDateSubItem - 1 and kTimeSubItem - 1 are indexes 0 and 1, so the first two sub-items are
    // enough; for example "05.03.2021" and the time text are joined with one space.
    if (subItems_.size() >= 2)
      dateTime_ =
          ParseDateTimeText(subItems_[kDateSubItem - 1] + ' ' + subItems_[kTimeSubItem - 1]);
    dateTimeRead_ = true;
  }
  return dateTime_;
}

std::string MessageItem::CaptionUtf8() const {
  // unicodeCaption_ is set only when caption_ does not convert back to the UTF-8 it came from, so
  // otherwise converting caption_ gives the whole text.
  return unicodeCaption_ ? *unicodeCaption_ : Cp1252ToUtf8(caption_);
}

// k counts from 1, so 0, a negative k or a k above the count throws.
const std::string& MessageItem::SubItem(int k) const {
  if (k < 1 || static_cast<std::size_t>(k) > subItems_.size())
    throw std::out_of_range("The message has no sub-item " + std::to_string(k));
  return subItems_[static_cast<std::size_t>(k) - 1];
}

MessageList::MessageList() = default;

void MessageList::Clear() {
  observer_->ListAboutToReset();
  items_.clear();
  sortPending_ = false;
  // Taken before clearing, so SelectionChanged comes after ListReset only when a selection really
  // went away.
  const bool hadSelection = selected_ != nullptr;
  selected_ = nullptr;
  observer_->ListReset();
  if (hadSelection) observer_->SelectionChanged();
}

// Compacts in place: each kept item moves down to index kept and gets that position. A dropped
// item is destroyed when a kept item is moved over its slot, or by the resize. Example: A, B, C
// with B dropped gives A at 0 and C at 1.
void MessageList::KeepOnly(const std::function<bool(const MessageItem&)>& keep) {
  observer_->ListAboutToReset();
  // Kept only to compare against afterwards, since the selected item may be destroyed.
  const MessageItem* const selected = selected_;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (!keep(*items_[i])) {
      if (selected_ == items_[i].get()) selected_ = nullptr;
      continue;
    }
    items_[i]->position_ = kept;
    if (kept != i) items_[kept] = std::move(items_[i]);
    ++kept;
  }
  items_.resize(kept);
  observer_->ListReset();
  // The selection is only ever cleared here, so a difference means the selected item was dropped.
  if (selected_ != selected) observer_->SelectionChanged();
}

// The position is stored before ItemAppended, so the observer can already look the item up.
const MessageItem& MessageList::Append() {
  const std::size_t position = items_.size();
  observer_->ItemAboutToAppend(position);
  items_.push_back(std::make_unique<MessageItem>());
  items_.back()->position_ = position;
  observer_->ItemAppended(position);
  return *items_.back();
}

void MessageList::Select(const MessageItem* item) {
  if (item == selected_) return;
  selected_ = item;
  observer_->SelectionChanged();
}

MessageItem& MessageList::Mutable(const MessageItem& item) {
  // at() throws when position_ lies beyond the count. The address check then rejects an item of
  // another list whose position happens to be valid here.
  MessageItem& mutableItem = *items_.at(item.position_);
  if (&mutableItem != &item) throw std::logic_error("The item does not belong to this list");
  return mutableItem;
}

void MessageList::Changed(const MessageItem& item) {
  observer_->ItemChanged(item.position_);
}

void MessageList::SetCaption(const MessageItem& item, std::string caption) {
  Mutable(item).caption_ = std::move(caption);
  // Dropping the Unicode copy makes CaptionUtf8 follow the new Windows-1252 caption.
  Mutable(item).unicodeCaption_.reset();
  Changed(item);
  CaptionChanged();
}

void MessageList::SetUnicodeCaption(const MessageItem& item, std::string_view utf8) {
  MessageItem& target = Mutable(item);
  target.caption_ = Utf8ToCp1252(utf8);
  target.unicodeCaption_.reset();
  // Round trip: a name whose characters all exist in Windows-1252 converts back unchanged and
  // needs no copy. A name with "Ł" reads "?" in caption_, so the UTF-8 is kept.
  if (Cp1252ToUtf8(target.caption_) != utf8)
    target.unicodeCaption_ = std::make_unique<std::string>(utf8);
  Changed(item);
  CaptionChanged();
}

void MessageList::SetImageIndex(const MessageItem& item, int imageIndex) {
  Mutable(item).imageIndex_ = imageIndex;
  Changed(item);
}

void MessageList::SetNumber(const MessageItem& item, std::string number) {
  // No Changed call here, so the observer hears nothing of a new number.
  Mutable(item).number_ = std::move(number);
}

void MessageList::AddSubItem(const MessageItem& item, std::string text) {
  MessageItem& target = Mutable(item);
  // Room for all four at once: no copies, and no holes in the heap of a long list.
  if (target.subItems_.empty()) target.subItems_.reserve(kFileSubItem);
  target.subItems_.push_back(std::move(text));
  // Invalidates the cached date-time, which reads the first two sub-items.
  target.dateTimeRead_ = false;
  Changed(item);
}

void MessageList::CaptionChanged() {
  // With sorting off a caption change leaves the order alone. Inside a bulk update the sort waits
  // for EndUpdate.
  if (sortType_ == SortType::None) return;
  if (InUpdate()) {
    sortPending_ = true;
  } else {
    Sort();
  }
}

void MessageList::BeginUpdate() {
  // Only the outermost BeginUpdate tells the observer.
  if (updateDepth_++ == 0) observer_->BulkUpdateBegun();
}

void MessageList::EndUpdate() {
  // An EndUpdate without a matching BeginUpdate is ignored, so the depth never goes negative.
  if (updateDepth_ == 0) return;
  if (--updateDepth_ > 0) return;
  // The pending sort runs before BulkUpdateEnded, so the view sees the final order. The flag is
  // cleared even when sorting was switched off meanwhile.
  if (sortPending_ && sortType_ != SortType::None) Sort();
  sortPending_ = false;
  observer_->BulkUpdateEnded();
}

void MessageList::SetSortType(SortType type) {
  // Switching between Text and Both does not sort, and switching to None keeps the current order.
  if (type == sortType_) return;
  const bool switchedOn = sortType_ == SortType::None;
  sortType_ = type;
  if (type == SortType::None) return;
  if (switchedOn) Sort();
}

// Checks the procedure's result before changing anything: every pointer must be non-null, sit in
// this list at its stored position and appear only once. A bad result therefore throws with the
// list and observer untouched.
void MessageList::Sort() {
  sortPending_ = false;
  // With no procedure or fewer than two items, no observer call is made at all.
  if (!sort_ || items_.size() < 2) return;
  std::vector<const MessageItem*> order;
  order.reserve(items_.size());
  for (const auto& item : items_) order.push_back(item.get());
  sort_(order);
  std::vector<bool> seen(items_.size());
  for (const MessageItem* item : order) {
    if (!item || item->position_ >= items_.size() || items_[item->position_].get() != item ||
        seen[item->position_])
      throw std::logic_error("A sort lost or repeated items");
    seen[item->position_] = true;
  }
  // The loop above already rejects repeats and foreign items, so a shorter result here means items
  // were lost.
  if (order.size() != items_.size()) throw std::logic_error("A sort lost or added items");

  observer_->OrderAboutToChange();
  std::vector<std::unique_ptr<MessageItem>> sorted(items_.size());
  for (std::size_t i = 0; i < order.size(); ++i) {
    // Each item appears once in order, so an item's old position_ is still intact when it is
    // reached, even though earlier items were already renumbered.
    auto& slot = items_[order[i]->position_];
    sorted[i] = std::move(slot);
    sorted[i]->position_ = i;
  }
  items_ = std::move(sorted);
  observer_->OrderChanged();
}

void MessageList::SetObserver(MessageListObserver* observer) {
  // Null restores the do-nothing default, so observer_ is never null.
  observer_ = observer ? observer : &defaultObserver_;
}

}  // namespace mervatil
