/*
 * Declares a result dialog that keeps a name and a callback from its settings, and overrides the
 * base dialog's check and its delivery of the result.
 */
#pragma once

#include <QString>

#include "controls/fields/tq_rich_input_field.h"
#include "controls/label.h"
#include "screens/framework/result_dialog.h"

namespace kelvo {

// The message of a chore reminder that a parent sends to a child's devices, offered ready-made with the child's name.
class SendChoreReminderScreen : public BaseFadeInFadeOutResultDialog {
  Q_OBJECT
  QML_NAMED_ELEMENT(SendChoreReminderScreenBase)
  Q_PROPERTY(kelvo::Label* heading MEMBER Heading REQUIRED)
  Q_PROPERTY(kelvo::TQ_RichInputField* messageEdit MEMBER MessageEdit REQUIRED)

 public:
  // Inclusive upper limit, measured in QString units rather than in visible characters.
  static constexpr int kLongestMessage = 200;

  explicit SendChoreReminderScreen(QQuickItem* parent = nullptr);

  PanelScreens ScreenType() const override { return PanelScreens::SendChoreReminder; }
  bool IsEditScreen() const override { return true; }
  std::optional<RequiredAccess> GetScreenRequiredAccess() const override { return RequiredAccess{true, false}; }

  // Both controls are assigned from QML as required properties and are null during construction.
  Label* Heading = nullptr;
  TQ_RichInputField* MessageEdit = nullptr;

 protected:
  void Setup(const ScreenSettingsPtr& settings) override;
  void SetLocalization() override;
  void OnStart() override;
  bool CanInvokeResultBlock() override;
  void InvokeResultBlock() override;

 private:
  // Filled by Setup; the name stays empty if the settings are of another type.
  QString m_name;
  // Receives the message text by reference, so a receiver that needs it later must copy it.
  Callback<const QString&> m_blockResult;
};

}  // namespace kelvo
