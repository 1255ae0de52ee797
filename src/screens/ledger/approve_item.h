#pragma once

#include <QPointer>
#include <QQmlComponent>

#include "controls/button.h"
#include "controls/expander_dots.h"
#include "controls/label.h"
#include "controls/lists/base_scroll_item.h"
#include "controls/lists/row_height_tween.h"
#include "controls/lists/scroll_list_advanced_vertical.h"
#include "controls/toggles/toggle.h"
#include "screens/ledger/approve_info.h"

namespace kelvo {

// A row of the approval list: the payment or chore, its date and amount, the share approved or the chores done, and
// the Approve and Ignore boxes. A payment's required chores fold out under it.
class ApproveItem : public BaseScrollItem {
  Q_OBJECT
  QML_NAMED_ELEMENT(ApproveItemBase)
  Q_PROPERTY(QQuickItem* contentFader MEMBER ContentFader REQUIRED)
  Q_PROPERTY(QQmlComponent* choreSubItem MEMBER ChoreSubItem REQUIRED)
  Q_PROPERTY(kelvo::ExpanderDots* expander MEMBER Expander REQUIRED)
  Q_PROPERTY(kelvo::Button* expandButton MEMBER ExpandButton REQUIRED)
  Q_PROPERTY(kelvo::Label* name MEMBER Name REQUIRED)
  Q_PROPERTY(kelvo::Label* date MEMBER Date REQUIRED)
  Q_PROPERTY(kelvo::Label* allowanceInfo MEMBER AllowanceInfo REQUIRED)
  Q_PROPERTY(QQuickItem* row2 MEMBER Row2 REQUIRED)
  Q_PROPERTY(QQuickItem* requiredChoresPanel MEMBER RequiredChoresPanel REQUIRED)
  Q_PROPERTY(QQuickItem* approveChangeMark MEMBER ApproveChangeMark REQUIRED)
  Q_PROPERTY(QQuickItem* ignoreChangeMark MEMBER IgnoreChangeMark REQUIRED)
  Q_PROPERTY(kelvo::Toggle* approve MEMBER Approve REQUIRED)
  Q_PROPERTY(kelvo::Toggle* ignore MEMBER Ignore REQUIRED)
  // Whether a payment's chores are folded out.
  Q_PROPERTY(bool expanded READ Expanded NOTIFY expandedChanged)
  // Whether the row is a payment with chores to fold out.
  Q_PROPERTY(bool expandable READ Expandable NOTIFY expandedChanged)
  // While the chores fold in or out, the height the row is passing through; -1 otherwise.
  Q_PROPERTY(double tweenHeight READ TweenHeight NOTIFY tweenHeightChanged)

 public:
  static constexpr double kFaded = 0.6;
  static inline const QString ChoreSubItemType = QStringLiteral("ChoreSubItem");

  explicit ApproveItem(QQuickItem* parent = nullptr);
  ~ApproveItem() override;

  QString ItemType() const override { return QStringLiteral("ApproveItem"); }
  const ApproveInfo* Info() const { return DataAs<ApproveInfo>(); }
  bool Expanded() const { return Info() && Info()->expanded(); }
  bool Expandable() const { return Info() && Info()->IsAllowanceEvent() && !Info()->choreEvents.empty(); }
  double TweenHeight() const { return m_heightTween.Height(); }

  void OnApproveChanged(bool on);
  void OnIgnoreChanged(bool on);
  void OnExpandClicked();
  // The result of the partial approval dialog for `info`, which this view may have let go of since.
  void OnPartialResult(const std::shared_ptr<const ApproveInfo>& info, const Decimal& amount);

  static QString GetNameForCode(AllowanceEvent::EventCodes code);
  // The name line and the second line of a row.
  static QString NameText(const ApproveInfo& info);
  static QString InfoText(const ApproveInfo& info);

  QQuickItem* ContentFader = nullptr;
  QQmlComponent* ChoreSubItem = nullptr;
  ExpanderDots* Expander = nullptr;
  Button* ExpandButton = nullptr;
  Label* Name = nullptr;
  Label* Date = nullptr;
  Label* AllowanceInfo = nullptr;
  QQuickItem* Row2 = nullptr;
  QQuickItem* RequiredChoresPanel = nullptr;
  QQuickItem* ApproveChangeMark = nullptr;
  QQuickItem* IgnoreChangeMark = nullptr;
  Toggle* Approve = nullptr;
  Toggle* Ignore = nullptr;

 signals:
  void expandedChanged();
  void tweenHeightChanged();

 protected:
  void componentComplete() override;
  void DoClear() override;
  void DoSetupContent() override;

 private:
  void Attach();
  void Detach();
  void AfterChange();
  void UpdateEventText();
  void UpdateMarks();
  void UpdateContentFader(bool animate);
  void LayoutRequiredChoresPanel();
  void ReturnChoreToggles();
  Toggle* MakeChoreToggle(const ChoreEvent& chore, QQuickItem* parent);

  std::vector<QMetaObject::Connection> m_handlers;
  QPointer<Toggle> m_toggleChoreSubItem;
  std::vector<QPointer<Toggle>> m_choreToggles;
  RowHeightTween m_heightTween{this, [this] { emit tweenHeightChanged(); }};
};

// The approval list: ApproveItem rows over ApproveInfo records, with views only for the rows in sight.
class ApproveScrollList : public ScrollListAdvancedVertical {
  Q_OBJECT
  QML_NAMED_ELEMENT(ApproveScrollListBase)

 public:
  using ScrollListAdvancedVertical::ScrollListAdvancedVertical;
};

}  // namespace kelvo
