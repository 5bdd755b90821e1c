#pragma once

#include <QLabel>
#include <QUrl>
#include <functional>

namespace mervatil {

// A text that opens a web page or a new e-mail when clicked, drawn like a link in a browser.
class LinkLabel : public QLabel {
  Q_OBJECT

 public:
  // Returns whether the URL could be opened.
  using UrlOpener = std::function<bool(const QUrl&)>;

  explicit LinkLabel(QWidget* parent = nullptr);
  explicit LinkLabel(const QString& text, QWidget* parent = nullptr);

  void setUrl(const QUrl& url) { url_ = url; }
  QUrl url() const { return url_; }

  // Replaces the desktop's URL handler, for tests.
  void setUrlOpener(UrlOpener opener);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QUrl url_;
  UrlOpener opener_;
  bool pressed_ = false;
};

}  // namespace mervatil
