#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "controls/lists/base_scroll_item.h"
#include "controls/tq_2d_scroll_rect.h"
#include "controls/tq_tween.h"

class QQmlComponent;

namespace kelvo {

// The list for short and medium lists: one row view for each record, all of them real children of the content,
// stacked along the scrolling direction. It makes new views a few at a time, one batch a frame, so that a long list
// doesn't hold up the first frame; it refills the views it has when the records change, keeps an optional footer after
// the last row, and can come to rest on the row nearest the middle when a fling ends. Along a vertical list a
// normalized position runs from 0 at the bottom to 1 at the top, along a horizontal one from 0 at the left.
class ScrollList : public TQ2DScrollRect {
  Q_OBJECT
  QML_NAMED_ELEMENT(ScrollListBase)
  Q_PROPERTY(QQmlComponent* viewTemplate MEMBER ViewTemplate)
  Q_PROPERTY(QQuickItem* footerView READ FooterView WRITE SetFooterView)
  Q_PROPERTY(AutoSnapMethod autoSnapMethod MEMBER AutoSnap)
  // The inner margins of the content and the room between rows.
  Q_PROPERTY(int leftPadding READ Left WRITE SetLeft)
  Q_PROPERTY(int rightPadding READ Right WRITE SetRight)
  Q_PROPERTY(int topPadding READ Top WRITE SetTop)
  Q_PROPERTY(int bottomPadding READ Bottom WRITE SetBottom)
  Q_PROPERTY(int spacing READ Spacing WRITE SetSpacing)

 public:
  enum class AutoSnapMethod { None, CenterSnap, TopLeftSnap };
  Q_ENUM(AutoSnapMethod)

  explicit ScrollList(QQuickItem* parent = nullptr);
  ~ScrollList() override;

  // Hands the list its records; it takes them up in its next frame. With `fillCountInitial` 0 every view is made in
  // that frame, else that many, and `fillCountStep` more in each frame after. `autoMoveInPos` does nothing.
  void SetupData(std::vector<RowDataPtr> items, bool autoMoveInPos = false, int fillCountInitial = 0,
                 int fillCountStep = 0);
  // The same with the caller's own list, which is read when the list takes it up: changes made until then count.
  void SetupData(std::shared_ptr<const std::vector<RowDataPtr>> items, bool autoMoveInPos = false,
                 int fillCountInitial = 0, int fillCountStep = 0);
  // Drops every view at once, as far as Items goes; they leave the screen with them.
  void ClearData();
  // Redraws every row with the record it shows.
  void UpdateContent();
  // Scrolls to a row and then reports it through SelectItemEvent. A negative index is the first row.
  void SelectIndex(int index, bool isAnimate);
  // Brings the middle of a row to the middle of the window and reports the row last selected.
  void EnsureItemIsVisible(int index, bool animate);
  void Show() { setVisible(true); }
  void Hide() { setVisible(false); }
  QSizeF ForceGetContentLayoutSize();
  // Lays the rows out again before the next drawing; whoever changes the order of the content's children calls it,
  // since Qt doesn't tell the list.
  void RequestLayout();

  TQ2DScrollRect* ScrollRect() { return this; }
  // An invisible row, laid out like the others but never filled.
  BaseScrollItem* ProtoType() { return m_prototype; }
  QQuickItem* FooterView() const { return m_footerView; }
  void SetFooterView(QQuickItem* footer);
  // The row views in their order, without the footer and without those that are on their way out.
  std::vector<BaseScrollItem*> Items();
  // How far the content reaches beyond the list along its direction.
  double ScrollRange();
  double NormalizedPosition();
  void SetNormalizedPosition(double value);
  // From the bottom or left end of the content to that edge of the window.
  double ScrollOffset();
  void SetScrollOffset(double value);
  // From the top or right end of the content to that edge of the window.
  double ScrollOffsetReverse();
  void SetScrollOffsetReverse(double value);
  // The middle of the window, measured as ScrollOffset is.
  double LocalScrollOffset();
  bool IsVertical() const { return m_isVertical; }

  int Left() const { return m_left; }
  void SetLeft(int value) { SetMargin(m_left, value); }
  int Right() const { return m_right; }
  void SetRight(int value) { SetMargin(m_right, value); }
  int Top() const { return m_top; }
  void SetTop(int value) { SetMargin(m_top, value); }
  int Bottom() const { return m_bottom; }
  void SetBottom(int value) { SetMargin(m_bottom, value); }
  int Spacing() const { return m_spacing; }
  void SetSpacing(int value) { SetMargin(m_spacing, value); }

  // The template of one row view; its root is a BaseScrollItem.
  QQmlComponent* ViewTemplate = nullptr;
  AutoSnapMethod AutoSnap = AutoSnapMethod::None;

 signals:
  // When a selection or a snap has come to rest, with the record of the row.
  void SelectItemEvent(kelvo::RowDataPtr data);
  // After every notice of a new scroll position.
  void ValueChangedEvent();
  // When every record of the last setup has a view.
  void SetupDataDoneEvent();

 protected:
  virtual void DoSetup() {}
  virtual void DoClear() {}
  // Takes a view out of the list at once and destroys it later.
  void QueueDestroy(BaseScrollItem* view);
  // The normalized position at which the list's snap puts its `index`th view.
  virtual double SelectTarget(int index);
  // Scrolls to `target`, a normalized position, and then reports `record` through SelectItemEvent.
  void SelectAt(RowDataPtr record, double target, bool isAnimate);

  void ForcePendingLayout() override;
  void componentComplete() override;
  void itemChange(ItemChange change, const ItemChangeData& value) override;
  void updatePolish() override;

 private:
  bool EnsureInit();
  void Schedule();
  bool Step();
  void ApplyPending();
  void MakeBatch(int count);
  void MakeView(RowDataPtr data);
  void PutFooterLast();
  void OnScrollNotice(QPointF position);
  void OnDecayNotice(QPointF previous, QPointF velocity);
  void MoveToNearItem();
  void MoveTo(double target, double duration, TQTween::Ease ease);
  void Report();
  void SetMargin(int& margin, int value);
  void OnContentChildrenChanged();
  void OnContentResized();
  void LayOutRows();
  // A row's extent along the list, from the content's low end (bottom or left).
  std::pair<double, double> Extent(const QQuickItem* row);

  QPointer<QQuickItem> m_footerView;
  int m_left = 0;
  int m_right = 0;
  int m_top = 0;
  int m_bottom = 0;
  int m_spacing = 0;

  bool m_started = false;
  bool m_initialized = false;
  std::function<std::vector<RowDataPtr>()> m_pending;
  std::deque<RowDataPtr> m_toConsume;
  int m_fillCountInitial = 0;
  int m_fillCountStep = 0;
  QPointer<BaseScrollItem> m_prototype;
  QPointer<QQuickItem> m_prototypeParent;
  bool m_isVertical = true;
  QPointF m_oldPos;
  // The record of the row last selected.
  RowDataPtr m_selected;
  bool m_waitForMovementEnd = false;
  bool m_layoutDirty = true;
  bool m_layingOut = false;
  double m_laidAcross = -1;
  QPointer<TQTween> m_move;
  Routine m_steps;
};

// A ScrollList of one row view class and one record class, for the lists of the screens.
template <typename TViewItem, typename TDataItem>
class ScrollListOf : public ScrollList {
 public:
  using ScrollList::ScrollList;
  using ScrollList::SetupData;

  // Records of the list's own class, held as shared pointers to TDataItem or to const TDataItem.
  template <typename Record>
  requires std::is_convertible_v<Record, std::shared_ptr<const TDataItem>>
  void SetupData(const std::vector<Record>& items, bool autoMoveInPos = false, int fillCountInitial = 0,
                 int fillCountStep = 0) {
    ScrollList::SetupData(std::vector<RowDataPtr>(items.begin(), items.end()), autoMoveInPos, fillCountInitial,
                          fillCountStep);
  }

  std::vector<TViewItem*> Items() {
    std::vector<TViewItem*> views;
    for (BaseScrollItem* view : ScrollList::Items()) views.push_back(static_cast<TViewItem*>(view));
    return views;
  }

  TViewItem* ProtoType() { return static_cast<TViewItem*>(ScrollList::ProtoType()); }
};

}  // namespace kelvo
