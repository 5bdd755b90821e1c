#pragma once

#include <QAbstractTableModel>
#include <QIcon>
#include <array>
#include <utility>
#include <vector>

#include "import/message_list.h"

class QAbstractItemView;

namespace mervatil {

// The message list as the list view sees it, without a copy: columns caption, date text, time
// text and message text; the envelope of the direction as the caption's picture. The caption
// can be edited in place.
//
// While the list is in a bulk update the views are told nothing item by item: the rows appended
// and the rows changed are announced at once when the outermost bulk update ends, before a sort,
// or before input reaches a view that needs every row (a hit test on a press). An import of
// 100,000 messages thus costs the views one insertion and one layout, not one per message.
class SmsListModel : public QAbstractTableModel, private MessageListObserver {
  Q_OBJECT
 public:
  enum Column { kCaptionColumn, kDateColumn, kTimeColumn, kTextColumn, kColumnCount };

  SmsListModel(MessageList& list, std::array<QIcon, 3> envelopes, QObject* parent = nullptr);
  ~SmsListModel() override;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;

  const MessageItem* ItemOf(const QModelIndex& index) const;
  QModelIndex IndexOf(const MessageItem& item, int column = kCaptionColumn) const;

  // Tells the views now what the list gained and changed in the open bulk update.
  void AnnounceChanges();
  // Presses, keys and the wheel on view announce the changes first, so that they meet every row.
  void AnnounceBeforeInput(QAbstractItemView* view);
  // Whether the list changed unannounced since the last call: what shows the selected item can
  // catch up then.
  bool TakeUnannouncedChange() { return std::exchange(unannouncedChange_, false); }

 signals:
  void bulkUpdateBegun();
  void bulkUpdateEnded();
  // The rows the views show changed (added, removed, texts, order): at once outside a bulk
  // update, once when it ends. Emitted after the views have been told.
  void shownRowsChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ListAboutToReset() override;
  void ListReset() override;
  void ItemAboutToAppend(std::size_t position) override;
  void ItemAppended(std::size_t position) override;
  void ItemChanged(std::size_t position) override;
  void OrderAboutToChange() override;
  void OrderChanged() override;
  void BulkUpdateBegun() override;
  void BulkUpdateEnded() override;

  void RowsChanged();

  MessageList& list_;
  std::array<QIcon, 3> envelopes_;
  // The rows the views know of: the first shownRows_ items of the list.
  int shownRows_ = 0;
  // Known rows changed in the open bulk update, not announced yet; -1 when none.
  int changedFirst_ = -1;
  int changedLast_ = -1;
  bool rowsChangedInUpdate_ = false;
  bool unannouncedChange_ = false;
  // Items behind the persistent indexes (the selection, the edited cell) across a re-sort.
  QModelIndexList persistent_;
  std::vector<std::pair<const MessageItem*, int>> persistentItems_;
};

}  // namespace mervatil
