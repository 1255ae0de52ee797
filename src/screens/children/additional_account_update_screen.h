#pragma once

#include <QImage>
#include <optional>

#include "controls/button.h"
#include "controls/fields/tq_rich_input_field.h"
#include "controls/label.h"
#include "controls/picture.h"
#include "controls/toggles/toggle.h"
#include "model/decimal.h"
#include "model/extra_account.h"
#include "screens/framework/base_screen.h"

namespace kelvo {

class ExtraAccountOrderInfo;

// The editor of one of a child's extra accounts, or of a new one: its name, its picture, the share of the child's
// earnings that goes to it, a savings goal and whether deposits stop at the goal. It checks the form and hands the
// account back to the accounts screen, which sends it; a refusal by the service leaves the editor open as it was.
class AdditionalAccountUpdateScreen : public BaseScreen {
  Q_OBJECT
  QML_NAMED_ELEMENT(AdditionalAccountUpdateScreenBase)
  Q_PROPERTY(kelvo::Button* deleteButton MEMBER Delete REQUIRED)
  Q_PROPERTY(kelvo::TQ_RichInputField* nameInfo MEMBER NameInfo REQUIRED)
  Q_PROPERTY(kelvo::Picture* picture MEMBER Picture REQUIRED)
  Q_PROPERTY(kelvo::Button* pictureButton MEMBER PictureButton REQUIRED)
  Q_PROPERTY(kelvo::Label* pictureInfo MEMBER PictureInfo REQUIRED)
  Q_PROPERTY(kelvo::Button* pictureTitleButton MEMBER PictureTitleButton REQUIRED)
  Q_PROPERTY(kelvo::Toggle* autoDepositToggle MEMBER AutoDepositToggle REQUIRED)
  Q_PROPERTY(QQuickItem* autoDepositFader MEMBER AutoDepositFader REQUIRED)
  Q_PROPERTY(kelvo::Label* autoDepositLabelText MEMBER AutoDepositLabelText REQUIRED)
  Q_PROPERTY(kelvo::TQ_RichInputField* autoDepositPercent MEMBER AutoDepositPercent REQUIRED)
  Q_PROPERTY(kelvo::Toggle* savingsGoalToggle MEMBER SavingsGoalToggle REQUIRED)
  Q_PROPERTY(QQuickItem* savingsGoalFader MEMBER SavingsGoalFader REQUIRED)
  Q_PROPERTY(kelvo::Label* savingsGoalLabelText MEMBER SavingsGoalLabelText REQUIRED)
  Q_PROPERTY(kelvo::TQ_RichInputField* savingsGoal MEMBER SavingsGoal REQUIRED)
  Q_PROPERTY(kelvo::Toggle* stopAtGoalToggle MEMBER StopAtGoalToggle REQUIRED)
  Q_PROPERTY(QQuickItem* stopAtGoalFader MEMBER StopAtGoalFader REQUIRED)
  Q_PROPERTY(kelvo::Button* saveButton MEMBER SaveButton REQUIRED)

 public:
  explicit AdditionalAccountUpdateScreen(QQuickItem* parent = nullptr);

  PanelScreens ScreenType() const override { return PanelScreens::AdditionalAccountUpdate; }
  bool IsEditScreen() const override { return true; }
  std::optional<RequiredAccess> GetScreenRequiredAccess() const override;
  void SaveChanges(Callback<> onSaved) override;

  // The template runs this when editing of the goal ends.
  Q_INVOKABLE void OnSavingsGoalEndEdit();
  void OnAutoDepositPercentEndEdit(const QString& text);
  void OnConfirmClick();
  void OnDeleteClick();
  void OnPictureClick();
  // What the picture chooser gave: a picture, or none when it was removed.
  void OnPictureChosen(const QImage& picture);

  Button* Delete = nullptr;
  TQ_RichInputField* NameInfo = nullptr;
  kelvo::Picture* Picture = nullptr;
  Button* PictureButton = nullptr;
  Label* PictureInfo = nullptr;
  Button* PictureTitleButton = nullptr;
  Toggle* AutoDepositToggle = nullptr;
  QQuickItem* AutoDepositFader = nullptr;
  Label* AutoDepositLabelText = nullptr;
  TQ_RichInputField* AutoDepositPercent = nullptr;
  Toggle* SavingsGoalToggle = nullptr;
  QQuickItem* SavingsGoalFader = nullptr;
  Label* SavingsGoalLabelText = nullptr;
  TQ_RichInputField* SavingsGoal = nullptr;
  Toggle* StopAtGoalToggle = nullptr;
  QQuickItem* StopAtGoalFader = nullptr;
  Button* SaveButton = nullptr;

 protected:
  void Init() override;
  void Setup(const ScreenSettingsPtr& settings) override;
  void SubscribeEvents() override;
  void UnsubscribeEvents() override;
  void SetLocalization() override;
  void CreateView() override;

 private:
  void UpdateControls();
  void UpdatePhoto(const QImage& picture);
  void OnToggleChanged();
  void RemoveAccount();
  void WarnTooBig(const Callback<>& onSaved);
  // Ends the editing of a focused field, which rounds what it holds.
  void EndEditing();
  static void SetFaded(QQuickItem* fader, bool on);

  int m_AccountIndex = -1;
  std::optional<ExtraAccount> m_Account;
  std::shared_ptr<std::vector<std::shared_ptr<ExtraAccountOrderInfo>>> m_ExtraAccountsInfos;
  Callback<int> m_DeleteAction;
  Callback<int, const ExtraAccount&, const QImage&, Callback<bool>> m_SaveAction;
  QImage m_selectedTexture;
  QString m_accountImage = QStringLiteral("");
  Decimal m_starting_autodeposit;
  std::vector<QMetaObject::Connection> m_subscriptions;
};

}  // namespace kelvo
