#pragma once

#include "controls/button.h"
#include "controls/label.h"
#include "controls/toggles/toggle.h"
#include "model/forms.h"
#include "screens/framework/base_screen.h"

namespace kelvo {

// What the two approval questions share: Save sends the one answer and hands back to the start-up flow; a failed
// save is told and the choice stays for another try.
class ApprovalQuestionScreen : public BaseScreen {
  Q_OBJECT
  QML_NAMED_ELEMENT(ApprovalQuestionScreenBase)
  QML_UNCREATABLE("An approval question is a subclass.")
  Q_PROPERTY(kelvo::Label* caption MEMBER Caption REQUIRED)
  Q_PROPERTY(kelvo::Label* infoFirst MEMBER InfoFirst REQUIRED)
  Q_PROPERTY(kelvo::Label* infoSecond MEMBER InfoSecond REQUIRED)
  Q_PROPERTY(kelvo::Button* save MEMBER Save REQUIRED)

 public:
  using BaseScreen::BaseScreen;

  Label* Caption = nullptr;
  Label* InfoFirst = nullptr;
  Label* InfoSecond = nullptr;
  Button* Save = nullptr;

 protected:
  void Init() override;
  virtual UserDetails Answer() const = 0;
  virtual void UpdateControls() = 0;
  void OnSaveClick();
};

// How a new family's allowance payments are approved: by hand, always, once all required chores are done, or by the
// share of chores done.
class ApprovalSetupScreen : public ApprovalQuestionScreen {
  Q_OBJECT
  QML_NAMED_ELEMENT(ApprovalSetupScreenBase)
  Q_PROPERTY(kelvo::Toggle* manual MEMBER Manual REQUIRED)
  Q_PROPERTY(kelvo::Toggle* always MEMBER Always REQUIRED)
  Q_PROPERTY(kelvo::Toggle* onlyAllDone MEMBER OnlyAllDone REQUIRED)
  Q_PROPERTY(kelvo::Toggle* percentage MEMBER Percentage REQUIRED)

 public:
  using ApprovalQuestionScreen::ApprovalQuestionScreen;

  PanelScreens ScreenType() const override { return PanelScreens::SetupApproval; }

  Toggle* Manual = nullptr;
  Toggle* Always = nullptr;
  Toggle* OnlyAllDone = nullptr;
  Toggle* Percentage = nullptr;

 protected:
  void SetLocalization() override;
  void OnStart() override;
  UserDetails Answer() const override;
  void UpdateControls() override;
};

// Whether a new family's paid chores are approved as soon as they are ticked off, or by hand.
class ApproveChoresSetupScreen : public ApprovalQuestionScreen {
  Q_OBJECT
  QML_NAMED_ELEMENT(ApproveChoresSetupScreenBase)
  Q_PROPERTY(kelvo::Toggle* automatic MEMBER Auto REQUIRED)
  Q_PROPERTY(kelvo::Toggle* manual MEMBER Manual REQUIRED)

 public:
  using ApprovalQuestionScreen::ApprovalQuestionScreen;

  PanelScreens ScreenType() const override { return PanelScreens::SetupApproveChores; }

  Toggle* Auto = nullptr;
  Toggle* Manual = nullptr;

 protected:
  void SetLocalization() override;
  void OnStart() override;
  UserDetails Answer() const override;
  void UpdateControls() override;

 private:
  // The language the texts were last set in.
  QString m_language;
};

}  // namespace kelvo
