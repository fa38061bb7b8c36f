#pragma once
// The pictures of the dialogs' buttons and the product logo, drawn in code so
// they stay sharp at any device pixel ratio, and small looks the dialogs share.

#include <QIcon>
#include <QPixmap>

class QPainter;
class QWidget;

namespace wf {

// Entry dialog buttons: a blue tick (certain), a yellow tick with a question
// mark (doubtful), a lamp (hint), an eraser (clear).
QIcon CertainIcon();
QIcon DoubtfulIcon();
QIcon HintIcon();
QIcon ClearIcon();
// "Начать!": two player figures.
QIcon StartIcon();
// The product logo, `width` x `height` pixels, transparent around it.
QPixmap ProductLogo(int width, int height);

// Fills `box` with `face` and draws a player's picture into it, fitted and
// centred, never enlarged. A null picture leaves the plain face.
void DrawPlayerImage(QPainter& painter, const QRect& box, const QColor& face, const QImage& picture);

// Gives a label navy text (grey while it is disabled).
void SetNavyText(QWidget& label);

// Moves a top-level window to the middle of the primary screen's free area.
void CentreOnScreen(QWidget& window);

// Font of the game dialogs: Arial with a character height of 11 pixels.
QFont DialogFont();

}  // namespace wf
