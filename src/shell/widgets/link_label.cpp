#include "shell/widgets/link_label.h"

#include <QDesktopServices>
#include <QMouseEvent>

#include "shell/widgets/pixel_font.h"

namespace mervatil {

LinkLabel::LinkLabel(QWidget* parent)
    : QLabel(parent), opener_([](const QUrl& url) { return QDesktopServices::openUrl(url); }) {
  // Plain text: an e-mail address in angle brackets must not turn into markup.
  setTextFormat(Qt::PlainText);
  // 7 points on the 96 dpi screen the window was drawn for.
  QFont font = pixelFont("Verdana", 9);
  font.setUnderline(true);
  setFont(font);
  QPalette colors = palette();
  colors.setColor(QPalette::WindowText, Qt::blue);
  setPalette(colors);
  setCursor(Qt::PointingHandCursor);
}

LinkLabel::LinkLabel(const QString& text, QWidget* parent) : LinkLabel(parent) {
  setText(text);
}

void LinkLabel::setUrlOpener(UrlOpener opener) {
  opener_ = std::move(opener);
}

void LinkLabel::mousePressEvent(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton;
  QLabel::mousePressEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
  // Like a button: letting go outside the text takes the click back.
  const bool clicked =
      pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  QLabel::mouseReleaseEvent(event);
  if (clicked && url_.isValid()) opener_(url_);
}

}  // namespace mervatil
