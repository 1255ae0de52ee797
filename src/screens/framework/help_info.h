#pragma once

#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QStringList>

namespace kelvo {

// Where a help entry's text goes, named by the way its arrow points at the control. Only the axis is kept: the side
// is chosen again by the room there is.
enum class HelpInfoType { TEXT_ONLY = 0, ARROW_RIGHT = 1, ARROW_LEFT = 2, ARROW_UP = 3, ARROW_DOWN = 4 };

// One explanation of the help overlay: the control it is about, its marked-up text, where the text goes, and whether
// the control's texts and icons must be lightened to read on the overlay's dark ground. A control that whitens
// nothing is shown as it is, on its own ground; one that whitens its texts or icons shows those alone over the
// dimming, lightened. Values that go into the text pass through EscapeMarkup first.
//
//   HelpInfo::Make(Questions, Tr("LOGIN_SCREEN_HELP_QUESTIONS"), HelpInfoType::ARROW_DOWN).ExtraWhitenText();
struct HelpInfo {
  QPointer<QQuickItem> view;
  QString text;
  HelpInfoType type = HelpInfoType::TEXT_ONLY;
  // Moves the arrow and the text; up and to the right are positive.
  QPointF offset;
  bool whiten_text = false;
  bool extra_whiten_text = false;
  bool whiten_images = false;

  static HelpInfo Make(QQuickItem* view, const QString& text, HelpInfoType type);
  // The same for a control whose texts and icons are dark: both are whitened, to read on the overlay's ground.
  static HelpInfo MakeWhitened(QQuickItem* view, const QString& text, HelpInfoType type);
  // The text of `key` with its placeholders filled by `values`, such as a child's name, each shown as it is.
  static QString Text(const QString& key, const QStringList& values);
  // A centred text followed by the links to the guides and the videos on the web.
  static HelpInfo MakeWebHelpLinks(QQuickItem* view, const QString& text);

  HelpInfo& Offset(double x, double y);
  HelpInfo& WhitenText();
  HelpInfo& ExtraWhitenText();
  HelpInfo& WhitenImages();
};

}  // namespace kelvo
