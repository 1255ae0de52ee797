/*
 * Pairs the data of a chore row with the control that draws it and the list that holds them. The
 * data object keeps the assignment and whether its details are open, and works out its texts on
 * request. The row keeps just its controls and the height its details have at the moment, which
 * QML follows through detailsHeight.
 */
#pragma once

#include "controls/button.h"
#include "controls/expander_dots.h"
#include "controls/label.h"
#include "controls/lists/base_scroll_item.h"
#include "controls/lists/scroll_list.h"
#include "model/chore_assignment.h"
#include "robot/pictures/remote_picture.h"
#include "screens/chores/chore_summary_view.h"

namespace kelvo {

// One chore of a child's chore order: the child's assignment and the two lines that say what it is worth and when it
// comes.
class AssignChoreInfo : public BaseScrollData<AssignChoreInfo> {
 public:
  // The assignment must not be null, as the members below use it without a check.
  explicit AssignChoreInfo(ChoreAssignmentPtr assignment) : m_assignment(std::move(assignment)) {}

  // Compares the content of the assignments, not the pointers, and leaves the open state out: two
  // infos of one chore are equal even if only one is expanded.
  bool operator==(const AssignChoreInfo& other) const { return m_assignment->Equals(other.m_assignment.get()); }

  const ChoreAssignmentPtr& ChoreAssignment() const { return m_assignment; }
  QString Name() const { return m_assignment->chorename; }
  QString Description() const { return m_assignment->choredesc; }
  QString Image() const { return m_assignment->image; }
  int Theme() const { return m_assignment->theme; }
  ChoreTypes ChoreType() const { return m_assignment->choretype; }
  QString Status() const;
  QString Schedule() const;

  bool IsExpanded() const { return m_expanded; }
  // Const because the row reaches its data through a const pointer and still has to record a tap
  // on the expander.
  void SetIsExpanded(bool expanded) const { m_expanded = expanded; }

 private:
  ChoreAssignmentPtr m_assignment;
  // Mutable for SetIsExpanded. It starts folded, so a list rebuilt with new infos shows its rows
  // closed.
  mutable bool m_expanded = false;
};

using AssignChoreInfoPtr = std::shared_ptr<AssignChoreInfo>;

// A row of a child's chore order: theme, name, what it is worth and when it comes, its description and photo below.
// A long press lifts it to move it.
class AssignChoreItem : public BaseScrollItem {
  Q_OBJECT
  QML_NAMED_ELEMENT(AssignChoreItemBase)
  Q_PROPERTY(QQuickItem* fader MEMBER Fader REQUIRED)
  Q_PROPERTY(kelvo::ExpanderDots* expander MEMBER Expander REQUIRED)
  Q_PROPERTY(kelvo::RemotePicture* picture MEMBER Picture REQUIRED)
  Q_PROPERTY(kelvo::Picture* thumb MEMBER Thumb REQUIRED)
  Q_PROPERTY(kelvo::Label* name MEMBER Name REQUIRED)
  Q_PROPERTY(kelvo::Label* description MEMBER Description REQUIRED)
  Q_PROPERTY(kelvo::Label* status MEMBER Status REQUIRED)
  Q_PROPERTY(kelvo::Label* schedule MEMBER Schedule REQUIRED)
  Q_PROPERTY(QQuickItem* detailsPanel MEMBER DetailsPanel REQUIRED)
  Q_PROPERTY(QQuickItem* iconRequired MEMBER IconRequired REQUIRED)
  Q_PROPERTY(QQuickItem* iconReward MEMBER IconReward REQUIRED)
  Q_PROPERTY(QQuickItem* iconUpForGrabs MEMBER IconUpForGrabs REQUIRED)
  Q_PROPERTY(kelvo::Button* editButton MEMBER EditButton REQUIRED)
  Q_PROPERTY(double detailsHeight READ DetailsHeight NOTIFY detailsHeightChanged)

 public:
  explicit AssignChoreItem(QQuickItem* parent = nullptr);

  QString ItemType() const override { return QStringLiteral("AssignChoreItem"); }
  // Takes for granted that the item's height includes the open details: a row 180 high with 120 of
  // details gives 60, also in the middle of an unfold.
  double CollapsedHeight() const { return height() - m_detailsHeight; }
  int AssignmentPk() const;
  bool GotPicture() const { return Summary().GotPicture(); }
  double DetailsHeight() const { return m_detailsHeight; }
  // Puts together a fresh view of the row's controls on each call. The values are matched by
  // position, so their order has to follow the members or constructor of ChoreSummaryView.
  ChoreSummaryView Summary() const {
    return {Expander, Thumb, Picture, Name, Description, Status, Schedule, IconRequired, IconReward, IconUpForGrabs};
  }

  Q_INVOKABLE void OnExpandClicked();
  Q_INVOKABLE void OnPictureClick();
  void OnEditClick();

  // QML sets these through the required properties; componentComplete is the first place here that
  // uses one.
  QQuickItem* Fader = nullptr;
  ExpanderDots* Expander = nullptr;
  RemotePicture* Picture = nullptr;
  kelvo::Picture* Thumb = nullptr;
  Label* Name = nullptr;
  Label* Description = nullptr;
  Label* Status = nullptr;
  Label* Schedule = nullptr;
  QQuickItem* DetailsPanel = nullptr;
  QQuickItem* IconRequired = nullptr;
  QQuickItem* IconReward = nullptr;
  QQuickItem* IconUpForGrabs = nullptr;
  Button* EditButton = nullptr;

 signals:
  void detailsHeightChanged();

 protected:
  void componentComplete() override;
  void DoSetupContent() override;
  void DoClear() override;

 private:
  // The one way to change m_detailsHeight, as it also emits the signal that QML bindings wait for.
  // An unchanged height emits nothing.
  void SetDetailsHeight(double height);

  double m_detailsHeight = 0;
};

// A child's chores in the order the child sees them.
class AssignChoreScrollList : public ScrollListOf<AssignChoreItem, AssignChoreInfo> {
  Q_OBJECT
  QML_NAMED_ELEMENT(AssignChoreScrollListBase)

 public:
  using ScrollListOf::ScrollListOf;
};

}  // namespace kelvo
