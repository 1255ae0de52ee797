#pragma once

#include <vector>

#include "controls/label.h"
#include "controls/lists/base_scroll_item.h"
#include "controls/lists/scroll_list_advanced_vertical.h"
#include "controls/toggles/toggle.h"
#include "platform/callback.h"
#include "screens/framework/base_screen.h"
#include "screens/settings/picker_item.h"

namespace kelvo {

// One currency of the picker; its key is the currency's code.
class CurrencyInfo : public BaseScrollData<CurrencyInfo>, public PickerChoice {
 public:
  QString symbol;
  QString name;

  bool operator==(const CurrencyInfo& other) const {
    return key == other.key && symbol == other.symbol && name == other.name && selected == other.selected;
  }
};

// A row of the currency picker: the symbol, the currency's name and whether it is the family's.
class CurrencyItem : public PickerItem {
  Q_OBJECT
  QML_NAMED_ELEMENT(CurrencyItemBase)
  Q_PROPERTY(kelvo::Label* symbol MEMBER Symbol REQUIRED)
  Q_PROPERTY(kelvo::Label* name MEMBER Name REQUIRED)

 public:
  using PickerItem::PickerItem;

  QString ItemType() const override { return "CurrencyItem"; }

  Label* Symbol = nullptr;
  Label* Name = nullptr;

 protected:
  void ShowContent() override;
  void ClearContent() override;
};

// The currencies of the picker: CurrencyItem rows over CurrencyInfo records.
class CurrencyScrollList : public ScrollListAdvancedVertical {
  Q_OBJECT
  QML_NAMED_ELEMENT(CurrencyScrollListBase)

 public:
  using ScrollListAdvancedVertical::ScrollListAdvancedVertical;
};

// The family's currency. A tap on one saves it at once and closes the picker.
class CurrencyPickerScreen : public BaseScreen {
  Q_OBJECT
  QML_NAMED_ELEMENT(CurrencyPickerScreenBase)
  Q_PROPERTY(kelvo::CurrencyScrollList* scrollCurrencies MEMBER ScrollCurrencies REQUIRED)

 public:
  explicit CurrencyPickerScreen(QQuickItem* parent = nullptr);

  PanelScreens ScreenType() const override { return PanelScreens::CurrencyPicker; }
  std::optional<RequiredAccess> GetScreenRequiredAccess() const override { return RequiredAccess{true, false}; }
  const std::vector<std::shared_ptr<CurrencyInfo>>& Rows() const { return m_rows; }

  CurrencyScrollList* ScrollCurrencies = nullptr;

 protected:
  void Init() override;
  void SetLocalization() override;
  bool ViewHasData() const override { return m_built; }
  void ClearViewData() override { m_built = false; }
  void CreateView() override;

 private:
  void BuildList();
  void OnSelect(const QString& code);

  std::vector<std::shared_ptr<CurrencyInfo>> m_rows;
  bool m_built = false;
};

}  // namespace kelvo
