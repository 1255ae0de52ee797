#pragma once

#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

#include "controls/component_ext.h"
#include "controls/drop_down_base.h"

namespace kelvo {

// The view of one option in a drop-down of the app's own rows: its caption, and each entry of its open list. A row
// calls FireSelectedAction when the user picks it.
class AbstractItemBase : public ComponentExt {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  using SelectedAction = std::function<void(int index)>;

  using ComponentExt::ComponentExt;

  // The control of the row that takes the keyboard.
  virtual QQuickItem* selectable() = 0;
  virtual bool GetUISelectionState() const = 0;
  virtual void SetUISelectionState(bool selected) = 0;

  bool selected() const { return GetUISelectionState(); }
  void setSelected(bool selected) { SetUISelectionState(selected); }
  int Index() const { return m_index; }
  void FireSelectedAction(bool isselected);

 protected:
  // Draws the option, which may be none.
  virtual void DoSetupContent() = 0;
  virtual void DoClear() = 0;

  int m_index = -1;
  SelectedAction selectedAction;
};

// The row view of a TOption, which compares by its own ==.
template <typename TOption>
class AbstractItem : public AbstractItemBase {
 public:
  using AbstractItemBase::AbstractItemBase;

  const std::optional<TOption>& Option() const { return m_option; }

  void Clear() {
    m_option.reset();
    DoClear();
  }

  // Refills the row unless it shows an equal option in the same chosen state already.
  void SetupContent(const TOption* option, int index, bool selected, SelectedAction onSelectedAction) {
    if (m_option && option && *m_option == *option && selected == GetUISelectionState()) return;
    m_option = option ? std::optional<TOption>(*option) : std::nullopt;
    m_index = index;
    SetUISelectionState(selected);
    selectedAction = std::move(onSelectedAction);
    DoSetupContent();
  }

 protected:
  std::optional<TOption> m_option;
};

// What TQSuperDropDown does without knowing its types.
class SuperDropDownBase : public DropDownBase {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(QQmlComponent* captionTemplate MEMBER CaptionTemplate NOTIFY settingsChanged)
  Q_PROPERTY(QQmlComponent* itemTemplate MEMBER ItemTemplate NOTIFY settingsChanged)
  // The caption view is stretched over it.
  Q_PROPERTY(QQuickItem* captionParent MEMBER CaptionParent NOTIFY settingsChanged)

 public:
  using DropDownBase::DropDownBase;

  double VisibleItems() const { return VisibleRows(); }
  void SetVisibleItems(double rows) { SetVisibleRows(rows); }
  AbstractItemBase* CaptionItem() const { return m_captionItem; }
  void RefreshShownValue() override;

  QQmlComponent* CaptionTemplate = nullptr;
  QQmlComponent* ItemTemplate = nullptr;
  QQuickItem* CaptionParent = nullptr;

 protected:
  // Fills a row with option `option` (or none when -1).
  virtual void SetupItem(AbstractItemBase* item, int option, int index, bool selected,
                         AbstractItemBase::SelectedAction action) = 0;

  bool CheckTemplate() override;
  QQuickItem* CreateItem(int index, QQuickItem* content) override;
  QQuickItem* SelectableOf(QQuickItem* entry) const override;
  bool IsChosen(QQuickItem* entry) const override;
  void SetChosen(QQuickItem* entry, bool chosen) override;
  QString ListName() const override { return "TQSuperDropDown List"; }

 private:
  QPointer<AbstractItemBase> m_captionItem;
};

// A drop-down whose caption and entries are rows of the app's own making, such as the account picker.
template <typename TDropdownItem, typename TDropdownOption>
class TQSuperDropDown : public SuperDropDownBase {
  static_assert(std::is_base_of_v<AbstractItem<TDropdownOption>, TDropdownItem>);

 public:
  using SuperDropDownBase::SuperDropDownBase;

  const std::vector<TDropdownOption>& Options() const { return m_options; }
  // Neither announces a change, and the value stays as it was.
  void AddOptions(const std::vector<TDropdownOption>& options) {
    m_options.insert(m_options.end(), options.begin(), options.end());
    UpdateControls();
  }
  void ClearOptions() {
    m_options.clear();
    UpdateControls();
  }

  int OptionCount() const override { return static_cast<int>(m_options.size()); }
  TDropdownItem* CaptionView() const { return static_cast<TDropdownItem*>(CaptionItem()); }

 protected:
  void SetupItem(AbstractItemBase* item, int option, int index, bool selected,
                 AbstractItemBase::SelectedAction action) override {
    const TDropdownOption* shown = option < 0 ? nullptr : &m_options[static_cast<size_t>(option)];
    static_cast<TDropdownItem*>(item)->SetupContent(shown, index, selected, std::move(action));
  }

 private:
  std::vector<TDropdownOption> m_options;
};

}  // namespace kelvo
