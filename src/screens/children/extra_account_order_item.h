#pragma once

#include <QImage>
#include <QRectF>

#include "controls/button.h"
#include "controls/label.h"
#include "controls/lists/base_scroll_item.h"
#include "controls/lists/scroll_list.h"
#include "controls/picture.h"
#include "model/extra_account.h"
#include "platform/callback.h"
#include "screens/children/column_width_sync.h"

namespace kelvo {

class ExtraAccountOrderItem;

// One row of a child's accounts: its own copy of the account, where it stands, a picture picked in the editor and not
// yet sent, and what the row's buttons and cells tell the screen.
class ExtraAccountOrderInfo : public RowRecord<ExtraAccountOrderInfo> {
 public:
  ExtraAccountOrderInfo(const ExtraAccount& account, int index, QImage texture = {});

  int Index() const { return m_index; }
  void SetIndex(int index) { m_index = index; }
  const ExtraAccount& Account() const { return _account; }
  const QImage& Texture() const { return m_texture; }

  // A record that holds a new picture never equals another, so its row is drawn again.
  bool operator==(const ExtraAccountOrderInfo& other) const;

  // Hear the row's position.
  void editExtraAccount(const QRectF& sceneRect) const { ExtraAccountPopupMenuEvent(m_index, sceneRect); }
  void clearedItem(ExtraAccountOrderItem* row) const { ExtraAccountClearAction(row, m_index); }
  void setColumnWidth(ExtraAccountOrderItem* row, int column, double width) const {
    ExtraAccountColumnWidthAction(row, m_index, column, width);
  }

  Callback<int, const QRectF&> ExtraAccountPopupMenuEvent;
  Callback<ExtraAccountOrderItem*, int> ExtraAccountClearAction;
  Callback<ExtraAccountOrderItem*, int, int, double> ExtraAccountColumnWidthAction;

 private:
  int m_index = -1;
  ExtraAccount _account;
  QImage m_texture;
};

using ExtraAccountOrderInfoPtr = std::shared_ptr<ExtraAccountOrderInfo>;

// A row of the accounts table: the account's picture, its name, the goal, how far along it is, the share of earnings
// that goes to it and its balance, with a button for its menu. The cells line up with the header through the screen's
// column-width synchroniser; an account at its goal flashes its check mark.
class ExtraAccountOrderItem : public BaseScrollItem, public ColumnWidthSync::Row {
  Q_OBJECT
  QML_NAMED_ELEMENT(ExtraAccountOrderItemBase)
  Q_PROPERTY(QQuickItem* pictureFader MEMBER PictureFader REQUIRED)
  Q_PROPERTY(QQuickItem* blankSprite MEMBER BlankSprite REQUIRED)
  Q_PROPERTY(kelvo::Picture* picture MEMBER Picture REQUIRED)
  Q_PROPERTY(kelvo::Button* pictureButton MEMBER PictureButton REQUIRED)
  Q_PROPERTY(kelvo::Label* name MEMBER Name REQUIRED)
  Q_PROPERTY(QQuickItem* fader MEMBER Fader REQUIRED)
  Q_PROPERTY(QQuickItem* savingsgoalElement MEMBER savingsgoalElement REQUIRED)
  Q_PROPERTY(kelvo::Label* savingsgoalText MEMBER savingsgoalText REQUIRED)
  Q_PROPERTY(QQuickItem* progressElement MEMBER progressElement REQUIRED)
  Q_PROPERTY(kelvo::Label* progressText MEMBER progressText REQUIRED)
  Q_PROPERTY(QQuickItem* autodepositElement MEMBER autodepositElement REQUIRED)
  Q_PROPERTY(kelvo::Label* autodepositText MEMBER autodepositText REQUIRED)
  Q_PROPERTY(QQuickItem* balanceElement MEMBER balanceElement REQUIRED)
  Q_PROPERTY(kelvo::Label* balanceText MEMBER balanceText REQUIRED)
  Q_PROPERTY(QQuickItem* checkMark MEMBER CheckMark REQUIRED)
  Q_PROPERTY(kelvo::Button* editButton MEMBER EditButton REQUIRED)
  // The least widths of the four cells, which the synchroniser sets.
  Q_PROPERTY(QList<double> columnWidths READ ColumnWidths NOTIFY columnWidthsChanged)

 public:
  explicit ExtraAccountOrderItem(QQuickItem* parent = nullptr);
  ~ExtraAccountOrderItem() override;

  QString ItemType() const override { return QStringLiteral("ExtraAccountOrderItem"); }
  void SetColmMinWidth(int column, double width) override;
  QList<double> ColumnWidths() const { return m_columnWidths; }

  void SetPicture(const QImage& picture);
  void OnPictureClick();
  void OnEditPressed();
  void OnBlink(int count);
  void UpdateColumnWidths();

  QQuickItem* PictureFader = nullptr;
  QQuickItem* BlankSprite = nullptr;
  kelvo::Picture* Picture = nullptr;
  Button* PictureButton = nullptr;
  Label* Name = nullptr;
  QQuickItem* Fader = nullptr;
  QQuickItem* savingsgoalElement = nullptr;
  Label* savingsgoalText = nullptr;
  QQuickItem* progressElement = nullptr;
  Label* progressText = nullptr;
  QQuickItem* autodepositElement = nullptr;
  Label* autodepositText = nullptr;
  QQuickItem* balanceElement = nullptr;
  Label* balanceText = nullptr;
  QQuickItem* CheckMark = nullptr;
  Button* EditButton = nullptr;

 signals:
  void columnWidthsChanged();

 protected:
  void componentComplete() override;
  void DoClear() override;
  void DoSetupContent() override;

 private:
  void FollowBlinker(bool follow);
  void SetCheckMarkFill(double fill);
  void InvalidateColumns();

  QList<double> m_columnWidths{0, 0, 0, 0};
  bool m_bInvalidColumns = false;
  bool m_blinking = false;
  // Which picture the row waits for; a late one for an account the row no longer shows is dropped.
  QString m_pictureAddress;
};

// The accounts table: a layout-driven list of ExtraAccountOrderItem rows over ExtraAccountOrderInfo records.
class ExtraAccountsOrderScrollList : public ScrollListOf<ExtraAccountOrderItem, ExtraAccountOrderInfo> {
  Q_OBJECT
  QML_NAMED_ELEMENT(ExtraAccountsOrderScrollListBase)

 public:
  using ScrollListOf::ScrollListOf;
};

}  // namespace kelvo
