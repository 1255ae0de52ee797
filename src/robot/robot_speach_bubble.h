#pragma once

#include <QQuickItem>
#include <QStringList>

namespace kelvo {

// What the robot says. The text flows word by word, fades in and out, and can be read aloud.
class RobotSpeachBubble : public QQuickItem {
  Q_OBJECT
  QML_NAMED_ELEMENT(RobotSpeachBubbleBase)
  Q_PROPERTY(QQuickItem* fader MEMBER Fader REQUIRED)
  Q_PROPERTY(QQuickItem* bubble MEMBER Bubble REQUIRED)
  // The template shows one label for each piece: the words, or the letters of a text without spaces.
  Q_PROPERTY(QStringList pieces MEMBER m_pieces NOTIFY piecesChanged)
  Q_PROPERTY(bool spelledOut MEMBER m_spelledOut NOTIFY piecesChanged)

 public:
  using QQuickItem::QQuickItem;

  // An empty text fades the bubble out. The text that is showing already changes nothing.
  void SetText(const QString& text);
  // At once; the text stays.
  void Hide();
  Q_INVOKABLE QString GetRobotTextToSpeak() const { return m_text; }
  // Moves the bubble to the right of its usual place if that is too near the screen's left edge.
  void KeepOnScreen();

  QQuickItem* Fader = nullptr;
  QQuickItem* Bubble = nullptr;

 signals:
  void piecesChanged();

 protected:
  void componentComplete() override;

 private:
  void SetPieces(const QStringList& pieces, bool spelledOut);
  void FadeTo(double alpha);

  QString m_text;
  QStringList m_pieces;
  bool m_spelledOut = false;
  bool m_hidden = false;
};

}  // namespace kelvo
