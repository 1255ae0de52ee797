#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <functional>
#include <optional>

#include "controls/label.h"
#include "controls/toggles/toggle.h"
#include "model/tq_date.h"
#include "robot/pictures/remote_picture.h"
#include "screens/chores/chore_event_info.h"

namespace kelvo {

// What a view of one chore occurrence shows besides its name and picture: its kind, the reward line and how that is
// read aloud, and whether another child has already done it. The rows of a day, the chart and the next-chore card
// all show a chore this way.
struct ChoreEventLook {
  // The kind whose icon shows; none for a kind the app doesn't know, which also leaves the reward line as it was.
  std::optional<ChoreTypes> kind;
  QString reward;
  QString rewardSpeak;
  // An up-for-grabs chore that another child did: it shows ticked and dimmed, and can't be changed.
  bool takenByOther = false;

  static ChoreEventLook Of(const ChoreEventInfo& info);
  // The whole text of the speak button.
  static QString Spoken(const QString& title, const QString& details, const QString& rewardSpeak);
  // The due line of a row: nothing for a day gone, "today", or the month and the day.
  static QString DueBy(const TQDate& end, const TQDate& today);
};

// The parts that every view of a chore fills the same way.
struct ChoreViewParts {
  QQuickItem* mainFader = nullptr;
  Label* title = nullptr;
  Label* details = nullptr;
  Label* reward = nullptr;
  Toggle* done = nullptr;
  Picture* thumb = nullptr;
  RemotePicture* picture = nullptr;
  QQuickItem* iconRequired = nullptr;
  QQuickItem* iconReward = nullptr;
  QQuickItem* iconUpForGrabs = nullptr;
};

// Fills a chore's view from `info`: name, description, box (set without anybody hearing it), theme, kind, reward and
// picture; a chore that another child took is dimmed, ticked and takes no taps. Gives the look, for what the view
// reads aloud and does with its photo mark.
ChoreEventLook ShowChoreEvent(const ChoreEventInfo& info, const ChoreViewParts& parts);

// How far a chore's view is opened: the title wraps once it is open and too long for one line, and the description
// fades in below it. The view reads Expansion (0 closed, 1 open), TitleWraps and CanExpand.
class ChoreTextLayout {
 public:
  // `changed` runs whenever one of the three values changes; tweens run on `target`.
  ChoreTextLayout(QQuickItem* target, std::function<void()> changed);

  // Where the tweens run, when it isn't known at construction.
  void SetTarget(QQuickItem* target) { m_target = target; }
  void Run(bool expanded, bool titleTruncated, bool hasDetails, bool animate);

  double Expansion() const { return m_expansion; }
  bool TitleWraps() const { return m_titleWraps; }
  bool CanExpand() const { return m_canExpand; }

 private:
  void SetExpansion(double expansion);

  QPointer<QQuickItem> m_target;
  std::function<void()> m_changed;
  double m_expansion = 0;
  bool m_titleWraps = false;
  bool m_canExpand = false;
};

}  // namespace kelvo
