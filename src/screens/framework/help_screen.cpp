/*
 * Walks through the help entries of the open screens one at a time. InitializeHelp has to fill the
 * list before the panel is shown, since DoPanelShown already asks for the first entry.
 * ShowNextHelp moves m_index forward and fades the old entry, ShowCurrentHelp makes the picture of
 * the control and its lit spot, and ShowCurrentArrowAndText measures and places the text. The
 * steps run on timers and fades, so the delayed ones check m_index, m_currentView and m_dismissing
 * before they act.
 */
#include "screens/framework/help_screen.h"

#include "controls/theme.h"
#include "controls/tq_tween.h"
#include "controls/ui_set_extensions.h"
#include "screens/framework/help_ghost_view.h"
#include "screens/framework/help_placement.h"
#include "screens/framework/screen_manager.h"

namespace kelvo {
namespace {

// The blocker that a stack lays over the panel that holds `control` while it slides, if there is one now.
const QQuickItem* BlockerOver(const QQuickItem* control) {
  for (QQuickItem* parent = control->parentItem(); parent; parent = parent->parentItem()) {
    if (const auto* panel = qobject_cast<const NavigationChildPanel*>(parent)) return panel->GetTheBlocker();
  }
  return nullptr;
}

}  // namespace

HelpScreen::HelpScreen(QQuickItem* parent) : BaseScreen(parent) {}

void HelpScreen::Init() {
  _showHelp = false;
  _showLock = false;
}

// Appends to the list, so a second call would add the same entries again.
void HelpScreen::InitializeHelp() {
  for (BaseScreen* screen : Screens().TopScreens()) {
    if (screen == this) continue;
    std::vector<HelpInfo> entries = screen->GetHelpInfos();
    std::ranges::move(entries, std::back_inserter(m_listHelpInfo));
  }
}

void HelpScreen::DoPanelShowing() {
  TQTween::RemoveAll(HelpArrow);
  TQTween::RemoveAll(HelpTextFader);
  HelpArrow->setOpacity(0);
  HelpTextFader->setOpacity(0);
  Fader->setOpacity(0);
}

void HelpScreen::DoPanelShown() {
  ShowNextHelp();
  // With no valid entry ShowNextHelp has already begun the dismissal; a fade-in here would remove
  // that tween, and with it the step that pops the panel.
  if (!m_dismissing) FadeTo(Fader, 1);
}

void HelpScreen::OnNextTapped() { ShowNextHelp(); }

void HelpScreen::OnClickHyperlink(Label*, const QString& linkId) {
  if (linkId.startsWith("http://") || linkId.startsWith("https://")) ShowWebView(linkId);
}

// The press goes on to the bubble under the text, which moves on.
void HelpScreen::OnNonClickHyperlink(Label*) {}

void HelpScreen::ShowNextHelp() {
  if (m_dismissing) return;
  if (!FindNextValidHelp()) return DismissHelp();
  const bool showing = HelpArrow->opacity() > 0 || HelpTextFader->opacity() > 0 || m_currentView;
  FadeTo(HelpArrow, 0);
  FadeTo(HelpTextFader, 0);
  if (m_currentView) {
    // The member is emptied first, so that the callback can tell whether a newer view has taken
    // over; if one has, the lit spot belongs to it and stays.
    std::exchange(m_currentView, nullptr)->Remove({this, [this] {
                                                     if (!m_currentView) SetHole({});
                                                   }});
  }
  // A tap while the last entry fades moves on to the next one; the entry in between is never shown.
  const int index = m_index;
  // If entry 2 waits here and a tap raises m_index to 3, the call for 2 finds that they differ and
  // does nothing.
  const auto show = [this, index] {
    if (index == m_index && !m_dismissing) ShowCurrentHelp();
  };
  if (showing) {
    FrameLoop::Instance().After(kFadeTime, this, show);
  } else {
    show();
  }
}

bool HelpScreen::FindNextValidHelp() {
  while (++m_index < static_cast<int>(m_listHelpInfo.size())) {
    if (IsValid(m_listHelpInfo[m_index])) return true;
  }
  // Stays one past the last entry however often this is called: with 3 entries it ends at 3, and a
  // further call goes to 4 and back to 3.
  m_index = static_cast<int>(m_listHelpInfo.size());
  return false;
}

// Controls that are hidden, off the screen or covered are not explained.
bool HelpScreen::IsValid(const HelpInfo& info) const {
  const QQuickItem* control = info.view;
  if (!control || !control->isVisible()) return false;
  if (!UISetExtensions::IsInCanvasBounds(control)) return false;
  if (UISetExtensions::IsTopUnder(control, Fader)) return true;
  // While a panel slides, its blocker lies over the control and the test above fails, so the
  // control is then tested under the blocker.
  const QQuickItem* blocker = BlockerOver(control);
  return blocker && UISetExtensions::IsTopUnder(control, blocker);
}

void HelpScreen::ShowCurrentHelp() {
  m_currentHelpInfo = m_listHelpInfo[m_index];
  if (m_currentHelpInfo.type == HelpInfoType::TEXT_ONLY) return ShowCurrentArrowAndText();
  m_currentView = HelpGhostView::MakeGhostView(Fader, m_currentHelpInfo);
  if (!m_currentView) return ShowCurrentArrowAndText();
  m_currentView->stackBefore(HelpArrow);
  constexpr double kBorder = Theme::BorderWidth;
  SetHole(m_currentView->FrameRect().adjusted(-kBorder, -kBorder, kBorder, kBorder));
  m_currentView->Show({this, [this] { ShowCurrentArrowAndText(); }});
}

void HelpScreen::SetTextMaxWidth(double width) {
  if (qFuzzyCompare(m_textMaxWidth, width)) return;
  m_textMaxWidth = width;
  emit horizontalMaxSizeChanged();
}

void HelpScreen::SetHole(const QRectF& hole) { m_hole = hole; }

void HelpScreen::ShowCurrentArrowAndText() {
  const HelpInfo& info = m_currentHelpInfo;
  const QSizeF overlay = Fader->size();
  SetTextMaxWidth(HelpPlacement::kArrowTextMaxWidth);
  HelpText->SetText(info.text);

  // The control's rectangle and its lit spot, y-up from the overlay's lower-left corner.
  const auto up = [&overlay](const QRectF& down) {
    // A rectangle 50 high at y 100 in an overlay 1000 high spans 100 to 150 downwards, so its new
    // y is 850.
    return QRectF(down.x(), overlay.height() - down.bottom(), down.width(), down.height());
  };
  QRectF control;
  QRectF spot;
  if (m_currentView) {
    control = up(m_currentView->mapRectToItem(Fader, m_currentView->boundingRect()));
    spot = up(m_hole);
  }
  // Measures by really laying the text out, which leaves the last width tried in place; the chosen
  // width must therefore be set again afterwards.
  const auto textSize = [this](double width) {
    SetTextMaxWidth(width);
    LayOutNow(HelpTextFader);
    return HelpTextFader->size();
  };
  const HelpPlacement place = PlaceHelpClear(info.type, control, spot, info.offset, overlay, textSize);
  SetTextMaxWidth(place.textMaxWidth);
  LayOutNow(HelpTextFader);

  const QSizeF text = HelpTextFader->size();
  // With an anchor at 400, 300, a pivot of 0.5, 0 and a text of 200 by 100, left is 300 and bottom
  // 300; an overlay 1000 high then puts the item's y at 600.
  const double left = place.textAnchor.x() - place.textPivot.x() * text.width();
  const double bottom = place.textAnchor.y() - place.textPivot.y() * text.height();
  HelpTextFader->setPosition({left, overlay.height() - bottom - text.height()});

  const bool arrow = place.kind != HelpInfoType::TEXT_ONLY;
  HelpArrow->setVisible(arrow);
  if (arrow) {
    // The arrow turns about its tip, which sits in the middle of its top edge.
    HelpArrow->setTransformOrigin(QQuickItem::Top);
    // Qt turns items clockwise for positive angles, while the placement counts counter-clockwise.
    HelpArrow->setRotation(-place.arrowRotation);
    HelpArrow->setPosition({place.arrow.x() - HelpArrow->width() / 2, overlay.height() - place.arrow.y()});
    FadeTo(HelpArrow, 1);
  }
  // Links can be tapped only where the text holds some; elsewhere a tap on it goes on to the next entry.
  HelpTextFader->setEnabled(info.text.contains("</a>"));
  FadeTo(HelpTextFader, 1);
}

void HelpScreen::DismissHelp() {
  if (std::exchange(m_dismissing, true)) return;
  TQTween::RemoveAll(Fader);
  // Starts from the present opacity, so closing during the fade-in doesn't jump: from 0.4,
  // half-way gives 0.2.
  const double from = Fader->opacity();
  TQTween::Tween(Fader, 0, kFadeTime)
      .OnUpdate([this, from](double p) { Fader->setOpacity(from * (1 - p)); })
      .OnComplete([this] {
        Fader->setOpacity(0);
        PopPanel(false);
      });
}

void HelpScreen::FadeTo(QQuickItem* item, double to) {
  // Done even when the item already has the wanted opacity, as a fade the other way may have just
  // begun.
  TQTween::RemoveAll(item);
  const double from = item->opacity();
  if (qFuzzyCompare(from, to)) return;
  const QPointer<QQuickItem> target = item;
  TQTween::Tween(item, 0, kFadeTime)
      .OnUpdate([target, from, to](double p) { target->setOpacity(from + (to - from) * p); })
      .OnComplete([target, to] { target->setOpacity(to); });
}

}  // namespace kelvo
