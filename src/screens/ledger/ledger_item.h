#pragma once

#include <QQmlComponent>

#include "controls/button.h"
#include "controls/expander_dots.h"
#include "controls/label.h"
#include "controls/lists/base_scroll_item.h"
#include "controls/lists/row_height_tween.h"
#include "controls/lists/scroll_list_advanced_vertical.h"
#include "screens/ledger/ledger_info.h"

namespace kelvo {

// The spinner of the ledger's last row, which fetches the next archive page, and the words that ask for a tap when the
// page failed.
class LedgerPageLoader : public ComponentExt {
  Q_OBJECT
  QML_NAMED_ELEMENT(LedgerPageLoaderBase)
  Q_PROPERTY(QQuickItem* spinner MEMBER Spinner REQUIRED)
  Q_PROPERTY(kelvo::Label* retry MEMBER Retry REQUIRED)

 public:
  using ComponentExt::ComponentExt;

  QQuickItem* Spinner = nullptr;
  Label* Retry = nullptr;
};

// What an entry that waits for approval, or was ignored, would have done, and its status.
class LedgerUnapprovedLines : public ComponentExt {
  Q_OBJECT
  QML_NAMED_ELEMENT(LedgerUnapprovedLinesBase)
  Q_PROPERTY(kelvo::Label* amount MEMBER Amount REQUIRED)
  Q_PROPERTY(kelvo::Label* status MEMBER Status REQUIRED)

 public:
  using ComponentExt::ComponentExt;

  Label* Amount = nullptr;
  Label* Status = nullptr;
};

// A row of the ledger: the day and year, up to three lines about the event, what it did to the balance and the
// balance after it, or what it would do once approved; an edit button while the row can be changed. The last row of
// the list may instead fetch the next archive page, once half of it is in sight.
class LedgerItem : public BaseScrollItem {
  Q_OBJECT
  QML_NAMED_ELEMENT(LedgerItemBase)
  Q_PROPERTY(QQuickItem* backgroundFader MEMBER BackgroundFader REQUIRED)
  Q_PROPERTY(kelvo::Button* backgroundButton MEMBER BackgroundButton REQUIRED)
  Q_PROPERTY(kelvo::ExpanderDots* expander MEMBER Expander REQUIRED)
  Q_PROPERTY(kelvo::Button* expandButton MEMBER ExpandButton REQUIRED)
  Q_PROPERTY(QQuickItem* content MEMBER Content REQUIRED)
  Q_PROPERTY(kelvo::Label* date MEMBER Date REQUIRED)
  Q_PROPERTY(kelvo::Label* year MEMBER Year REQUIRED)
  Q_PROPERTY(kelvo::Label* name MEMBER Name REQUIRED)
  Q_PROPERTY(kelvo::Label* infoLine2 MEMBER InfoLine2 REQUIRED)
  Q_PROPERTY(QQuickItem* choreMark MEMBER ChoreMark REQUIRED)
  // The third line shows only in an open row, so it is made when the view first shows one.
  Q_PROPERTY(QQmlComponent* infoLine3Template MEMBER InfoLine3Template REQUIRED)
  Q_PROPERTY(kelvo::Label* infoLine3 READ InfoLine3Label NOTIFY infoLine3Changed)
  Q_PROPERTY(kelvo::Label* amount MEMBER Amount REQUIRED)
  Q_PROPERTY(kelvo::Label* balance MEMBER Balance REQUIRED)
  Q_PROPERTY(QQuickItem* unapprovedBlock MEMBER UnapprovedBlock REQUIRED)
  // The lines in the block, made the first time the view shows such an entry.
  Q_PROPERTY(QQmlComponent* unapprovedTemplate MEMBER UnapprovedTemplate REQUIRED)
  Q_PROPERTY(QQuickItem* editColm MEMBER EditColm REQUIRED)
  Q_PROPERTY(kelvo::Button* editButton MEMBER EditButton REQUIRED)
  // What the loader row shows, made the first time a view is that row.
  Q_PROPERTY(QQmlComponent* loaderTemplate MEMBER LoaderTemplate REQUIRED)
  // All lines shown and wrapped, or the first two in up to two lines each, cut short.
  Q_PROPERTY(bool expanded READ Expanded NOTIFY shapeChanged)
  // How many lines the title and the second line may each take while the row is folded.
  Q_PROPERTY(int foldedLines READ FoldedLines CONSTANT)
  // Whether there is more to see than the folded row shows.
  Q_PROPERTY(bool expandable READ Expandable NOTIFY shapeChanged)
  // While the row opens or closes, the height it is passing through; -1 otherwise, when it takes its content's.
  Q_PROPERTY(double tweenHeight READ TweenHeight NOTIFY tweenHeightChanged)
  // A chore's box before its second line: -1 none, 0 not done, 1 done.
  Q_PROPERTY(int choreCheck READ ChoreCheck NOTIFY shapeChanged)

 public:
  explicit LedgerItem(QQuickItem* parent = nullptr);
  ~LedgerItem() override;

  QString ItemType() const override { return QStringLiteral("LedgerItem"); }
  // Worked out from the record's lines and the labels' fonts, without filling a view, so that a long ledger is
  // measured quickly and a row has its height before it is ever shown.
  double GetItemHeightForData(const RowData* data) const override;
  void DidLayoutForContent() override;
  void OnPositionUpdated(double top, double bottom, double contentTop, double contentBottom) override;

  const LedgerInfo* Info() const { return DataAs<LedgerInfo>(); }
  bool Expanded() const { return Info() && Info()->IsExpanded(); }
  bool Expandable() const { return m_expandable; }
  Label* InfoLine3Label() const { return InfoLine3; }
  int ChoreCheck() const { return m_choreCheck; }
  static int FoldedLines() { return kFoldedLines; }
  double TweenHeight() const { return m_heightTween.Height(); }
  // Whether the edit button shows.
  bool ShowsControls() const;

  void OnExpandClicked();
  void OnBackGroundClicked();
  void OnEditClick();
  void UpdateControls();

  QQuickItem* BackgroundFader = nullptr;
  Button* BackgroundButton = nullptr;
  ExpanderDots* Expander = nullptr;
  Button* ExpandButton = nullptr;
  QQuickItem* Content = nullptr;
  Label* Date = nullptr;
  Label* Year = nullptr;
  Label* Name = nullptr;
  Label* InfoLine2 = nullptr;
  // The tick box of a chore's second line, which takes room from it.
  QQuickItem* ChoreMark = nullptr;
  QQmlComponent* InfoLine3Template = nullptr;
  // Null until the view first shows an open row with a third line.
  Label* InfoLine3 = nullptr;
  Label* Amount = nullptr;
  Label* Balance = nullptr;
  QQuickItem* UnapprovedBlock = nullptr;
  QQmlComponent* UnapprovedTemplate = nullptr;
  // Null until the view first shows an entry that waits, was ignored or changed nothing.
  Label* UnapprovedAmount = nullptr;
  Label* UnapprovedStatus = nullptr;
  QQuickItem* EditColm = nullptr;
  Button* EditButton = nullptr;
  QQmlComponent* LoaderTemplate = nullptr;
  // Null until the view first shows the loader row.
  LedgerPageLoader* DataLoader = nullptr;
  QQuickItem* Spinner = nullptr;
  // On a loader row whose page failed: a tap asks again, which matters when the list is too short to scroll.
  Label* Retry = nullptr;

 signals:
  void shapeChanged();
  void tweenHeightChanged();
  void infoLine3Changed();

 protected:
  void componentComplete() override;
  void DoClear() override;
  void DoSetupContent() override;

 private:
  static constexpr int kFoldedLines = 2;

  void UpdateEventText();
  // Shows the third line when the row is open, making its label the first time.
  void ShowInfoLine3();
  // Fills the block with what `event` would have done, or empties it; made the first time it has something to show.
  void ShowUnapproved(const BaseEvent* event);
  void RequestPage();
  void OnRetryClicked();

  bool m_expandable = false;
  int m_choreCheck = -1;
  QString m_infoLine3;
  RowHeightTween m_heightTween{this, [this] { emit tweenHeightChanged(); }};
  QMetaObject::Connection m_editTap;
  QMetaObject::Connection m_backgroundTap;
};

// The ledger: a long list of LedgerItem rows over LedgerInfo records, with views only for the rows in sight.
class LedgerScrollList : public ScrollListAdvancedVertical {
  Q_OBJECT
  QML_NAMED_ELEMENT(LedgerScrollListBase)

 public:
  using ScrollListAdvancedVertical::ScrollListAdvancedVertical;
};

}  // namespace kelvo
