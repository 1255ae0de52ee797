#pragma once

#include <QPointer>
#include <QQmlComponent>
#include <functional>
#include <vector>

#include "controls/button.h"
#include "controls/expander_dots.h"
#include "controls/label.h"
#include "controls/lists/base_scroll_item.h"
#include "controls/lists/scroll_list_advanced_vertical.h"
#include "controls/toggles/toggle.h"
#include "controls/tq_2d_scroll_rect.h"
#include "model/allowance.h"
#include "robot/pictures/remote_picture.h"
#include "screens/chore_editor/multi_chore_assign_info.h"
#include "screens/chores/chore_kind_mark.h"
#include "screens/chores/chore_summary_view.h"

namespace kelvo {

// One tick box of a grid row: whether the child of its column does the chore, with a mark while that differs from
// what the service holds. Filling it never reports back.
class MultiChoreColumnCheckBox : public ComponentExt {
  Q_OBJECT
  QML_NAMED_ELEMENT(MultiChoreColumnCheckBoxBase)
  Q_PROPERTY(QQuickItem* changeMark MEMBER ChangeMark REQUIRED)
  Q_PROPERTY(kelvo::Toggle* checkBox MEMBER CheckBox REQUIRED)

 public:
  using ComponentExt::ComponentExt;

  void setParams(int index, bool ticked, bool changed);
  int Index() const { return m_index; }

  QQuickItem* ChangeMark = nullptr;
  Toggle* CheckBox = nullptr;
  // (column index, ticked), after a tap.
  std::function<void(int, bool)> ToggleAction;

 protected:
  void componentComplete() override;

 private:
  void OnToggle(bool ticked);

  bool m_allowToggleAction = true;
  int m_index = 0;
};

// A child's name at the head of a grid column, turned on its side; a tap opens the child's chore order.
class MultiChoreChildNameColumnHeader : public ComponentExt {
  Q_OBJECT
  QML_NAMED_ELEMENT(MultiChoreChildNameColumnHeaderBase)
  Q_PROPERTY(kelvo::Label* nameText MEMBER nameText REQUIRED)
  Q_PROPERTY(kelvo::Button* button MEMBER button REQUIRED)
  Q_PROPERTY(double padding MEMBER padding NOTIFY paddingChanged)

 public:
  using ComponentExt::ComponentExt;

  void setAllowance(const Allowance& child, std::function<void(int)> onClick);
  int AllowancePk() const { return m_allowancePk; }
  // How tall the header must be for the whole name.
  double getPreferredHeightFromText() const;

  Label* nameText = nullptr;
  Button* button = nullptr;
  double padding = 24;

 signals:
  void paddingChanged();

 protected:
  void componentComplete() override;
  void OnRectDimensionsChange() override;

 private:
  void FitName();

  int m_allowancePk = -1;
  std::function<void(int)> m_OnClickBlock;
};

// The strip of the children's names over the grid's columns; it scrolls sideways, and the rows follow it.
class MultiChoreHeaderNameScrollList : public TQ2DScrollRect {
  Q_OBJECT
  QML_NAMED_ELEMENT(MultiChoreHeaderNameScrollListBase)

 public:
  using TQ2DScrollRect::TQ2DScrollRect;
};

// The row of one chore group in the grid: its theme, name, status and schedule, details that open below, the edit
// button that unfolds the row's menu, and a strip of tick boxes, one per child, that moves sideways with the header.
class MultiChoreAssignItem : public BaseScrollItem {
  Q_OBJECT
  QML_NAMED_ELEMENT(MultiChoreAssignItemBase)
  Q_PROPERTY(QQuickItem* mainFader MEMBER MainFader REQUIRED)
  Q_PROPERTY(QQuickItem* editFader MEMBER EditFader REQUIRED)
  Q_PROPERTY(kelvo::ExpanderDots* expander MEMBER Expander REQUIRED)
  Q_PROPERTY(kelvo::RemotePicture* picture MEMBER Picture REQUIRED)
  // The mark after a paused chore's name, made the first time the view shows one.
  Q_PROPERTY(QQmlComponent* pausedTemplate MEMBER PausedTemplate REQUIRED)
  Q_PROPERTY(bool pausedShown READ PausedShown NOTIFY pausedShownChanged)
  Q_PROPERTY(kelvo::Picture* thumb MEMBER Thumb REQUIRED)
  Q_PROPERTY(kelvo::Label* name MEMBER Name REQUIRED)
  // The description shows only in an open row, so it is made when the view first opens one.
  Q_PROPERTY(QQmlComponent* descriptionTemplate MEMBER DescriptionTemplate REQUIRED)
  Q_PROPERTY(kelvo::Label* description READ DescriptionLabel NOTIFY descriptionChanged)
  Q_PROPERTY(kelvo::Label* status MEMBER Status REQUIRED)
  Q_PROPERTY(kelvo::Label* schedule MEMBER Schedule REQUIRED)
  Q_PROPERTY(QQuickItem* detailsPanel MEMBER DetailsPanel REQUIRED)
  // The icon before the status that marks the chore's kind.
  Q_PROPERTY(kelvo::ChoreKindMark* kindMark MEMBER KindMark REQUIRED)
  Q_PROPERTY(kelvo::Button* editButton MEMBER EditButton REQUIRED)
  Q_PROPERTY(QQuickItem* checkBoxesParent MEMBER CheckBoxesParent REQUIRED)
  Q_PROPERTY(QQmlComponent* checkBoxTemplate MEMBER checkBoxTemplate REQUIRED)
  // How far the details are open, in units: the template gives them this height.
  Q_PROPERTY(double detailsHeight READ DetailsHeight NOTIFY detailsHeightChanged)
  // The width of the strip of tick boxes, which the grid sets so that the columns stand under the header.
  Q_PROPERTY(double stripWidth READ StripWidth NOTIFY stripWidthChanged)

 public:
  using Kind = ChoreKindMark::Kind;

  explicit MultiChoreAssignItem(QQuickItem* parent = nullptr);

  QString ItemType() const override { return QStringLiteral("MultiChoreAssignItem"); }
  double CollapsedHeight() const { return height() - m_detailsHeight; }

  void UpdateItemState();
  Q_INVOKABLE void OnExpandClicked();
  Q_INVOKABLE void OnPictureClick();
  void OnEditClick();
  void SetHorizPos(double x);
  double HorizPos() const { return m_horizOffset; }
  // The first box of the strip not scrolled off to the left; null when none is left.
  MultiChoreColumnCheckBox* GetFirstVisibleCheckbox() const;
  const std::vector<QPointer<MultiChoreColumnCheckBox>>& CheckBoxes() const { return m_listCheckBoxes; }
  bool GotPicture() const { return Summary().GotPicture(); }
  ChoreSummaryView Summary() const {
    return {Expander, Thumb, Picture, Name, Description, Status, Schedule, nullptr, nullptr, nullptr};
  }

  Label* DescriptionLabel() const { return Description; }
  bool PausedShown() const { return m_pausedShown; }
  Kind CurrentKind() const { return KindMark->CurrentKind(); }
  double DetailsHeight() const { return m_detailsHeight; }
  double StripWidth() const { return m_stripWidth; }
  void SetStripWidth(double width);

  QQuickItem* MainFader = nullptr;
  QQuickItem* EditFader = nullptr;
  ExpanderDots* Expander = nullptr;
  ChoreKindMark* KindMark = nullptr;
  RemotePicture* Picture = nullptr;
  QQmlComponent* PausedTemplate = nullptr;
  // Null until the view first shows a paused chore.
  QQuickItem* Paused = nullptr;
  kelvo::Picture* Thumb = nullptr;
  Label* Name = nullptr;
  QQmlComponent* DescriptionTemplate = nullptr;
  // Null until the view first opens a row.
  Label* Description = nullptr;
  Label* Status = nullptr;
  Label* Schedule = nullptr;
  QQuickItem* DetailsPanel = nullptr;
  Button* EditButton = nullptr;
  QQuickItem* CheckBoxesParent = nullptr;
  QQmlComponent* checkBoxTemplate = nullptr;

 signals:
  void detailsHeightChanged();
  void stripWidthChanged();
  void descriptionChanged();
  void pausedShownChanged();

 protected:
  void componentComplete() override;
  void DoClear() override;
  void DoSetupContent() override;

 private:
  // The list hands records out as constant; the ticks belong to the grid's current build.
  MultiChoreAssignInfo* Info() const;
  void OnToggleAction(int index, bool ticked);
  void SetDetailsHeight(double height);
  // Makes the description the first time the row is open, and gives it the chore's.
  void ShowDescription();
  void SetPausedShown(bool shown);

  double m_horizOffset = 0;
  double m_detailsHeight = 0;
  double m_stripWidth = 0;
  bool m_pausedShown = false;
  std::vector<QPointer<MultiChoreColumnCheckBox>> m_listCheckBoxes;
  QMetaObject::Connection m_editListener;
};

// The grid's list of chore groups.
class MultiChoreAssignScrollList : public ScrollListAdvancedVertical {
  Q_OBJECT
  QML_NAMED_ELEMENT(MultiChoreAssignScrollListBase)

 public:
  using ScrollListAdvancedVertical::ScrollListAdvancedVertical;

  // Redraws the state of that row's view, when it has one.
  void UpdateItemState(int index);
};

}  // namespace kelvo
