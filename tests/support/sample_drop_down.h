#pragma once

#include "controls/label.h"
#include "controls/picture.h"
#include "controls/toggles/toggle.h"
#include "controls/tq_super_drop_down.h"

namespace kelvo {

// A person to pick, as the screens' own drop-downs offer them.
struct SampleOption {
  bool operator==(const SampleOption&) const = default;

  QString name;
  QString picture;
};

// A row that shows a SampleOption; the caption's has no toggle.
class SamplePersonRow : public AbstractItem<SampleOption> {
  Q_OBJECT
  Q_PROPERTY(kelvo::Toggle* toggle MEMBER m_toggle)
  Q_PROPERTY(kelvo::Label* label MEMBER m_label REQUIRED)
  Q_PROPERTY(kelvo::Picture* picture MEMBER m_picture)

 public:
  using AbstractItem::AbstractItem;

  QQuickItem* selectable() override { return m_toggle; }
  bool GetUISelectionState() const override { return m_toggle && m_toggle->IsOn(); }
  void SetUISelectionState(bool selected) override;

  // How often the row was drawn.
  int Fills() const { return m_fills; }

 protected:
  void DoSetupContent() override;
  void DoClear() override;
  void componentComplete() override;

 private:
  Toggle* m_toggle = nullptr;
  Label* m_label = nullptr;
  Picture* m_picture = nullptr;
  int m_fills = 0;
};

class SampleDropDown : public TQSuperDropDown<SamplePersonRow, SampleOption> {
  Q_OBJECT

 public:
  using TQSuperDropDown::TQSuperDropDown;
};

// Makes them known as SamplePersonRowBase, SampleDropDownBase and, with its templates, SampleDropDown in
// "import Kelvo.Samples".
void RegisterSampleDropDown();

}  // namespace kelvo
