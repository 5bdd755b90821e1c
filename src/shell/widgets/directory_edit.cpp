#include "shell/widgets/directory_edit.h"

#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolButton>

#include "shell/widgets/focus_return.h"

namespace mervatil {
namespace {

// The folder button, with a focus mark when the keyboard brings it the focus: a raised-on-hover
// button alone shows none.
class FolderButton : public QToolButton {
 public:
  using QToolButton::QToolButton;

 protected:
  void paintEvent(QPaintEvent* event) override {
    QToolButton::paintEvent(event);
    if (!hasFocus()) return;
    // Our own mark: some styles draw a focus frame only faintly or not at all.
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
    painter.drawRect(rect().adjusted(1, 1, -2, -2));
  }
};

QString askForFolder(QWidget* parent, const QString& startFolder) {
  const FocusReturn focusReturn(parent);
  return QFileDialog::getExistingDirectory(parent, DirectoryEdit::tr("Choose a folder"),
                                           startFolder);
}

}  // namespace

DirectoryEdit::DirectoryEdit(QWidget* parent)
    : QWidget(parent),
      lineEdit_(new QLineEdit(this)),
      button_(new FolderButton(this)),
      chooser_(askForFolder) {
  // We draw one frame around both, so the button sits inside the field.
  lineEdit_->setObjectName("lineEdit");
  lineEdit_->setFrame(false);
  lineEdit_->setTextMargins(2, 0, 0, 0);
  lineEdit_->installEventFilter(this);
  setFocusProxy(lineEdit_);

  button_->setObjectName("button");
  button_->setAutoRaise(true);
  button_->setIcon(style()->standardIcon(QStyle::SP_DirIcon));
  button_->setIconSize(QSize(12, 12));
  button_->setToolTip(tr("Choose a folder"));
  button_->setCursor(Qt::ArrowCursor);
  button_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);

  const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(frame, frame, frame, frame);
  layout->setSpacing(0);
  layout->addWidget(lineEdit_);
  layout->addWidget(button_);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

  connect(lineEdit_, &QLineEdit::textChanged, this, &DirectoryEdit::textChanged);
  connect(button_, &QToolButton::clicked, this, &DirectoryEdit::chooseFolder);
}

QString DirectoryEdit::text() const {
  return lineEdit_->text();
}

void DirectoryEdit::setText(const QString& text) {
  lineEdit_->setText(text);
}

void DirectoryEdit::setFolderChooser(FolderChooser chooser) {
  chooser_ = std::move(chooser);
}

void DirectoryEdit::chooseFolder() {
  // Start where the field points when it names a folder; otherwise the field holds a hint
  // or a folder that is gone, and home is the likelier place to look.
  const QString named = text().trimmed();
  const QString start = !named.isEmpty() && QFileInfo(named).isDir() ? named : QDir::homePath();
  const QString chosen = chooser_(this, start);
  if (chosen.isEmpty()) return;
  setText(QDir::toNativeSeparators(chosen));
}

void DirectoryEdit::paintEvent(QPaintEvent* /*event*/) {
  QStyleOptionFrame option;
  option.initFrom(this);
  option.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
  option.midLineWidth = 0;
  option.state |= QStyle::State_Sunken;
  if (lineEdit_->hasFocus()) option.state |= QStyle::State_HasFocus;
  QPainter painter(this);
  painter.fillRect(rect(), palette().base());
  style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
}

bool DirectoryEdit::eventFilter(QObject* watched, QEvent* event) {
  // The frame is ours but the focus is the line edit's; redraw the frame when it changes.
  if (watched == lineEdit_ &&
      (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
    update();
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace mervatil
