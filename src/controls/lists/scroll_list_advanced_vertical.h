#pragma once

#include <QPointer>
#include <functional>
#include <optional>
#include <vector>

#include "controls/lists/base_scroll_item.h"
#include "controls/set_property.h"
#include "controls/tq_2d_scroll_rect.h"

class QQmlComponent;

namespace kelvo {

// The list engine for long vertical lists: the ledger, approvals, the chore chart, pickers. It keeps a table of every
// row (record, top edge, height) and gives row views, from the SceneObjectPool, only to the rows that cross the window.
// It places rows itself, so they may differ in height, grow while shown, and be measured before they were ever shown.
// Records are handed over with SetupData; a row is redrawn only when its record changed.
//
// Positions are content coordinates: 0 at the content's top edge and negative downwards. A row's position is its top
// edge, its bottom edge is the position minus its size. The gap between rows is never negative, so rows follow each
// other down the content. The list fills its own content: a template gives it no children there.
class ScrollListAdvancedVertical : public TQ2DScrollRect {
  Q_OBJECT
  QML_NAMED_ELEMENT(ScrollListAdvancedVerticalBase)
  Q_PROPERTY(QQmlComponent* viewTemplate MEMBER ViewTemplate REQUIRED)
  Q_PROPERTY(OtherAxisMode otherAxisFitMode MEMBER otherAxisFitMode NOTIFY otherAxisFitModeChanged)
  Q_PROPERTY(int leftMargin MEMBER m_left NOTIFY leftMarginChanged)
  Q_PROPERTY(int rightMargin MEMBER m_right NOTIFY rightMarginChanged)
  Q_PROPERTY(int topMargin MEMBER m_top NOTIFY topMarginChanged)
  Q_PROPERTY(int bottomMargin MEMBER m_bottom NOTIFY bottomMarginChanged)
  Q_PROPERTY(int spacing MEMBER m_spacing NOTIFY spacingChanged)

 public:
  // How the width of the rows is set.
  enum class OtherAxisMode {
    // Every shown row is as wide as the content, less the left and right margins.
    UseScrollRectWidth,
    // The content is as wide as the widest shown row.
    UseItemWidth,
  };
  Q_ENUM(OtherAxisMode)

  // One row of the table.
  class ItemInfo {
   public:
    ItemInfo(double position, double size, RowDataPtr data);

    int index() const { return m_index; }
    void SetIndex(int index) { m_index = index; }
    // The shown view's top edge, or where the row was last placed.
    double position() const;
    // Moves a shown view too.
    void setPosition(double position);
    // The shown view's height, or the height last measured.
    double size() const;
    double cachedsize() const { return m_size; }
    // Places the row with its top edge at `top`: it gets a view when it crosses the window, strictly, and gives its
    // view back when it no longer does.
    void SetPosition(double top, double windowTop, double windowBottom, ScrollListAdvancedVertical& list);

    RowDataPtr data;
    QPointer<BaseScrollItem> view;

   private:
    friend class ScrollListAdvancedVertical;

    int m_index = 0;
    double m_position;
    double m_size;
  };

  explicit ScrollListAdvancedVertical(QQuickItem* parent = nullptr);
  ~ScrollListAdvancedVertical() override;

  // Keeps a copy; the views change at the next refresh. Before the list's first frame nothing happens until then.
  void SetupData(std::vector<RowDataPtr> listItems);
  // Draws every shown row again with the record it has, as after a change of language, and tells it where it stands.
  void UpdateContent();
  void ForEachItemDo(const std::function<void(BaseScrollItem*)>& action);
  // The first shown row whose top edge is in the window, else the last shown row; null when none is shown.
  BaseScrollItem* GetFirstVisibleItem() const;
  // Null when the row is not shown or there is no such row.
  BaseScrollItem* GetViewItemForIndex(int index) const;
  // The views of the rows that cross the window, top first: the others have none.
  std::vector<BaseScrollItem*> ShownViews() const;
  // At the next refresh, scrolls so that the row's top edge lies a quarter of the list's height below the window's.
  void SetScrollToIndex(int index);
  void Show() { setVisible(true); }
  void Hide() { setVisible(false); }

  ScrollListAdvancedVertical* ScrollRect();
  BaseScrollItem* ProtoType() const { return m_prototype; }
  const std::vector<ItemInfo>& ItemInfos() const { return m_listItemInfo; }

  // 1 at the top, 0 at the bottom.
  double NormalizedPosition() const { return VerticalNormalizedPosition(); }
  void SetNormalizedPosition(double value) { SetVerticalNormalizedPosition(value); }
  // The distance of the window's bottom edge from the content's.
  double ScrollOffset() const;
  void SetScrollOffset(double value);
  // The distance scrolled from the top. A negative one asks for a place above the top, which the movement type
  // corrects.
  double ScrollOffsetFixed() const;
  void SetScrollOffsetFixed(double value);
  double HorizontalScrollOffset() const;

  int Left() const { return m_left; }
  void SetLeft(int left) { SetProperty(this, m_left, left, &ScrollListAdvancedVertical::leftMarginChanged); }
  int Right() const { return m_right; }
  void SetRight(int right) { SetProperty(this, m_right, right, &ScrollListAdvancedVertical::rightMarginChanged); }
  int Top() const { return m_top; }
  void SetTop(int top) { SetProperty(this, m_top, top, &ScrollListAdvancedVertical::topMarginChanged); }
  int Bottom() const { return m_bottom; }
  void SetBottom(int bottom) { SetProperty(this, m_bottom, bottom, &ScrollListAdvancedVertical::bottomMarginChanged); }
  int Spacing() const { return m_spacing; }
  void SetSpacing(int spacing) { SetProperty(this, m_spacing, spacing, &ScrollListAdvancedVertical::spacingChanged); }

  QQmlComponent* ViewTemplate = nullptr;
  OtherAxisMode otherAxisFitMode = OtherAxisMode::UseScrollRectWidth;

 signals:
  // On every scroll notice after the first frame.
  void ValueChangedEvent();
  // After a view was filled and laid out.
  void ViewSetupContentEvent(kelvo::BaseScrollItem* view);
  // When a shown view's height differs from its row's cached one.
  void ViewItemSizeChanged(int index, double height);
  // At the end of every refresh: the list's size and the content's.
  void RectSizesChanged(QSizeF listSize, QSizeF contentSize);
  void otherAxisFitModeChanged();
  void leftMarginChanged();
  void rightMarginChanged();
  void topMarginChanged();
  void bottomMarginChanged();
  void spacingChanged();

 protected:
  void LateStep() override;
  void OnRectDimensionsChange() override;
  void componentComplete() override;
  void itemChange(ItemChange change, const ItemChangeData& value) override;

 private:
  QSizeF ScrollRange() const;
  void EnsureInit();
  void Start();
  void DoSetupData();
  void RequestRefresh();
  void OnScrollNotice();
  void RefreshVisibleItems();
  void UpdatePositions();
  double RowWidth() const;
  void FitPrototype();
  void FitWidth(BaseScrollItem* view) const;
  void GetView(ItemInfo& row, double top);
  void ReturnView(ItemInfo& row);
  void CheckSize(ComponentExt* view, int index);

  int m_left = 0;
  int m_right = 0;
  int m_top = 0;
  int m_bottom = 0;
  int m_spacing = 0;

  bool m_bInitialized = false;
  bool m_bStarted = false;
  bool m_bRefreshNextUpdate = false;
  bool m_inLateStep = false;
  std::optional<std::vector<RowDataPtr>> m_listSetupDataItems;
  std::vector<ItemInfo> m_listItemInfo;
  QQuickItem* m_prototypeParent = nullptr;
  BaseScrollItem* m_prototype = nullptr;
  QString m_itemType;
  QSizeF m_sizeScroll;
  double m_lastScrollOffset = -1;
  int m_scrollToIndex = -1;
  std::optional<double> m_contentHeight;

  // Rows hold views only in [m_shownBegin, m_shownEnd), and their positions are up to date below
  // m_positionsValid, so that a scroll step costs the rows in sight rather than all of them.
  int m_shownBegin = 0;
  int m_shownEnd = 0;
  int m_positionsValid = 0;
  Routine m_start;
};

}  // namespace kelvo
