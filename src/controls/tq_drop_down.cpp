/*
 * Shows a list of options, each with a text, a picture or both, in a caption and as toggles in an
 * open list. The setters for the options and for the template's parts end in UpdateControls, so
 * that the view follows the data. The overrides give the base class its entries and their chosen
 * state. A picked entry looks up its own place in the list and passes that to OnSelectItem.
 */
#include "controls/tq_drop_down.h"

#include <QKeyEvent>

#include "controls/label.h"
#include "controls/lists/pool.h"
#include "controls/picture.h"
#include "controls/templates.h"
#include "platform/log.h"

namespace kelvo {

// Qt Quick sends no hover events to an item that hasn't asked for them, so without this
// hoverEnterEvent would not run.
DropdownItem::DropdownItem(QQuickItem* parent) : Toggle(parent) { setAcceptHoverEvents(true); }

void DropdownItem::hoverEnterEvent(QHoverEvent* event) {
  Toggle::hoverEnterEvent(event);
  if (!hasActiveFocus()) forceActiveFocus(Qt::MouseFocusReason);
}

void DropdownItem::keyPressEvent(QKeyEvent* event) {
  const int step = event->key() == Qt::Key_Right ? 1 : event->key() == Qt::Key_Left ? -1 : 0;
  if (step == 0 || !parentItem()) return Toggle::keyPressEvent(event);
  // The entries are siblings, so the neighbour is the next or previous child of the parent. Left
  // on the first entry gives -1 and Right on the last gives the size; both return with the focus
  // left where it is.
  const QList<QQuickItem*> entries = parentItem()->childItems();
  const qsizetype next = entries.indexOf(this) + step;
  if (next < 0 || next >= entries.size()) return;
  // A neighbour of another type gets no focus, and the walk doesn't skip over it.
  if (auto* entry = qobject_cast<DropdownItem*>(entries.at(next))) entry->forceActiveFocus(Qt::TabFocusReason);
}

void TQDropDown::SetOptions(OptionDataList options) {
  m_Options = std::move(options);
  UpdateControls();
}

void TQDropDown::AddOptions(const std::vector<OptionData>& options) {
  m_Options.m_Options.insert(m_Options.m_Options.end(), options.begin(), options.end());
  UpdateControls();
}

void TQDropDown::AddOptions(const QStringList& texts) {
  const PooledList<OptionData> options;
  for (const QString& text : texts) options->emplace_back(text);
  AddOptions(*options);
}

void TQDropDown::AddOptions(const std::vector<OptionPicture>& pictures) {
  const PooledList<OptionData> options;
  for (const OptionPicture& picture : pictures) options->emplace_back(picture);
  AddOptions(*options);
}

void TQDropDown::ClearOptions() {
  m_Options.m_Options.clear();
  UpdateControls();
}

void TQDropDown::SetItemTemplate(QQmlComponent* entry) {
  m_ItemTemplate = entry;
  UpdateControls();
  emit settingsChanged();
}

void TQDropDown::SetCaptionText(Label* label) {
  m_CaptionText = label;
  UpdateControls();
  emit settingsChanged();
}

void TQDropDown::SetCaptionImage(Picture* image) {
  m_CaptionImage = image;
  UpdateControls();
  emit settingsChanged();
}

void TQDropDown::ShowCaptionText(bool show) {
  if (m_CaptionText) m_CaptionText->setVisible(show);
}

const TQDropDown::OptionData& TQDropDown::Shown() const {
  // Stands in when nothing is shown, so that a reference can be returned in either case. Otherwise
  // the reference points into the vector and holds only until the options change.
  static const OptionData s_NoOptionData;
  const int index = ShownIndex();
  return index < 0 ? s_NoOptionData : m_Options.m_Options[static_cast<size_t>(index)];
}

QString TQDropDown::ShownText() const { return Shown().m_Text.value_or(QString()); }

void TQDropDown::RefreshShownValue() {
  const OptionData& shown = Shown();
  if (m_CaptionText) m_CaptionText->SetText(shown.m_Text.value_or(QString()));
  if (m_CaptionImage) {
    m_CaptionImage->SetSource(shown.m_Image);
    m_CaptionImage->setVisible(!shown.m_Image.isEmpty());
  }
  // Goes out on each refresh, even if the caption stays the same; shownText and hasPicture are
  // worked out anew when read.
  emit shownChanged();
}

bool TQDropDown::CheckTemplate() {
  if (m_ItemTemplate) return true;
  Log::Error("The drop-down has no entry template");
  return false;
}

QQuickItem* TQDropDown::CreateItem(int index, QQuickItem* content) {
  const OptionData& option = m_Options.m_Options[static_cast<size_t>(index)];
  auto* entry = Templates::Make<DropdownItem>(m_ItemTemplate, content);
  // Option 2 with the text Blue becomes "Item 2: Blue", and one with only a picture "Item 2".
  QString name = "Item " + QString::number(index);
  if (option.m_Text) name += ": " + *option.m_Text;
  entry->setObjectName(name);
  // The handler is connected further down, so setting the first state can't be taken for a pick.
  entry->Set(index == m_Value, false);
  entry->SetText(option.m_Text.value_or(QString()));
  if (entry->m_Text) entry->m_Text->SetText(option.m_Text.value_or(QString()));
  if (entry->m_Image) {
    entry->m_Image->SetSource(option.m_Image);
    entry->m_Image->setVisible(!option.m_Image.isEmpty());
  }
  connect(entry, &Toggle::onValueChanged, this, [this, entry](bool on) {
    // A tap on the chosen entry keeps it chosen.
    if (!on) entry->Set(true, false);
    // The place is looked up at the time of the pick; an entry that is no longer collected selects
    // nothing. A tap on the chosen entry gets here too and reports its index again.
    const PooledList<QQuickItem*> entries;
    CollectItems(*entries);
    const auto found = std::ranges::find(*entries, entry);
    if (found != entries->end()) OnSelectItem(static_cast<int>(found - entries->begin()));
  });
  return entry;
}

// The cast is unchecked: `entry` has to be one that CreateItem made.
bool TQDropDown::IsChosen(QQuickItem* entry) const { return static_cast<DropdownItem*>(entry)->IsOn(); }

void TQDropDown::SetChosen(QQuickItem* entry, bool chosen) { static_cast<DropdownItem*>(entry)->Set(chosen, false); }

}  // namespace kelvo
