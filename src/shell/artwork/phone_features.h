#pragma once

#include <QPainter>

namespace mervatil {

// The features of the phone picture, each in the picture's 640 × 264 coordinates, painted in this
// order: body, hinge, latch, corner screw, speaker grille, screen frame, command keys, keyboard.

void DrawPhoneBody(QPainter& painter);
void DrawHinge(QPainter& painter);
void DrawLatch(QPainter& painter);
void DrawCornerScrew(QPainter& painter);
void DrawSpeakerGrille(QPainter& painter);

void DrawScreenFrame(QPainter& painter);
void DrawCommandKeys(QPainter& painter);

void DrawKeyboard(QPainter& painter);

}  // namespace mervatil
