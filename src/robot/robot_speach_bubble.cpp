/*
 * Cuts a text into pieces that can wrap, and shows them in a bubble that fades in and out. SetText
 * decides between the two, while Hide takes the bubble away at once. Both remove the running tween
 * first, so that two never work on the opacity together.
 */
#include "robot/robot_speach_bubble.h"

#include <QRegularExpression>
#include <QTextBoundaryFinder>
#include <cmath>

#include "controls/canvas_utility.h"
#include "controls/tq_tween.h"

namespace kelvo {
namespace {

constexpr double kFadeSeconds = 0.3;
constexpr double kLeftMargin = 40;

// Characters as a reader sees them: an accent stays with its letter and an emoji stays whole.
QStringList TextElements(const QString& text) {
  QStringList elements;
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
  for (qsizetype start = 0; finder.toNextBoundary() > 0; start = finder.position()) {
    elements << text.mid(start, finder.position() - start);
  }
  return elements;
}

}  // namespace

void RobotSpeachBubble::SetText(const QString& text) {
  // Setting the shown text again doesn't restart the fade, but after Hide the same text gets
  // through.
  if (text == m_text && !m_hidden) return;
  m_text = text;
  m_hidden = false;

  static const QRegularExpression kBlanks("[ \t\n\r]");
  const QStringList words = text.split(kBlanks, Qt::SkipEmptyParts);
  if (words.isEmpty()) {
    FadeTo(0);
    return;
  }
  // A language that is written without spaces may wrap anywhere.
  const bool spelledOut = words.size() == 1;
  // "Well done" gives two words, while a text without blanks gives its single characters.
  SetPieces(spelledOut ? TextElements(text) : words, spelledOut);
  KeepOnScreen();
  FadeTo(1);
}

void RobotSpeachBubble::Hide() {
  TQTween::RemoveAll(this);
  Fader->setOpacity(0);
  m_hidden = true;
}

void RobotSpeachBubble::KeepOnScreen() {
  const double usualX = -Bubble->width() / 2;
  const double leftmostX = Fader->mapFromItem(&CanvasUtility::Instance(), {kLeftMargin, 0}).x();
  // A bubble 300 wide usually sits at -150; if the margin lies at -100 in these coordinates, it
  // moves right to -100.
  Bubble->setX(std::max(usualX, leftmostX));
}

void RobotSpeachBubble::componentComplete() {
  QQuickItem::componentComplete();
  connect(Bubble, &QQuickItem::widthChanged, this, &RobotSpeachBubble::KeepOnScreen);
}

void RobotSpeachBubble::SetPieces(const QStringList& pieces, bool spelledOut) {
  m_pieces = pieces;
  m_spelledOut = spelledOut;
  emit piecesChanged();
}

void RobotSpeachBubble::FadeTo(double alpha) {
  TQTween::RemoveAll(this);
  TQTween::Tween(this, 0, kFadeSeconds)
      .OnUpdate([this, alpha, start = Fader->opacity()](double p) { Fader->setOpacity(std::lerp(start, alpha, p)); })
      .OnComplete([this, alpha] {
        Fader->setOpacity(alpha);
        // The pieces stay until the fade-out has ended, so the text doesn't vanish ahead of its
        // bubble.
        if (alpha == 0) SetPieces({}, false);
      });
}

}  // namespace kelvo
