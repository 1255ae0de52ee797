#pragma once

#include "controls/label.h"

namespace kelvo {

// Reports presses on the links of a marked-up label: `Paragraph { markup: true; RichTextHyperlinks { id: links } }`.
// A press beside the links goes on to whatever lies under the label.
class RichTextHyperlinks : public QQuickItem {
  Q_OBJECT
  QML_NAMED_ELEMENT(RichTextHyperlinksBase)
  Q_PROPERTY(kelvo::Label* label MEMBER m_label REQUIRED)
  Q_PROPERTY(QQuickItem* textItem MEMBER m_textItem REQUIRED)

 public:
  explicit RichTextHyperlinks(QQuickItem* parent = nullptr);

  // The id of the link at a point of the label, or empty.
  QString LinkAt(QPointF point) const;

 signals:
  void onLinkClicked(kelvo::Label* label, const QString& linkId);
  void onNonLinkClicked(kelvo::Label* label);

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  Label* m_label = nullptr;
  QQuickItem* m_textItem = nullptr;
};

// Builds up the text of a label. Lines are taken as they are: escape what goes into a marked-up one.
namespace RichTextUtility {

void AddLine(Label* label, const QString& line);
void AddBulletLine(Label* label, const QString& line);
// The markup of a link. Both values are escaped here.
QString Link(const QString& linkId, const QString& text);

}  // namespace RichTextUtility
}  // namespace kelvo
