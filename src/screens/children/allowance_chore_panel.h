#pragma once

#include <QPointer>

#include "controls/component_ext.h"
#include "controls/expander_dots.h"
#include "controls/label.h"
#include "controls/speaker_button.h"
#include "controls/toggles/toggle.h"
#include "robot/pictures/remote_picture.h"
#include "screens/chores/chore_check_off.h"
#include "screens/chores/chore_event_look.h"

namespace kelvo {

// The card at the foot of a child's screen with the next chore of today: its theme, name, reward, due day and picture,
// and a box to tick it off. It slides up into view and down out of it, opens to show the description, and reads
// itself aloud.
class AllowanceChorePanel : public ComponentExt, public ChoreCheckView {
  Q_OBJECT
  QML_NAMED_ELEMENT(AllowanceChorePanelBase)
  Q_PROPERTY(QQuickItem* mainFader MEMBER MainFader REQUIRED)
  Q_PROPERTY(QQuickItem* choreEventPanel MEMBER ChoreEventPanel REQUIRED)
  Q_PROPERTY(kelvo::ExpanderDots* expander MEMBER Expander REQUIRED)
  Q_PROPERTY(kelvo::Picture* thumb MEMBER Thumb REQUIRED)
  Q_PROPERTY(kelvo::Label* title MEMBER Title REQUIRED)
  Q_PROPERTY(kelvo::Toggle* done MEMBER Done REQUIRED)
  Q_PROPERTY(QQuickItem* camera MEMBER Camera REQUIRED)
  Q_PROPERTY(kelvo::RemotePicture* picture MEMBER Picture REQUIRED)
  Q_PROPERTY(kelvo::Label* details MEMBER Details REQUIRED)
  Q_PROPERTY(kelvo::Label* reward MEMBER Reward REQUIRED)
  Q_PROPERTY(kelvo::Label* dueDate MEMBER DueDate REQUIRED)
  Q_PROPERTY(kelvo::SpeakerButton* speak MEMBER Speak REQUIRED)
  Q_PROPERTY(QQuickItem* iconRequired MEMBER IconRequired REQUIRED)
  Q_PROPERTY(QQuickItem* iconReward MEMBER IconReward REQUIRED)
  Q_PROPERTY(QQuickItem* iconUpForGrabs MEMBER IconUpForGrabs REQUIRED)
  // 0 out of view below its place, 1 fully in view; the template places the card and reserves its height by it.
  Q_PROPERTY(double slide READ Slide NOTIFY layoutChanged)
  // 0 closed, 1 open: how far the description shows.
  Q_PROPERTY(double expansion READ Expansion NOTIFY layoutChanged)
  // Whether the title may wrap onto more lines.
  Q_PROPERTY(bool titleWraps READ TitleWraps NOTIFY layoutChanged)
  // Whether there is anything to open: a description, or a title too long for one line.
  Q_PROPERTY(bool canExpand READ CanExpand NOTIFY layoutChanged)

 public:
  explicit AllowanceChorePanel(QQuickItem* parent = nullptr);
  ~AllowanceChorePanel() override;

  void setChoreInfo(ChoreEventInfoPtr info);
  const ChoreEventInfoPtr& ChoreInfo() const { return m_nextChoreInfo; }
  void Show();
  void Hide(bool animate);
  void UpdateShownPanel();
  Q_INVOKABLE void OnExpandClicked();
  Q_INVOKABLE void OnPictureClick();
  QString GetChoreTextToSpeak() const;
  bool IsTitleTextNoWrapTruncated() const;

  bool GotPicture() const { return Picture && Picture->HasPhoto(); }
  bool IsShowing() const { return m_bChorePanelShowing; }
  bool InhibitHide() const { return m_inhibitHide; }
  void SetInhibitHide(bool inhibit) { m_inhibitHide = inhibit; }

  double Slide() const { return m_slide; }
  double Expansion() const { return m_layout.Expansion(); }
  bool TitleWraps() const { return m_layout.TitleWraps(); }
  bool CanExpand() const { return m_layout.CanExpand(); }

  // The due line: nothing for a day gone, "today", or the weekday, month and day.
  static QString DueText(const TQDate& end, const TQDate& today);

  std::shared_ptr<ChoreEventInfo> CheckInfo() const override { return m_nextChoreInfo; }
  void SetChecked(bool done) override;
  bool IsChecked() const override { return Done && Done->IsOn(); }
  void SetCameraShown(bool shown) override;
  QObject* CheckReceiver() override { return this; }

  QQuickItem* MainFader = nullptr;
  QQuickItem* ChoreEventPanel = nullptr;
  ExpanderDots* Expander = nullptr;
  kelvo::Picture* Thumb = nullptr;
  Label* Title = nullptr;
  Toggle* Done = nullptr;
  QQuickItem* Camera = nullptr;
  RemotePicture* Picture = nullptr;
  Label* Details = nullptr;
  Label* Reward = nullptr;
  Label* DueDate = nullptr;
  SpeakerButton* Speak = nullptr;
  QQuickItem* IconRequired = nullptr;
  QQuickItem* IconReward = nullptr;
  QQuickItem* IconUpForGrabs = nullptr;

 signals:
  void layoutChanged();

 protected:
  void componentComplete() override;

 private:
  void DoSetupContent();
  void DoTitleAndDetailsLayout(bool animate);
  void OnDone(bool isDone);
  void SetSlide(double slide);

  ChoreEventInfoPtr m_nextChoreInfo;
  ChoreCheckOff m_checkOff{*this, ChoreCheckOff::Kind::NextChoreCard};
  QMetaObject::Connection m_doneListener;
  bool m_inhibitHide = false;
  bool m_bChorePanelShowing = true;
  QString m_reward_speak;
  double m_slide = 1;
  ChoreTextLayout m_layout{nullptr, [this] { emit layoutChanged(); }};
};

}  // namespace kelvo
