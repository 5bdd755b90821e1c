/*
 * Paints the phone picture feature by feature in the order phone_features.h gives, each later
 * feature over the earlier ones. The result is cached as a pixmap under a fixed key at
 * kPhonePictureSize.
 */
#include "shell/artwork/artwork.h"
#include "shell/artwork/artwork_painting.h"
#include "shell/artwork/cached_pixmap.h"
#include "shell/artwork/phone_features.h"

namespace mervatil {

void PaintPhone(QPainter& painter) {
  DrawPhoneBody(painter);
  DrawHinge(painter);
  DrawLatch(painter);
  DrawCornerScrew(painter);
  DrawSpeakerGrille(painter);
  DrawScreenFrame(painter);
  DrawCommandKeys(painter);
  DrawKeyboard(painter);
}

QPixmap PhonePicture() {
  return CachedPixmap(QStringLiteral("mervatil/phone"), kPhonePictureSize, PaintPhone);
}

}  // namespace mervatil
