#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>

namespace mervatil {

// Little drawings that several pictures share, each scaled into the rectangle it is given.

struct EnvelopeColours {
  QColor paper_top;
  QColor paper_bottom;
  QColor edge;
  QColor fold;
};

EnvelopeColours YellowEnvelope();
EnvelopeColours BlueEnvelope();
EnvelopeColours WhiteEnvelope();

// A closed envelope seen from its back: the flap's V and the side folds.
void DrawClosedEnvelope(QPainter& painter, const QRectF& rect, const EnvelopeColours& colours,
                        qreal line_width);

// A speech bubble with a tail at its lower left and three dots inside.
void DrawSpeechBubble(QPainter& painter, const QRectF& rect, const QColor& light,
                      const QColor& dark);

// A folder with a tab, front face from `front_top` to its darker lower part.
void DrawFolder(QPainter& painter, const QRectF& rect, const QColor& front_top,
                const QColor& front_bottom, const QColor& edge);

// The communicator closed, front face up: earpiece, small display, keypad.
void DrawClosedCommunicator(QPainter& painter, const QRectF& rect);

// A toothed wheel centred on `centre`.
void DrawGear(QPainter& painter, QPointF centre, qreal radius, int teeth, const QColor& light,
              const QColor& dark);

}  // namespace mervatil
