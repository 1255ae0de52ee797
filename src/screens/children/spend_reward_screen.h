/*
 * Declares the form that serves both spending and rewarding, told apart by one stored type. QML
 * supplies the controls through the required properties, and the class fills and reads them
 * through the matching pointers. The base class drives the protected overrides, while a click on
 * Apply leads to OnApplyClick.
 */
#pragma once

#include <vector>

#include "controls/button.h"
#include "controls/fields/amount_field.h"
#include "controls/label.h"
#include "model/allowance.h"
#include "screens/children/child_money_screen.h"
#include "screens/ledger/extra_account_drop_down.h"

namespace kelvo {

// Records what the selected child spent from one of its accounts, or gives it a reward into one. The settings record
// says which of the two. Apply sends the amount at once and closes the screen; the main account may be spent below
// zero, an extra account not.
class SpendRewardScreen : public ChildMoneyScreen {
  Q_OBJECT
  QML_NAMED_ELEMENT(SpendRewardScreenBase)
  Q_PROPERTY(kelvo::Label* name MEMBER Name REQUIRED)
  Q_PROPERTY(kelvo::Label* accountSelectTitle MEMBER AccountSelectTitle REQUIRED)
  Q_PROPERTY(kelvo::ExtraAccountDropDown* accountSelect MEMBER AccountSelect REQUIRED)
  Q_PROPERTY(kelvo::Label* titleSpendReward MEMBER TitleSpendReward REQUIRED)
  Q_PROPERTY(kelvo::Label* whereToFindEvent MEMBER WhereToFindEvent REQUIRED)
  Q_PROPERTY(kelvo::AmountField* valueSpendReward MEMBER ValueSpendReward REQUIRED)
  Q_PROPERTY(kelvo::TQ_RichInputField* description MEMBER Description REQUIRED)
  Q_PROPERTY(kelvo::Button* apply MEMBER Apply REQUIRED)
  Q_PROPERTY(bool reward READ IsReward NOTIFY typeChanged)

 public:
  using ImpactScreenType = SpendRewardScreenSettings::ImpactScreenType;

  explicit SpendRewardScreen(QQuickItem* parent = nullptr);
  ~SpendRewardScreen() override;

  PanelScreens ScreenType() const override { return PanelScreens::SpendReward; }
  bool IsEditScreen() const override { return true; }
  std::optional<RequiredAccess> GetScreenRequiredAccess() const override { return RequiredAccess{true, false}; }
  std::vector<HelpInfo> GetHelpInfos() override;

  ImpactScreenType Type() const { return _screenType; }
  // QML sees this as the reward property, and the .cpp file asks it wherever the two uses differ.
  bool IsReward() const { return _screenType == ImpactScreenType::Reward; }

  void OnApplyClick();
  bool NoValueEntered() const;

 signals:
  // Has to be emitted whenever _screenType changes, or bindings on the reward property keep the
  // old value.
  void typeChanged();

 public:
  // Null until QML has set the required properties, so the constructor must not touch these
  // controls.
  Label* Name = nullptr;
  Label* AccountSelectTitle = nullptr;
  ExtraAccountDropDown* AccountSelect = nullptr;
  Label* TitleSpendReward = nullptr;
  Label* WhereToFindEvent = nullptr;
  AmountField* ValueSpendReward = nullptr;
  TQ_RichInputField* Description = nullptr;
  Button* Apply = nullptr;

 protected:
  void Init() override;
  void Setup(const ScreenSettingsPtr& settings) override;
  void SubscribeEvents() override;
  void UnsubscribeEvents() override;
  void SetLocalization() override;
  void CreateView() override;
  // Built on each call, so it holds the drop-down that QML has set by then.
  std::vector<ExtraAccountDropDown*> AccountPickers() const override { return {AccountSelect}; }

 private:
  // Alert title and texts for an empty and a too large amount, worded for the current type by
  // SetLocalization.
  QString _alertTitle;
  QString _alertText;
  QString _bogusText;
  // Spend holds until Setup gets a matching settings record.
  ImpactScreenType _screenType = ImpactScreenType::Spend;
  // Kept so that UnsubscribeEvents can cut exactly the connections that SubscribeEvents made.
  std::vector<QMetaObject::Connection> m_subscriptions;
};

}  // namespace kelvo
