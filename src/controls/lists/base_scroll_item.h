#pragma once

#include <memory>

#include "controls/component_ext.h"
#include "controls/lists/row_data.h"

namespace kelvo {

// The base of every list row's view. The lists fill it with a record and refill it only when the record changes;
// a row draws its record in DoSetupContent and lets go of what it took in DoClear.
class BaseScrollItem : public ComponentExt {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("A row is a subclass.")

 public:
  explicit BaseScrollItem(QQuickItem* parent = nullptr);
  ~BaseScrollItem() override;

  const RowDataPtr& Data() const { return m_data; }
  // The record as its own type, or null.
  template <typename T>
  const T* DataAs() const {
    return dynamic_cast<const T*>(m_data.get());
  }

  // Set by the layout-driven list once it has asked for this view to go.
  bool IsDestroyQueued() const { return m_isDestroyQueued; }
  void SetIsDestroyQueued(bool queued) { m_isDestroyQueued = queued; }

  void Clear();
  // False, and nothing changes, when the view already shows a record equal to `data`.
  bool SetupContent(RowDataPtr data);

  // The key under which idle views of this kind wait in the pool: the class's own name.
  virtual QString ItemType() const;
  // How tall a row of `data` would be; by default this view's own height.
  virtual double GetItemHeightForData(const RowData* data) const;
  // After the list filled the view and laid it out.
  virtual void DidLayoutForContent() {}
  // On every scroll of a layout-driven list.
  virtual void DoScrollOffsetRange(double offset, double range);
  // Each time a virtualized list places the view: its edges and the visible window's, in content units, 0 at the top
  // and negative downwards.
  virtual void OnPositionUpdated(double top, double bottom, double contentTop, double contentBottom);

 protected:
  virtual void DoClear() {}
  virtual void DoSetupContent() {}

 private:
  RowDataPtr m_data;
  bool m_isDestroyQueued = false;
};

}  // namespace kelvo
