#pragma once

#include <QImage>
#include <optional>

#include "controls/button.h"
#include "controls/fields/amount_field.h"
#include "controls/fields/tq_rich_input_field.h"
#include "controls/label.h"
#include "controls/toggles/expandable_toggle.h"
#include "controls/toggles/toggle.h"
#include "model/allowance.h"
#include "robot/pictures/remote_picture.h"
#include "screens/framework/base_screen.h"
#include "service/error_response.h"

namespace kelvo {

// Adds a child, or edits or deletes the selected one: the name, the picture or avatar, the allowance of the family's
// period, the main balance (which may be below zero) and the child's passcode. Saving a new child makes it first and
// then sends the whole record with the picture. Whatever the user left alone is taken from the family's record as it is
// at the moment of saving, so money that moved while the editor was open stays where it went.
class AllowanceUpdateScreen : public BaseScreen {
  Q_OBJECT
  QML_NAMED_ELEMENT(AllowanceUpdateScreenBase)
  Q_PROPERTY(kelvo::Button* deleteButton MEMBER Delete REQUIRED)
  Q_PROPERTY(kelvo::ExpandableToggleGroup* mainToggleGroup MEMBER MainToggleGroup REQUIRED)
  Q_PROPERTY(kelvo::ExpandableToggle* nameImageToggle MEMBER NameImageToggle REQUIRED)
  Q_PROPERTY(kelvo::ExpandableToggle* childPasscodeToggle MEMBER ChildPasscodeToggle REQUIRED)
  Q_PROPERTY(kelvo::TQ_RichInputField* nameInfo MEMBER NameInfo REQUIRED)
  Q_PROPERTY(kelvo::ChildPicture* picture MEMBER Picture REQUIRED)
  Q_PROPERTY(kelvo::Button* pictureButton MEMBER PictureButton REQUIRED)
  Q_PROPERTY(kelvo::Label* picTapInfo MEMBER PicTapInfo REQUIRED)
  Q_PROPERTY(kelvo::Button* picTapInfoButton MEMBER PicTapInfoButton REQUIRED)
  Q_PROPERTY(kelvo::Label* titleAllowance MEMBER TitleAllowance REQUIRED)
  Q_PROPERTY(kelvo::AmountField* allowanceInfo MEMBER AllowanceInfo REQUIRED)
  Q_PROPERTY(kelvo::Label* titleTotal MEMBER TitleTotal REQUIRED)
  Q_PROPERTY(kelvo::AmountField* totalInfo MEMBER TotalInfo REQUIRED)
  Q_PROPERTY(QQuickItem* passcodePanel MEMBER PasscodePanel REQUIRED)
  Q_PROPERTY(kelvo::Toggle* passcodeEnabler MEMBER PasscodeEnabler REQUIRED)
  Q_PROPERTY(kelvo::Button* passcodeButton MEMBER PasscodeButton REQUIRED)
  Q_PROPERTY(QQuickItem* biometricEnabledPanel MEMBER BiometricEnabledPanel REQUIRED)
  Q_PROPERTY(kelvo::Label* biometricEnabledText MEMBER BiometricEnabledText REQUIRED)
  Q_PROPERTY(kelvo::Button* biometricDisableButton MEMBER BiometricDisableButton REQUIRED)
  Q_PROPERTY(kelvo::Button* recoverPasscodes MEMBER RecoverPasscodes REQUIRED)
  Q_PROPERTY(kelvo::Button* saveButton MEMBER SaveButton REQUIRED)

 public:
  explicit AllowanceUpdateScreen(QQuickItem* parent = nullptr);

  PanelScreens ScreenType() const override { return PanelScreens::AllowanceUpdate; }
  bool IsEditScreen() const override { return true; }
  std::optional<RequiredAccess> GetScreenRequiredAccess() const override { return RequiredAccess{true, false}; }
  std::vector<HelpInfo> GetHelpInfos() override;
  void SaveChanges(Callback<> onSaved) override;

  void OnConfirmClick();
  void OnDeleteClick();
  void OnPictureClick();
  void UpdatePicture(const QImage& picture, int avatarIndex);
  void OnPasscodeSet();
  void OnChildPasscodeSuccess(const QString& pin);
  void UpdateBiometricPanel();
  void DisableBiometricIdentification();
  void PressedRecoverPasscodes();
  void PressedForgotPasscodeVerify(bool verified);

  // The record as the form would save it now, built on the family's current record of the child.
  AllowancePtr MapNewAllowanceData();

  Button* Delete = nullptr;
  ExpandableToggleGroup* MainToggleGroup = nullptr;
  ExpandableToggle* NameImageToggle = nullptr;
  ExpandableToggle* ChildPasscodeToggle = nullptr;
  TQ_RichInputField* NameInfo = nullptr;
  ChildPicture* Picture = nullptr;
  Button* PictureButton = nullptr;
  Label* PicTapInfo = nullptr;
  Button* PicTapInfoButton = nullptr;
  Label* TitleAllowance = nullptr;
  AmountField* AllowanceInfo = nullptr;
  Label* TitleTotal = nullptr;
  AmountField* TotalInfo = nullptr;
  QQuickItem* PasscodePanel = nullptr;
  Toggle* PasscodeEnabler = nullptr;
  Button* PasscodeButton = nullptr;
  QQuickItem* BiometricEnabledPanel = nullptr;
  Label* BiometricEnabledText = nullptr;
  Button* BiometricDisableButton = nullptr;
  Button* RecoverPasscodes = nullptr;
  Button* SaveButton = nullptr;

 protected:
  void Init() override;
  void SetLocalization() override;
  void SubscribeEvents() override;
  void UnsubscribeEvents() override;
  bool ViewHasData() const override;
  void ClearViewData() override;
  void SetViewData() override;
  void CreateView() override;

 private:
  void ClearScreen();
  void TryLoadAllowance();
  void ShowAmount(AmountField* field, const Decimal& amount);
  Decimal PeriodAmount(const Allowance& child) const;
  void EndEditing();
  void Create(Callback<> onSaved);
  void SendParameters(Callback<> onSaved);
  void RemoveAllowance();
  void AllowanceCreated(int allowancePk);
  void OnFieldEdited();
  static void ShowFailure(const QString& titleKey, const ErrorResponsePtr& error);

  // The child as the form showed it when it was filled: a copy of the selected child, or a blank one for a new child.
  AllowancePtr _allowance;
  // The record of a save under way, or of the last one; it keeps the key of a new child once that has been made.
  AllowancePtr _newAllowance;
  QImage _photo;
  // The avatar that the form shows now; a photo has none.
  int m_avatar = 0;
  bool m_pictureChosen = false;
  QString _pin;
  bool m_filling = false;
  QString _nameAlertTitle;
  QString _nameAlertText;
  QString _deleteAlertTitle;
  QString _deleteAlertText;
  QString _deleteAlertInfo;
  std::vector<QMetaObject::Connection> m_subscriptions;
};

}  // namespace kelvo
