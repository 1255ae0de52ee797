#pragma once

#include <vector>

#include "controls/button.h"
#include "controls/fields/amount_field.h"
#include "controls/label.h"
#include "controls/toggles/image_swap_toggle.h"
#include "model/allowance.h"
#include "screens/children/child_money_screen.h"
#include "screens/ledger/extra_account_drop_down.h"

namespace kelvo {

// Takes money from the selected child, either by withholding its allowance for a number of coming pay days or by
// deducting an amount from one of its accounts. Apply sends one request and closes the screen. A deduction may take
// an account below zero.
class PunishScreen : public ChildMoneyScreen {
  Q_OBJECT
  QML_NAMED_ELEMENT(PunishScreenBase)
  Q_PROPERTY(kelvo::Label* name MEMBER Name REQUIRED)
  // Lists the deduct toggle first, so that the screen opens on it.
  Q_PROPERTY(kelvo::ImageSwapToggleGroup* optionToggle MEMBER OptionToggle REQUIRED)
  Q_PROPERTY(kelvo::ImageSwapToggle* withholdButton MEMBER WithholdButton REQUIRED)
  Q_PROPERTY(kelvo::ImageSwapToggle* deductButton MEMBER DeductButton REQUIRED)
  Q_PROPERTY(QQuickItem* withholdPanel MEMBER WithholdPanel REQUIRED)
  Q_PROPERTY(kelvo::Label* withholdText MEMBER WithholdText REQUIRED)
  Q_PROPERTY(kelvo::Button* withholdUp MEMBER WithholdUp REQUIRED)
  Q_PROPERTY(kelvo::Button* withholdDown MEMBER WithholdDown REQUIRED)
  Q_PROPERTY(kelvo::Label* withholdValue MEMBER WithholdValue REQUIRED)
  Q_PROPERTY(QQuickItem* deductPanel MEMBER DeductPanel REQUIRED)
  Q_PROPERTY(kelvo::Label* accountSelectTitle MEMBER AccountSelectTitle REQUIRED)
  Q_PROPERTY(kelvo::ExtraAccountDropDown* accountSelect MEMBER AccountSelect REQUIRED)
  Q_PROPERTY(kelvo::Label* deductTitle MEMBER DeductTitle REQUIRED)
  Q_PROPERTY(kelvo::AmountField* deductValue MEMBER DeductValue REQUIRED)
  Q_PROPERTY(kelvo::TQ_RichInputField* description MEMBER Description REQUIRED)
  Q_PROPERTY(kelvo::Label* whereToFindEvent MEMBER WhereToFindEvent REQUIRED)
  Q_PROPERTY(kelvo::Button* applyButton MEMBER ApplyButton REQUIRED)

 public:
  enum class PunishType { Withhold = 0, Deduct = 1 };

  explicit PunishScreen(QQuickItem* parent = nullptr);
  ~PunishScreen() override;

  PanelScreens ScreenType() const override { return PanelScreens::Punish; }
  bool IsEditScreen() const override { return true; }
  std::optional<RequiredAccess> GetScreenRequiredAccess() const override { return RequiredAccess{true, false}; }
  std::vector<HelpInfo> GetHelpInfos() override;

  PunishType Type() const { return _punishType; }

  void OnOptionChanged();
  void OnUpClick();
  void OnDownClick();
  void OnApplyClick();
  bool NoValueEntered() const;
  // The count of periods to withhold, as the screen shows it.
  int WithholdCount() const;

  Label* Name = nullptr;
  ImageSwapToggleGroup* OptionToggle = nullptr;
  ImageSwapToggle* WithholdButton = nullptr;
  ImageSwapToggle* DeductButton = nullptr;
  QQuickItem* WithholdPanel = nullptr;
  Label* WithholdText = nullptr;
  Button* WithholdUp = nullptr;
  Button* WithholdDown = nullptr;
  Label* WithholdValue = nullptr;
  QQuickItem* DeductPanel = nullptr;
  Label* AccountSelectTitle = nullptr;
  ExtraAccountDropDown* AccountSelect = nullptr;
  Label* DeductTitle = nullptr;
  AmountField* DeductValue = nullptr;
  TQ_RichInputField* Description = nullptr;
  Label* WhereToFindEvent = nullptr;
  Button* ApplyButton = nullptr;

 protected:
  void Init() override;
  void SubscribeEvents() override;
  void UnsubscribeEvents() override;
  void SetLocalization() override;
  void CreateView() override;
  std::vector<ExtraAccountDropDown*> AccountPickers() const override { return {AccountSelect}; }

 private:
  void ShowTypeView();
  void UpdateWithholdText();

  PunishType _punishType = PunishType::Deduct;
  QString _withholddays;
  QString _withholdweeks;
  QString _withholdperiods;
  std::vector<QMetaObject::Connection> m_subscriptions;
};

}  // namespace kelvo
