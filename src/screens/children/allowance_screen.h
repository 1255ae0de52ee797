#pragma once

#include <QPointer>
#include <QQmlComponent>
#include <optional>

#include "controls/button.h"
#include "controls/label.h"
#include "controls/speaker_button.h"
#include "robot/chore_themes.h"
#include "robot/pictures/remote_picture.h"
#include "robot/robot_group.h"
#include "screens/children/allowance_chore_panel.h"
#include "screens/framework/base_screen.h"

namespace kelvo {

class AllowanceScreenExtraAccountPanel;

// One child's own screen: picture, name and allowance, the money in each account, the next chore to tick off, the
// robot in a room that shows what is left to do, and the buttons for everything else about the child. It shows a copy
// of the selected child and builds itself again whenever the manager changes that child or the profile.
class AllowanceScreen : public BaseScreen {
  Q_OBJECT
  QML_NAMED_ELEMENT(AllowanceScreenBase)
  Q_PROPERTY(kelvo::ChildPicture* picture MEMBER Picture REQUIRED)
  Q_PROPERTY(kelvo::Button* pictureButton MEMBER PictureButton REQUIRED)
  Q_PROPERTY(kelvo::Button* edit MEMBER Edit REQUIRED)
  Q_PROPERTY(kelvo::SpeakerButton* speak MEMBER Speak REQUIRED)
  Q_PROPERTY(kelvo::Button* accountGoalsButton MEMBER AccountGoalsButton REQUIRED)
  Q_PROPERTY(kelvo::Label* name MEMBER Name REQUIRED)
  Q_PROPERTY(kelvo::Label* payment MEMBER Payment REQUIRED)
  Q_PROPERTY(QQuickItem* extraAccountsScrollElement MEMBER ExtraAccountsScrollElement REQUIRED)
  Q_PROPERTY(QQuickItem* extraAccountsParent MEMBER ExtraAccountsParent REQUIRED)
  Q_PROPERTY(kelvo::Label* totalText MEMBER TotalText REQUIRED)
  Q_PROPERTY(kelvo::Label* totalBalance MEMBER TotalBalance REQUIRED)
  Q_PROPERTY(kelvo::Button* graph MEMBER Graph REQUIRED)
  Q_PROPERTY(kelvo::Button* chores MEMBER Chores REQUIRED)
  Q_PROPERTY(kelvo::Button* approve MEMBER Approve REQUIRED)
  Q_PROPERTY(kelvo::Button* ledger MEMBER Ledger REQUIRED)
  Q_PROPERTY(kelvo::Button* spend MEMBER Spend REQUIRED)
  Q_PROPERTY(kelvo::Button* reward MEMBER Reward REQUIRED)
  Q_PROPERTY(kelvo::Button* punish MEMBER Punish REQUIRED)
  Q_PROPERTY(kelvo::AllowanceChorePanel* chorePanel MEMBER ChorePanel REQUIRED)
  // The two flashing icons are the glyphs of the Chores and Approve buttons.
  Q_PROPERTY(kelvo::Button* choresIcon MEMBER ChoresIcon REQUIRED)
  Q_PROPERTY(kelvo::Button* approveIcon MEMBER ApproveIcon REQUIRED)
  Q_PROPERTY(QString choresIconOn MEMBER ChoresIconOn REQUIRED)
  Q_PROPERTY(QString choresIconOff MEMBER ChoresIconOff REQUIRED)
  Q_PROPERTY(QString approveIconOn MEMBER ApproveIconOn REQUIRED)
  Q_PROPERTY(QString approveIconOff MEMBER ApproveIconOff REQUIRED)
  Q_PROPERTY(QQmlComponent* extraAccountTemplate MEMBER ExtraAccountTemplate REQUIRED)
  Q_PROPERTY(kelvo::Picture* themeBack MEMBER ThemeBack REQUIRED)
  Q_PROPERTY(kelvo::Picture* themeFront MEMBER ThemeFront REQUIRED)
  Q_PROPERTY(QQuickItem* themeBackFader MEMBER ThemeBackFader REQUIRED)
  Q_PROPERTY(QQuickItem* themeFrontFader MEMBER ThemeFrontFader REQUIRED)
  Q_PROPERTY(QQmlComponent* robotTemplate MEMBER RobotTemplate REQUIRED)
  // Where the robot stands: the middle of the bottom edge of this item, which is as high as the robot.
  Q_PROPERTY(QQuickItem* robotParent MEMBER RobotParent REQUIRED)

 public:
  explicit AllowanceScreen(QQuickItem* parent = nullptr);
  ~AllowanceScreen() override;

  PanelScreens ScreenType() const override { return PanelScreens::Allowance; }
  std::optional<RequiredAccess> GetScreenRequiredAccess() const override;
  bool AllowBackToNothing() const override { return true; }
  void BackAction(Callback<> onDone = {}) override;
  std::vector<HelpInfo> GetHelpInfos() override;

  void UpdateControls();
  void UpdateAllowanceAccountsAndGoals();
  void CheckComplete(ChoreEventInfo& info);
  void OnBlink(int count);
  QString GetAllowanceTextToSpeak() const;
  void SetAllowanceImage(const QImage& picture);

  void OnPictureClick();
  void OnEditClick();
  void OnAccountsGoalsClick();
  void OnGraphClick();
  void OnChoresClick();
  void OnApproveClick();
  void OnLedgerClick();
  void OnSpendClick();
  void OnRewardClick();
  void OnPunishClick();

  // The robot and the room behind it.
  void InstantiateRobot();
  void RemoveRobot();
  void ResetRobotWithDelay();
  void OnLocalSettingChanged(const QString& key);
  void UpdateRobot();
  void OnAnimationStarted(RobotGroup::BotAnimation animation);
  Q_INVOKABLE void OnRobotTapped();
  void UpdateSpeachBubble();
  void ShowChorePanel();
  void StartThemeTransition();

  // The robot's words for this child, as a text key and its one value; no key to hide the bubble.
  static std::pair<QString, QString> SpeachFor(const Allowance& child, int period, bool anyChildHasChores);
  // The animation whose start refreshes the bubble after `UpdateRobot` chose what the robot does.
  RobotGroup::BotAnimation SpeachUpdateAnimation() const { return m_speachUpdateAnimation; }
  RobotGroup* Robot() const { return m_robot; }
  const std::shared_ptr<Allowance>& ShownAllowance() const { return _allowance; }
  std::vector<AllowanceScreenExtraAccountPanel*> Tiles() const;

  ChildPicture* Picture = nullptr;
  Button* PictureButton = nullptr;
  Button* Edit = nullptr;
  SpeakerButton* Speak = nullptr;
  Button* AccountGoalsButton = nullptr;
  Label* Name = nullptr;
  Label* Payment = nullptr;
  QQuickItem* ExtraAccountsScrollElement = nullptr;
  QQuickItem* ExtraAccountsParent = nullptr;
  Label* TotalText = nullptr;
  Label* TotalBalance = nullptr;
  Button* Graph = nullptr;
  Button* Chores = nullptr;
  Button* Approve = nullptr;
  Button* Ledger = nullptr;
  Button* Spend = nullptr;
  Button* Reward = nullptr;
  Button* Punish = nullptr;
  AllowanceChorePanel* ChorePanel = nullptr;
  Button* ChoresIcon = nullptr;
  Button* ApproveIcon = nullptr;
  QString ChoresIconOn;
  QString ChoresIconOff;
  QString ApproveIconOn;
  QString ApproveIconOff;
  QQmlComponent* ExtraAccountTemplate = nullptr;
  kelvo::Picture* ThemeBack = nullptr;
  kelvo::Picture* ThemeFront = nullptr;
  QQuickItem* ThemeBackFader = nullptr;
  QQuickItem* ThemeFrontFader = nullptr;
  QQmlComponent* RobotTemplate = nullptr;
  QQuickItem* RobotParent = nullptr;

 protected:
  void Init() override;
  void OnStart() override;
  void SetLocalization() override;
  void SubscribeEvents() override;
  void UnsubscribeEvents() override;
  bool ViewHasData() const override { return _allowance && _period != -1; }
  void ClearViewData() override;
  void SetViewData() override;
  void CreateView() override;
  void DoPanelShowing() override;
  void DoPanelShown() override;
  void DoPanelHiding() override;

 private:
  void AllowanceChanged(int allowancePk);
  void ProfileUpdated();
  void SaveAvatar(const QImage& picture, int avatar);
  static bool LockClosed();
  void ScheduleUpdateRobot();
  void DoDoneThemeFadeIn();
  void DoDoneThemeFadeOut();
  void DoTodoThemeFadeIn();
  void ShowBackgrounds();

  std::shared_ptr<Allowance> _allowance;
  int _period = -1;
  QPointer<RobotGroup> m_robot;
  std::optional<ChoreThemes::State> m_themeStateCurrent;
  std::optional<ChoreThemes::State> m_themeStateNext;
  RobotGroup::BotAnimation m_speachUpdateAnimation = RobotGroup::BotAnimation::NONE;
  int m_nSizeOrientationEvent = 0;
  std::vector<QMetaObject::Connection> m_subscriptions;
};

}  // namespace kelvo
