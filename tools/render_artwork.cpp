// Writes every picture of the program as PNG files into a folder, once at its own size and once
// enlarged with full detail, for looking at them outside the program.

#include "shell/artwork/artwork.h"
#include "shell/artwork/artwork_painting.h"
#include "shell/artwork/cached_pixmap.h"
#include "shell/artwork/phone_layout.h"

#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

#include <array>
#include <functional>
#include <utility>

namespace {

using mervatil::PageIconKind;

// Saves the image as name.png in folder. On a failed write it reports on stderr and returns false,
// so the caller can go on and still fail at the end.
bool Save(const QDir& folder, const QString& name, const QImage& image) {
  const QString path = folder.filePath(name + QStringLiteral(".png"));
  if (image.save(path)) return true;
  QTextStream(stderr) << "render-artwork: cannot write " << path << "\n";
  return false;
}

// The picture at its own size through the public function, and `scale` times larger.
bool SaveBoth(const QDir& folder, const QString& name, const QPixmap& picture, int scale,
              const std::function<void(QPainter&)>& paint) {
  // The result of the own-size save is kept, so a failure here still lets the enlarged save be
  // tried.
  const bool own = Save(folder, name, picture.toImage());
  // The enlarged copy comes from handing paint to PaintedImage with the picture's
  // device-independent size and the scale, not from the pixmap's pixels.
  const QImage enlarged =
      mervatil::PaintedImage(picture.deviceIndependentSize().toSize(), scale, paint);
  return Save(folder, QStringLiteral("%1@%2x").arg(name).arg(scale), enlarged) && own;
}

// The phone with the window's control rectangles outlined and page labels written in, to check
// that the drawing lines up with them.
QImage PhoneWithControls() {
  namespace layout = mervatil::phone_layout;
  QImage image = mervatil::PaintedImage(mervatil::kPhonePictureSize, 2, mervatil::PaintPhone);
  QPainter painter(&image);
  // The layout rectangles are in the picture's own units, so the painter is scaled to match the
  // image painted at twice the size.
  painter.scale(2, 2);
  painter.setBrush(Qt::NoBrush);
  auto outline = [&](const QRect& rect, const QColor& colour) {
    painter.setPen(QPen(colour, 0.5));
    // The rectangle is inset by a quarter unit, half the 0.5 pen width, so each stroke lies inside
    // the rectangle's edges.
    painter.drawRect(QRectF(rect).adjusted(0.25, 0.25, -0.25, -0.25));
  };
  outline(layout::kScreen, Qt::cyan);
  outline(layout::kLeftPanel, Qt::yellow);
  outline(layout::kCommandLabelPanel, Qt::magenta);
  outline(layout::kLatch, Qt::red);
  outline(layout::kQuickExit, Qt::red);
  for (const QRect& key : layout::kCommandKeys) outline(key, Qt::green);
  // One name for each label rectangle, taken in the order of kPageKeyLabels.
  const char* names[] = {"Setup", "SMS", "People", "Calc", "About"};
  QFont font = painter.font();
  font.setPixelSize(9);
  font.setBold(true);
  painter.setFont(font);
  for (size_t i = 0; i < layout::kPageKeyLabels.size(); ++i) {
    // The pen is set back to white on each pass because outline leaves it orange.
    painter.setPen(Qt::white);
    painter.drawText(layout::kPageKeyLabels[i], Qt::AlignCenter, QString::fromLatin1(names[i]));
    outline(layout::kPageKeyLabels[i], QColor(255, 160, 0));
  }
  return image;
}

// Every small picture at its own size, as the window shows it: page icons stretched to 41 × 41
// on a silver panel, envelopes on a white list.
QImage SmallPicturesSheet() {
  // A fixed 420 × 200 sheet on light grey; all positions below are placed by hand in pixels.
  QImage sheet(QSize(420, 200), QImage::Format_ARGB32_Premultiplied);
  sheet.fill(QColor(0xf4, 0xf4, 0xf4));
  QPainter painter(&sheet);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  const PageIconKind kinds[] = {PageIconKind::Sms, PageIconKind::Calc, PageIconKind::About,
                                PageIconKind::People, PageIconKind::Setup};
  // The silver panel spans five columns of 59 pixels.
  painter.fillRect(QRect(8, 8, 59 * 5, 100), QColor(0xc8, 0xcc, 0xd2));
  for (int i = 0; i < 5; ++i) {
    // The top row stretches each icon into 41 × 41 with smoothing, as the window does; the row
    // below shows it at its own size.
    painter.drawPixmap(QRect(16 + i * 59, 16, 41, 41), mervatil::PageIcon(kinds[i]));
    painter.drawPixmap(24 + i * 59, 66, mervatil::PageIcon(kinds[i]));
  }
  for (int i = 0; i < mervatil::kEnvelopeIconCount; ++i) {
    // Each envelope is drawn on a white row from y 16 and again on a blue row from y 80, the rows
    // 20 pixels apart.
    painter.fillRect(QRect(320, 16 + i * 20, 80, 18), Qt::white);
    painter.drawPixmap(324, 17 + i * 20, mervatil::EnvelopeIcon(i));
    painter.fillRect(QRect(320, 80 + i * 20, 80, 18), QColor(0x31, 0x6a, 0xc5));
    painter.drawPixmap(324, 81 + i * 20, mervatil::EnvelopeIcon(i));
  }
  // The application icon at 16 and 48 pixels, side by side.
  painter.drawPixmap(8, 116, mervatil::ApplicationIcon().pixmap(16, 16));
  painter.drawPixmap(30, 116, mervatil::ApplicationIcon().pixmap(48, 48));
  return sheet;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    QTextStream(stderr) << "usage: render-artwork FOLDER\n";
    return 2;
  }
  QDir folder(QString::fromLocal8Bit(argv[1]));
  // mkpath(".") creates the folder and any missing parents; without the folder nothing can be
  // saved, so the tool stops at once.
  if (!folder.mkpath(QStringLiteral("."))) {
    QTextStream(stderr) << "render-artwork: cannot make " << folder.path() << "\n";
    return 1;
  }

  // ok gathers every result with &=, so each picture is still attempted after a failure and the
  // exit code is 1 if any of them failed.
  bool ok =
      SaveBoth(folder, QStringLiteral("phone"), mervatil::PhonePicture(), 2, mervatil::PaintPhone);
  ok &= SaveBoth(folder, QStringLiteral("about"), mervatil::AboutPicture(), 3,
                 mervatil::PaintAboutPicture);
  ok &= SaveBoth(folder, QStringLiteral("setup"), mervatil::SetupPicture(), 3,
                 mervatil::PaintSetupPicture);

  const std::array<std::pair<PageIconKind, QString>, 5> icons{{
      {PageIconKind::Sms, QStringLiteral("sms")},
      {PageIconKind::Calc, QStringLiteral("calc")},
      {PageIconKind::About, QStringLiteral("about")},
      {PageIconKind::People, QStringLiteral("people")},
      {PageIconKind::Setup, QStringLiteral("setup")},
  }};
  for (const auto& [iconKind, name] : icons) {
    // A named copy gives the lambda an ordinary variable to capture rather than a structured
    // binding.
    const PageIconKind kind = iconKind;
    ok &= SaveBoth(folder, QStringLiteral("page-icon-") + name, mervatil::PageIcon(kind), 6,
                   [kind = kind](QPainter& painter) { mervatil::PaintPageIcon(painter, kind); });
  }
  for (int index = 0; index < mervatil::kEnvelopeIconCount; ++index) {
    ok &= SaveBoth(folder, QStringLiteral("envelope-%1").arg(index), mervatil::EnvelopeIcon(index),
                   8, [index](QPainter& painter) { mervatil::PaintEnvelopeIcon(painter, index); });
  }
  const QIcon icon = mervatil::ApplicationIcon();
  // The application icon is saved only as QIcon pixmaps at three sizes, with no enlarged repaint.
  for (int size : {16, 48, 256}) {
    ok &= Save(folder, QStringLiteral("application-icon-%1").arg(size),
               icon.pixmap(size, size).toImage());
  }
  // Both sheets are composed images and are saved as they are, without a second size.
  ok &= Save(folder, QStringLiteral("phone-with-controls@2x"), PhoneWithControls());
  ok &= Save(folder, QStringLiteral("small-pictures"), SmallPicturesSheet());
  return ok ? 0 : 1;
}
