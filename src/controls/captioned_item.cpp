/*
 * Keeps a text and the key it may come from in step: setting a plain text drops the key, so that a
 * later language change leaves that text alone.
 */
#include "controls/captioned_item.h"

#include "controls/set_property.h"
#include "platform/text_table.h"

namespace kelvo {

void CaptionedItem::SetText(const QString& text) {
  m_textKey.clear();
  SetProperty(this, m_text, text, &CaptionedItem::textChanged);
}

void CaptionedItem::SetTextKey(const QString& key) {
  m_textKey = key;
  if (key.isEmpty()) return;
  // Unique, since each new key connects again.
  connect(&TextTable::Instance(), &TextTable::LanguageChanged, this, &CaptionedItem::Translate, Qt::UniqueConnection);
  Translate();
}

void CaptionedItem::Translate() {
  if (!m_textKey.isEmpty()) SetProperty(this, m_text, Tr(m_textKey), &CaptionedItem::textChanged);
}

}  // namespace kelvo
