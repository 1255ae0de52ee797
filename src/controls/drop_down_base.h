#pragma once

#include <QPointer>
#include <vector>

#include "controls/button.h"
#include "controls/input_blocker.h"
#include "controls/tq_2d_scroll_rect.h"

class QQmlComponent;

namespace kelvo {

// The open list of a drop-down: a scroll view whose content stacks the entries.
class DropDownList : public QQuickItem {
  Q_OBJECT
  QML_NAMED_ELEMENT(DropDownListBase)
  Q_PROPERTY(kelvo::TQ2DScrollRect* scrollView MEMBER ScrollView REQUIRED)
  // Lays out its children itself, one under the other, and is as high as they are.
  Q_PROPERTY(QQuickItem* content MEMBER Content REQUIRED)

 public:
  using QQuickItem::QQuickItem;

  TQ2DScrollRect* ScrollView = nullptr;
  QQuickItem* Content = nullptr;

 signals:
  // Escape in the list.
  void Cancelled();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

// Where an open list goes, in the canvas's space (y downward): as wide as the control and `gap` below it, or `gap`
// above it when it would run off the canvas's bottom. Both tests look at the list before any flip.
QRectF PlaceDropDownList(const QRectF& control, double height, double gap, const QSizeF& canvas);

// What both drop-downs share: a tap or a submit opens a list of every option over the whole window, a tap beside it
// closes it unchanged, and a pick sets the value and closes it. The list hangs below the control wherever the control
// stands, shows a few rows and scrolls when there are more, and fades in and out. While the list fades out the
// control won't open again. A control that is hidden or goes away takes its list along at once.
class DropDownBase : public Button {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(int value READ Value WRITE SetValue NOTIFY valueChanged)
  Q_PROPERTY(double gap READ Gap WRITE SetGap NOTIFY settingsChanged)
  // How many rows the open list shows; fractions show that much of the next one. 0 or less means 4.
  Q_PROPERTY(double visibleRows READ VisibleRows WRITE SetVisibleRows NOTIFY settingsChanged)
  Q_PROPERTY(QQmlComponent* listTemplate READ ListTemplate WRITE SetListTemplate NOTIFY settingsChanged)
  // From the tap that opens the list to the one that closes it, fade-out not included.
  Q_PROPERTY(bool open READ IsOpen NOTIFY openChanged)

 public:
  static constexpr double SCROLL_MARGIN = 0.3;
  static constexpr double kFadeSeconds = 0.15;
  static constexpr double kDefaultRows = 4;

  explicit DropDownBase(QQuickItem* parent = nullptr);
  ~DropDownBase() override;

  int Value() const { return m_Value; }
  // Does nothing without options or for the present index; else stores the index, brought into range, and
  // announces it (so an index beyond the last option announces the last one, even while it is chosen).
  void SetValue(int index) { Set(index, true); }
  // Without `sendCallback` the index is stored as it is and only the caption follows.
  void Set(int index, bool sendCallback);
  double Gap() const { return m_gap; }
  void SetGap(double gap);
  double VisibleRows() const { return m_visibleRows; }
  void SetVisibleRows(double rows);
  QQmlComponent* ListTemplate() const { return m_listTemplate; }
  void SetListTemplate(QQmlComponent* list);

  void Show();
  void Hide();
  // Of the list, while there is one.
  void SetAlpha(double alpha);
  bool IsOpen() const { return m_Blocker != nullptr; }
  // The list, also while it fades out; null when closed.
  DropDownList* List() const { return m_Dropdown; }
  InputBlocker* Blocker() const { return m_Blocker; }
  // The entries of the list, first option first.
  std::vector<QQuickItem*> Items() const;
  // The same, added to `items`, which is mostly a list borrowed from ListPool.
  void CollectItems(std::vector<QQuickItem*>& items) const;

  virtual int OptionCount() const = 0;
  // Redraws the caption.
  virtual void RefreshShownValue() = 0;
  // Checks that the control has what it needs to open; false after logging what is missing.
  bool SetupTemplate();

 signals:
  // The new index, whenever it changes by a pick or from code.
  void onValueChanged(int index);
  void valueChanged();
  void settingsChanged();
  void openChanged();

 protected:
  // The option shown as chosen, or -1 without options.
  int ShownIndex() const;
  void UpdateControls();
  // A pick of an entry: out of range changes nothing, else the entry is shown chosen, the value set and the list
  // closed.
  void OnSelectItem(int index);

  // Whatever else the control needs before it opens; logs what is missing.
  virtual bool CheckTemplate() { return true; }
  // Makes the entry of option `index` in `content`. The first that shows itself chosen becomes the selected control.
  virtual QQuickItem* CreateItem(int index, QQuickItem* content) = 0;
  virtual void DestroyItem(QQuickItem*) {}
  // The entry's control that takes the keyboard.
  virtual QQuickItem* SelectableOf(QQuickItem* entry) const { return entry; }
  virtual bool IsChosen(QQuickItem* entry) const = 0;
  virtual void SetChosen(QQuickItem* entry, bool chosen) = 0;
  // How high one row of the open list is, after `content` was laid out with the entries.
  virtual double RowHeight(const std::vector<QQuickItem*>& entries, const QQuickItem* content) const;

  virtual InputBlocker* CreateBlocker(QQuickItem* canvas);
  virtual void DestroyBlocker(InputBlocker* blocker);
  virtual DropDownList* CreateDropdownList(QQuickItem* canvas);
  virtual void DestroyDropdownList(DropDownList* list);

  void OnClick() override { Show(); }
  void keyPressEvent(QKeyEvent* event) override;
  void componentComplete() override;
  void itemChange(ItemChange change, const ItemChangeData& value) override;

  // The name that the list's object gets.
  virtual QString ListName() const = 0;

  int m_Value = 0;
  bool validTemplate = false;

 private:
  void AlphaFadeList(double duration, double start, double end);
  void AlphaFadeList(double duration, double end);
  void ScrollToChosen();
  void DestroyList();
  // Takes list and blocker away at once, when the control goes.
  void TearDown();

  double m_gap = 10;
  double m_visibleRows = 0;
  QPointer<QQmlComponent> m_listTemplate;
  QPointer<DropDownList> m_Dropdown;
  QPointer<InputBlocker> m_Blocker;
  std::vector<QPointer<QQuickItem>> m_Items;
  Routine m_closing;
};

}  // namespace kelvo
