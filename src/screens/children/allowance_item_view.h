#pragma once

#include <QPointer>

#include "controls/button.h"
#include "controls/label.h"
#include "controls/lists/base_scroll_item.h"
#include "controls/lists/scroll_list.h"
#include "model/allowance.h"
#include "platform/callback.h"
#include "robot/pictures/remote_picture.h"

namespace kelvo {

// One child of the home list: the manager's own record, which the row shows, and what a tap does.
struct AllowanceInfo : RowRecord<AllowanceInfo> {
  Callback<int> onSelected;
  AllowancePtr allowance;
  bool enabled = true;

  // Same child, same content: the list leaves the row as it is.
  bool operator==(const AllowanceInfo& other) const;
};

// A row of the home list: the child's picture, name, the money in all accounts, and short lines about withheld
// payments, today's chores and what waits for approval. It keeps itself current when the manager changes the child.
class AllowanceItemView : public BaseScrollItem {
  Q_OBJECT
  QML_NAMED_ELEMENT(AllowanceItemViewBase)
  Q_PROPERTY(kelvo::ChildPicture* picture MEMBER Picture REQUIRED)
  Q_PROPERTY(QQuickItem* maxMark MEMBER MaxMark REQUIRED)
  Q_PROPERTY(kelvo::Label* name MEMBER Name REQUIRED)
  Q_PROPERTY(kelvo::Label* total MEMBER Total REQUIRED)
  Q_PROPERTY(kelvo::Label* punishStatus MEMBER PunishStatus REQUIRED)
  Q_PROPERTY(kelvo::Label* choresStatus MEMBER ChoresStatus REQUIRED)
  Q_PROPERTY(kelvo::Label* unapprovedStatus MEMBER UnapprovedStatus REQUIRED)
  Q_PROPERTY(kelvo::Button* button MEMBER Button REQUIRED)
  Q_PROPERTY(QQuickItem* fader MEMBER Fader REQUIRED)
  // The row of the child whose screen is open.
  Q_PROPERTY(bool selected READ IsSelected NOTIFY selectedChanged)

 public:
  explicit AllowanceItemView(QQuickItem* parent = nullptr);

  QString ItemType() const override { return QStringLiteral("AllowanceItemView"); }
  void SetMaxMarkState(bool state);
  bool HasMaxMark() const { return MaxMark && MaxMark->isVisible(); }
  // The key of the child shown, or -1.
  int AllowancePk() const;
  bool IsSelected() const { return m_selected; }

  ChildPicture* Picture = nullptr;
  QQuickItem* MaxMark = nullptr;
  Label* Name = nullptr;
  Label* Total = nullptr;
  Label* PunishStatus = nullptr;
  Label* ChoresStatus = nullptr;
  Label* UnapprovedStatus = nullptr;
  kelvo::Button* Button = nullptr;
  QQuickItem* Fader = nullptr;

  // The status lines, which the row and the tests share.
  static QString PunishText(int level);
  static QString ChoresText(int choresToday, int requiredToday);
  static QString UnapprovedText(int unapproved);

 signals:
  void selectedChanged();

 protected:
  void componentComplete() override;
  void DoSetupContent() override;

 private:
  void UpdateAllowanceData();
  void OnSelected();
  void AllowanceUpdated(int allowancePk);
  void UpdateSelected();

  // The record the row shows. The list's record is not touched: the row may move on to the manager's newer copy.
  AllowancePtr m_allowance;
  bool m_selected = false;
};

// The home list: a layout-driven list of AllowanceItemView rows over AllowanceInfo records.
class AllowanceScrollList : public ScrollList {
  Q_OBJECT
  QML_NAMED_ELEMENT(AllowanceScrollListBase)

 public:
  using ScrollList::ScrollList;

  std::vector<AllowanceItemView*> Rows();
};

}  // namespace kelvo
