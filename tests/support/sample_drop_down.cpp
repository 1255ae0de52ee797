/*
 * Provides a drop-down of people for tests, with rows that copy an option's name and picture into
 * the template's controls. A click on a row's toggle is passed on as a selection.
 */
#include "support/sample_drop_down.h"

#include <mutex>

#include "support/environment.h"

namespace kelvo {

void SamplePersonRow::SetUISelectionState(bool selected) {
  if (m_toggle) m_toggle->Set(selected, false);
}

void SamplePersonRow::DoSetupContent() {
  ++m_fills;
  // Without an option the row shows an empty name and hides its picture.
  const QString name = m_option ? m_option->name : QString();
  m_label->SetText(name);
  if (m_toggle) m_toggle->SetText(name);
  if (m_picture) {
    m_picture->SetSource(m_option ? m_option->picture : QString());
    m_picture->setVisible(!m_picture->IsEmpty());
  }
}

void SamplePersonRow::DoClear() { m_label->SetText({}); }

void SamplePersonRow::componentComplete() {
  AbstractItem::componentComplete();
  // The template assigns the toggle only after the constructor has run, so it can't be connected
  // earlier.
  if (m_toggle) connect(m_toggle, &Button::Clicked, this, [this] { FireSelectedAction(true); });
}

void RegisterSampleDropDown() {
  static std::once_flag once;
  // Registers the three types once per process, however many tests ask.
  std::call_once(once, [] {
    qmlRegisterType<SamplePersonRow>("Kelvo.Samples", 1, 0, "SamplePersonRowBase");
    qmlRegisterType<SampleDropDown>("Kelvo.Samples", 1, 0, "SampleDropDownBase");
    qmlRegisterType(QUrl::fromLocalFile(SourcePath("tests/support/SampleDropDown.qml")), "Kelvo.Samples", 1, 0,
                    "SampleDropDown");
  });
}

}  // namespace kelvo
