/*
 * Ties a chore row's QML parts to two helpers that do most of its work. QML must set every part,
 * and the pointers are null until it has. The check-off helper gets the row as its ChoreCheckView,
 * while the text layout helper holds the values behind expansion, titleWraps and canExpand, which
 * share one change signal. The day's list at the end adds only a QML name to its base.
 */
#pragma once

#include "controls/expander_dots.h"
#include "controls/label.h"
#include "controls/lists/base_scroll_item.h"
#include "controls/lists/scroll_list_advanced_vertical.h"
#include "controls/speaker_button.h"
#include "controls/toggles/toggle.h"
#include "robot/pictures/remote_picture.h"
#include "screens/chores/chore_check_off.h"
#include "screens/chores/chore_event_look.h"

namespace kelvo {

// One chore of a child's day: the box to tick it off, its name, theme and picture, what kind it is and what it pays,
// when it is due, and a description that opens below it.
class ChoreEventItem : public BaseScrollItem, public ChoreCheckView {
  Q_OBJECT
  QML_NAMED_ELEMENT(ChoreEventItemBase)
  Q_PROPERTY(QQuickItem* mainFader MEMBER MainFader REQUIRED)
  Q_PROPERTY(kelvo::ExpanderDots* expander MEMBER Expander REQUIRED)
  Q_PROPERTY(kelvo::Picture* thumb MEMBER Thumb REQUIRED)
  Q_PROPERTY(kelvo::Toggle* done MEMBER Done REQUIRED)
  Q_PROPERTY(QQuickItem* camera MEMBER Camera REQUIRED)
  Q_PROPERTY(kelvo::RemotePicture* picture MEMBER Picture REQUIRED)
  Q_PROPERTY(kelvo::Label* title MEMBER Title REQUIRED)
  Q_PROPERTY(kelvo::Label* details MEMBER Details REQUIRED)
  Q_PROPERTY(kelvo::Label* reward MEMBER Reward REQUIRED)
  Q_PROPERTY(kelvo::Label* dueDate MEMBER DueDate REQUIRED)
  Q_PROPERTY(kelvo::SpeakerButton* speak MEMBER Speak REQUIRED)
  Q_PROPERTY(QQuickItem* iconRequired MEMBER IconRequired REQUIRED)
  Q_PROPERTY(QQuickItem* iconReward MEMBER IconReward REQUIRED)
  Q_PROPERTY(QQuickItem* iconUpForGrabs MEMBER IconUpForGrabs REQUIRED)
  Q_PROPERTY(double expansion READ Expansion NOTIFY layoutChanged)
  Q_PROPERTY(bool titleWraps READ TitleWraps NOTIFY layoutChanged)
  Q_PROPERTY(bool canExpand READ CanExpand NOTIFY layoutChanged)

 public:
  explicit ChoreEventItem(QQuickItem* parent = nullptr);

  QString ItemType() const override { return QStringLiteral("ChoreEventItem"); }
  Q_INVOKABLE void OnExpandClicked();
  Q_INVOKABLE void OnPictureClick();
  QString GetChoreTextToSpeak() const;
  bool IsTitleTextNoWrapTruncated() const;
  // The null test covers a call before QML has assigned the picture.
  bool GotPicture() const { return Picture && Picture->HasPhoto(); }

  double Expansion() const { return m_layout.Expansion(); }
  bool TitleWraps() const { return m_layout.TitleWraps(); }
  bool CanExpand() const { return m_layout.CanExpand(); }

  // Null when the row has no record or one of another type, so callers test it first.
  std::shared_ptr<ChoreEventInfo> CheckInfo() const override;
  void SetChecked(bool done) override;
  bool IsChecked() const override { return Done && Done->IsOn(); }
  void SetCameraShown(bool shown) override;
  QObject* CheckReceiver() override { return this; }

  QQuickItem* MainFader = nullptr;
  ExpanderDots* Expander = nullptr;
  // Written with its namespace because the member Picture below takes over that name within the
  // class.
  kelvo::Picture* Thumb = nullptr;
  Toggle* Done = nullptr;
  QQuickItem* Camera = nullptr;
  RemotePicture* Picture = nullptr;
  Label* Title = nullptr;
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
  void DoSetupContent() override;
  void DoClear() override;

 private:
  void DoTitleAndDetailsLayout(bool animate);

  // Gets the row itself as its view, since the calls to OnDone and ApplyCamera name no row.
  ChoreCheckOff m_checkOff{*this, ChoreCheckOff::Kind::DayRow};
  // Starts without a target, as MainFader is still null at this point; componentComplete sets it.
  ChoreTextLayout m_layout{nullptr, [this] { emit layoutChanged(); }};
  // Kept so that DoSetupContent and DoClear can drop the old listener before the row changes.
  QMetaObject::Connection m_doneListener;
  // The reward as spoken, which can differ from the text shown in Reward, so it can't be read back
  // from the label.
  QString m_reward_speak;
};

// The chores of one day, in the virtualized list.
class ChoresForDayScrollList : public ScrollListAdvancedVertical {
  Q_OBJECT
  QML_NAMED_ELEMENT(ChoresForDayScrollListBase)

 public:
  using ScrollListAdvancedVertical::ScrollListAdvancedVertical;
};

}  // namespace kelvo
