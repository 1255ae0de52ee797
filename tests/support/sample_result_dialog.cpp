/*
 * Builds a dialog that asks for a reward and passes the typed text to the callback in its
 * settings. MakeSampleResultDialog registers the type and makes the dialog from a template; Setup
 * then fills in the title and keeps the callback.
 */
#include "support/sample_result_dialog.h"

#include <QQmlComponent>
#include <mutex>

#include "controls/templates.h"
#include "support/environment.h"

namespace kelvo {

void SampleResultDialog::Setup(const ScreenSettingsPtr& settings) {
  const auto record = std::dynamic_pointer_cast<SampleResultDialogSettings>(settings);
  // Settings of another type leave the title and callback as they were.
  if (!record) return;
  if (TitleText) TitleText->SetText("Reward for " + record->name);
  m_result = record->ResultAction;
}

bool SampleResultDialog::CanInvokeResultBlock() {
  if (!Reward->Text().isEmpty()) return true;
  ++refusals;
  return false;
}

BaseScreen* MakeSampleResultDialog(const QByteArray& qml) {
  static std::once_flag once;
  std::call_once(once, [] { qmlRegisterType<SampleResultDialog>("Kelvo.Samples", 1, 0, "SampleResultDialogBase"); });
  QQmlEngine& engine = Templates::Instance().Engine();
  QQmlComponent component(&engine);
  const QUrl file = QUrl::fromLocalFile(SourcePath("tests/support/SampleResultDialog.qml"));
  // The file's URL is given even for a template passed in, so relative paths in it resolve against
  // tests/support.
  component.setData(qml.isEmpty() ? ReadFile(file.toLocalFile()) : qml, file);
  return Templates::Make<BaseScreen>(&component, nullptr);
}

}  // namespace kelvo
