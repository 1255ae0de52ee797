#pragma once

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <optional>
#include <vector>

#include "controls/label.h"

namespace kelvo {

// One line of the day tooltip: a text with an optional smaller line under it, and an amount in the right column.
class GraphTooltipEntry : public QQuickItem {
  Q_OBJECT
  QML_NAMED_ELEMENT(GraphTooltipEntryBase)
  Q_PROPERTY(kelvo::Label* textObject MEMBER TextObject REQUIRED)
  Q_PROPERTY(kelvo::Label* subtextObject MEMBER SubtextObject REQUIRED)
  Q_PROPERTY(kelvo::Label* valueObject MEMBER ValueObject REQUIRED)
  Q_PROPERTY(bool boldText READ BoldText NOTIFY lookChanged)
  Q_PROPERTY(bool boldValue READ BoldValue NOTIFY lookChanged)
  Q_PROPERTY(bool singleLine READ SingeLine NOTIFY lookChanged)
  Q_PROPERTY(int topPadding READ TopPadding NOTIFY lookChanged)
  Q_PROPERTY(int bottomPadding READ BottomPadding NOTIFY lookChanged)
  Q_PROPERTY(int leftPadding READ LeftPadding NOTIFY lookChanged)
  Q_PROPERTY(double valueMinWidth READ ValueMinWidth NOTIFY lookChanged)
  Q_PROPERTY(double maxTextWidth READ MaxTextWidth NOTIFY lookChanged)

 public:
  explicit GraphTooltipEntry(QQuickItem* parent = nullptr);

  QString Text() const { return TextObject->Text(); }
  void SetText(const QString& text) { TextObject->SetText(text); }
  QString Subtext() const { return SubtextObject->Text(); }
  // An empty subtext takes no room.
  void SetSubtext(const QString& text) { SubtextObject->SetTextOrHide(text); }
  QString Value() const { return ValueObject->Text(); }
  void SetValue(const QString& text);
  bool BoldText() const { return m_boldText; }
  void SetBoldText(bool bold) { Change(m_boldText, bold); }
  bool BoldValue() const { return m_boldValue; }
  void SetBoldValue(bool bold) { Change(m_boldValue, bold); }
  // One line that ends in an ellipsis; otherwise the text wraps.
  bool SingeLine() const { return m_singleLine; }
  void SetSingeLine(bool single) { Change(m_singleLine, single); }
  int TopPadding() const { return m_top; }
  int BottomPadding() const { return m_bottom; }
  int LeftPadding() const { return m_left; }
  void SetPadding(int left, int top, int bottom);
  double ValueWidth() const;
  double ValueMinWidth() const { return m_valueMinWidth; }
  void SetValueWidth(double width) { Change(m_valueMinWidth, width); }
  double MaxTextWidth() const { return m_maxTextWidth; }
  void SetMaxTextWidth(double width) { Change(m_maxTextWidth, width); }

  Label* TextObject = nullptr;
  Label* SubtextObject = nullptr;
  Label* ValueObject = nullptr;

 signals:
  void lookChanged();

 private:
  template <typename T>
  void Change(T& field, T value) {
    if (field == value) return;
    field = value;
    emit lookChanged();
  }

  bool m_boldText = false;
  bool m_boldValue = false;
  bool m_singleLine = false;
  int m_top = 0;
  int m_bottom = 0;
  int m_left = 0;
  double m_valueMinWidth = 0;
  double m_maxTextWidth = 0;
};

// The panel that tells what happened on one day of the balance graph. It stands above the tapped dot when that is in
// the lower half of its parent, else below, with its arrow pointing at the dot; a tall one scrolls.
class GraphTooltip : public QQuickItem {
  Q_OBJECT
  QML_NAMED_ELEMENT(GraphTooltipBase)
  Q_PROPERTY(QQuickItem* scroll MEMBER Scroll REQUIRED)
  Q_PROPERTY(QQuickItem* textParent MEMBER TextParent REQUIRED)
  Q_PROPERTY(QQmlComponent* tooltipEntryTemplate MEMBER TooltipEntryTemplate REQUIRED)
  Q_PROPERTY(QQuickItem* tooltipArrowTop MEMBER TooltipArrowTop REQUIRED)
  Q_PROPERTY(QQuickItem* tooltipArrowBottom MEMBER TooltipArrowBottom REQUIRED)
  Q_PROPERTY(double maxScrollHeight READ MaxScrollHeight NOTIFY placed)
  Q_PROPERTY(double arrowX READ ArrowX NOTIFY placed)

 public:
  // Where the arrow's tip sits from the panel's left edge, and how far it keeps from the dot.
  static constexpr double kArrowInset = 60;
  static constexpr double kDotGap = 30;

  explicit GraphTooltip(QQuickItem* parent = nullptr);

  void ClearText();
  void AddEntry(const QString& text, const QString& subtext, const QString& value, bool boldText, bool boldValue,
                bool singleLine, int topPadding, int bottomPadding, int leftPadding);
  // Places the panel by the dot at (x, y) of its parent and shows it.
  void Show(double x, double y);
  void Dismiss();
  // Seconds since Show.
  double TimeShown() const;
  bool IsShown() const { return m_shown; }

  const std::vector<GraphTooltipEntry*>& Entries() const { return m_listEntries; }
  double MaxScrollHeight() const { return m_maxScrollHeight; }
  double ArrowX() const { return m_arrowX; }

  QQuickItem* Scroll = nullptr;
  QQuickItem* TextParent = nullptr;
  QQmlComponent* TooltipEntryTemplate = nullptr;
  QQuickItem* TooltipArrowTop = nullptr;
  QQuickItem* TooltipArrowBottom = nullptr;

 signals:
  void placed();

 protected:
  // Touches on the panel stay on it.
  void mousePressEvent(QMouseEvent* event) override { event->accept(); }
  void mouseReleaseEvent(QMouseEvent* event) override { event->accept(); }

 private:
  void Place();

  std::vector<GraphTooltipEntry*> m_listEntries;
  std::optional<QPointF> m_anchor;
  double m_timeSinceShown = 0;
  double m_maxScrollHeight = 0;
  double m_arrowX = kArrowInset;
  bool m_shown = false;
};

}  // namespace kelvo
