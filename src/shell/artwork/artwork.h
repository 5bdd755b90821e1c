#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace mervatil {

// The program's pictures, all drawn in code. Each needs a QGuiApplication and is painted once at
// the screens' pixel ratio, then served from QPixmapCache. Sizes are in device-independent pixels.

// The open communicator seen from above, 640 × 264. The window lays its controls over the
// screen, the command keys, the keyboard's page keys and the latch at fixed pixel rectangles.
QPixmap PhonePicture();

enum class PageIconKind { Sms, Calc, About, People, Setup };

// 32 × 32 with transparency, for the silver panel left of the screen.
QPixmap PageIcon(PageIconKind kind);

// 169 × 125: the closed communicator sending an SMS.
QPixmap AboutPicture();

// 125 × 109: the phone's Mail folder going over to a PC.
QPixmap SetupPicture();

// 16 × 16 with transparency: 0 a closed yellow envelope (sent), 1 an opened envelope with a red
// seal (received), 2 a blue envelope. Other indexes give an empty pixmap.
QPixmap EnvelopeIcon(int index);

// 16 × 16 white, framed in black, with the envelope of the index: the kind of the message the
// viewer shows.
QPixmap KindPicture(int index);

// The SMS page icon in several sizes, for the window and the program.
QIcon ApplicationIcon();
// The same icon, size × size pixels, painted for that size.
QImage ApplicationIconImage(int size);

}  // namespace mervatil
