/*
 * Turns a press into a link id by asking the text item what lies there, and builds label text line
 * by line. Link percent-encodes the ids it writes, and LinkAt decodes them again, so both must
 * change together.
 */
#include "controls/rich_text.h"

#include <QUrl>

namespace kelvo {

RichTextHyperlinks::RichTextHyperlinks(QQuickItem* parent) : QQuickItem(parent) {
  setAcceptedMouseButtons(Qt::LeftButton);
  setKeepMouseGrab(true);
  setKeepTouchGrab(true);
}

QString RichTextHyperlinks::LinkAt(QPointF point) const {
  const QPointF inText = m_label->mapToItem(m_textItem, point);
  QString link;
  // Called by name; if the call fails, `link` stays empty and the press counts as beside the
  // links.
  QMetaObject::invokeMethod(m_textItem, "linkAt", Q_RETURN_ARG(QString, link), Q_ARG(double, inText.x()),
                            Q_ARG(double, inText.y()));
  return QUrl::fromPercentEncoding(link.toUtf8());
}

void RichTextHyperlinks::mousePressEvent(QMouseEvent* event) {
  const QString link = LinkAt(mapToItem(m_label, event->position()));
  event->setAccepted(!link.isEmpty());
  if (link.isEmpty()) {
    emit onNonLinkClicked(m_label);
  } else {
    emit onLinkClicked(m_label, link);
  }
}

void RichTextUtility::AddLine(Label* label, const QString& line) {
  const QString lineBreak = label->HasMarkup() ? "<br>" : "\n";
  const QString text = label->Text();
  // A break is added only where one is missing: "a" and "a\n" both become "a\nb" when "b" is
  // added.
  label->SetText(text.isEmpty() || text.endsWith(lineBreak) ? text + line : text + lineBreak + line);
}

void RichTextUtility::AddBulletLine(Label* label, const QString& line) { AddLine(label, "•\u2002" + line); }

QString RichTextUtility::Link(const QString& linkId, const QString& text) {
  // Styled text doesn't resolve entities within attributes, so the id is percent-encoded instead.
  return "<a href=\"" + QString::fromLatin1(QUrl::toPercentEncoding(linkId)) + "\">" + EscapeMarkup(text) + "</a>";
}

}  // namespace kelvo
