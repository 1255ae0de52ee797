/*
 * Fills the day tooltip with entries made from a QML template and puts it beside a point of its
 * parent. AddEntry collects the entries, then Show lines up their columns, stores the point as
 * anchor and calls Place. Place runs again when the panel or its text changes size, and does
 * nothing before the first Show. Widths are shared out in Show alone, so the entries have to be
 * added first.
 */
#include "screens/ledger/graph_tooltip.h"

#include "controls/templates.h"
#include "controls/theme.h"
#include "platform/clock.h"
#include "platform/frame_loop.h"
#include "platform/log.h"

namespace kelvo {

GraphTooltipEntry::GraphTooltipEntry(QQuickItem* parent) : QQuickItem(parent) {}

void GraphTooltipEntry::SetValue(const QString& text) {
  ValueObject->SetText(text);
  ValueObject->setVisible(!text.isEmpty());
}

void GraphTooltipEntry::SetPadding(int left, int top, int bottom) {
  if (m_left == left && m_top == top && m_bottom == bottom) return;
  m_left = left;
  m_top = top;
  m_bottom = bottom;
  emit lookChanged();
}

// A hidden amount counts as 0, so a day whose entries have no amounts leaves nearly the whole
// width to the texts.
double GraphTooltipEntry::ValueWidth() const { return ValueObject->isVisible() ? ValueObject->implicitWidth() : 0; }

GraphTooltip::GraphTooltip(QQuickItem* parent) : QQuickItem(parent) {
  // A QQuickItem gets no mouse events for buttons it doesn't accept; without this the handlers
  // that keep touches on the panel would not run.
  setAcceptedMouseButtons(Qt::LeftButton);
  setOpacity(0);
  // The lines settle their sizes after they are made; the panel follows them.
  connect(this, &QQuickItem::widthChanged, this, &GraphTooltip::Place);
  connect(this, &QQuickItem::heightChanged, this, &GraphTooltip::Place);
}

void GraphTooltip::ClearText() {
  for (QQuickItem* child : TextParent->childItems()) {
    // Deletion waits for the event loop, so each child is detached first to leave the layout at
    // once.
    child->setParentItem(nullptr);
    child->deleteLater();
  }
  m_listEntries.clear();
  setOpacity(0);
  m_shown = false;
}

void GraphTooltip::AddEntry(const QString& text, const QString& subtext, const QString& value, bool boldText,
                            bool boldValue, bool singleLine, int topPadding, int bottomPadding, int leftPadding) {
  auto* entry = Templates::Make<GraphTooltipEntry>(TooltipEntryTemplate, TextParent);
  if (!entry) return;
  entry->SetText(text);
  entry->SetBoldText(boldText);
  entry->SetBoldValue(boldValue);
  entry->SetSingeLine(singleLine);
  entry->SetSubtext(subtext);
  entry->SetValue(value);
  entry->SetPadding(leftPadding, topPadding, bottomPadding);
  m_listEntries.push_back(entry);
}

void GraphTooltip::Show(double x, double y) {
  m_timeSinceShown = Clock::Instance().Now();
  QQuickItem* parent = parentItem();
  if (!parent) {
    Log::Error(QStringLiteral("Tooltip must have a parent"));
    return;
  }
  const double widest = std::min(Theme::DialogWidth * 1.0, parent->width() - 2 * Theme::Margin);
  double valueWidth = 0;
  for (GraphTooltipEntry* entry : m_listEntries) valueWidth = std::max(valueWidth, entry->ValueWidth());
  // With amounts 40 and 25 wide, both entries get a column of 42.
  for (GraphTooltipEntry* entry : m_listEntries) {
    // The amounts line up in one column.
    entry->SetValueWidth(valueWidth + 2);
    entry->SetMaxTextWidth(widest - valueWidth - 2 * Theme::Space - entry->LeftPadding());
  }
  m_maxScrollHeight = 0.4 * parent->height();
  // The anchor is empty only before the first Show, so this connects once. The constructor can't
  // do it, as TextParent is still null there.
  if (!m_anchor) connect(TextParent, &QQuickItem::implicitHeightChanged, this, &GraphTooltip::Place);
  m_anchor = QPointF(x, y);
  // Tells QML the new maximum height before Place reads the panel's size.
  emit placed();
  Place();
  setOpacity(1);
  m_shown = true;
}

void GraphTooltip::Place() {
  QQuickItem* parent = parentItem();
  if (!m_anchor || !parent) return;
  const double lines = TextParent->implicitHeight();
  Scroll->setHeight(m_maxScrollHeight > 0 ? std::min(lines, m_maxScrollHeight) : lines);
  const auto [x, y] = std::pair(m_anchor->x(), m_anchor->y());
  QPointF position(x - kArrowInset, 0);
  // In a parent 800 high, a dot at 500 puts the panel's bottom at 470; a dot at 300 puts its top
  // at 330.
  const bool above = y > parent->height() / 2;
  position.setY(above ? y - kDotGap - height() : y + kDotGap);
  TooltipArrowBottom->setVisible(above);
  TooltipArrowTop->setVisible(!above);
  // Near an edge the panel moves in and its arrow stays at the dot.
  const double overflow = position.x() + width() - (parent->width() - Theme::SpaceSmall);
  if (overflow > 0) position.rx() -= overflow;
  // Checked last, so the left edge wins when the panel is too wide for both.
  if (position.x() < Theme::SpaceSmall) position.setX(Theme::SpaceSmall);
  m_arrowX = x - position.x();
  setPosition(position);
  emit placed();
}

void GraphTooltip::Dismiss() {
  setOpacity(0);
  m_shown = false;
  // Opacity 0 alone would still let the panel take touches.
  setVisible(false);
  FrameLoop::Instance().DestroyLater(this);
}

double GraphTooltip::TimeShown() const { return Clock::Instance().Now() - m_timeSinceShown; }

}  // namespace kelvo
