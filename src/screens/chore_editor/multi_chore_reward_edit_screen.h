#pragma once

#include <QMetaObject>
#include <vector>

#include "controls/fields/tq_rich_input_field.h"
#include "controls/label.h"
#include "screens/framework/result_dialog.h"

namespace kelvo {

// Asks what one child of a chore group earns for it. The amount is shown back as plain digits after each edit, and
// OK hands it to the chore editor, which keeps it until its own Save.
class MultiChoreRewardEditScreen : public BaseFadeInFadeOutResultDialog {
  Q_OBJECT
  QML_NAMED_ELEMENT(MultiChoreRewardEditScreenBase)
  Q_PROPERTY(kelvo::Label* message MEMBER Message REQUIRED)
  Q_PROPERTY(kelvo::TQ_RichInputField* reward MEMBER Reward REQUIRED)

 public:
  explicit MultiChoreRewardEditScreen(QQuickItem* parent = nullptr);

  PanelScreens ScreenType() const override { return PanelScreens::MultiChoreRewardEdit; }
  bool IsEditScreen() const override { return true; }
  std::optional<RequiredAccess> GetScreenRequiredAccess() const override { return RequiredAccess{true, false}; }

  void OnInputFieldEndEdit(const QString& text);
  // The amount the field reads now; text that reads as no number counts as 0.
  Decimal Typed() const;

  Label* Message = nullptr;
  TQ_RichInputField* Reward = nullptr;

 protected:
  void Setup(const ScreenSettingsPtr& settings) override;
  void SetLocalization() override;
  void SubscribeEvents() override;
  void UnsubscribeEvents() override;
  void OnStart() override;
  void InvokeResultBlock() override;

 private:
  QString m_name;
  QString m_openingReward;
  Callback<const Decimal&> m_blockResult;
  std::vector<QMetaObject::Connection> m_listeners;
};

}  // namespace kelvo
