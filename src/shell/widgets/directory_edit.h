#pragma once

#include <QString>
#include <QWidget>
#include <functional>

class QLineEdit;
class QToolButton;

namespace mervatil {

// A folder name to type in, with a button at its right end that opens a folder chooser.
class DirectoryEdit : public QWidget {
  Q_OBJECT

 public:
  // Returns the chosen folder, or an empty string when the user cancelled.
  using FolderChooser = std::function<QString(QWidget* parent, const QString& startFolder)>;

  explicit DirectoryEdit(QWidget* parent = nullptr);

  QString text() const;
  void setText(const QString& text);

  QLineEdit* lineEdit() const { return lineEdit_; }
  QToolButton* button() const { return button_; }

  // Replaces the system's folder dialog, for tests.
  void setFolderChooser(FolderChooser chooser);

 signals:
  void textChanged(const QString& text);

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void chooseFolder();

  QLineEdit* lineEdit_;
  QToolButton* button_;
  FolderChooser chooser_;
};

}  // namespace mervatil
