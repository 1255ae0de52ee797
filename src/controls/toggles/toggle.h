#pragma once

#include <QPointer>

#include "controls/button.h"

namespace kelvo {

class ToggleGroup;

// An on/off control. Its looks are SwitchRow, CheckBox, RadioRow, Chip, Segment and DayChip. A change from code is
// announced just as a tap is; Set(value, false) fills it in silence.
class Toggle : public Button {
  Q_OBJECT
  QML_NAMED_ELEMENT(ToggleBase)
  Q_PROPERTY(bool isOn READ IsOn WRITE SetIsOn NOTIFY isOnChanged)
  // Runs from 0 to 1 as a tap turns the toggle on.
  Q_PROPERTY(double travel MEMBER m_travel NOTIFY travelChanged)
  // Of the toggles that name the same object here, turning one on turns the others off. A tap on the one that is on
  // leaves it on, and announces it again.
  Q_PROPERTY(QObject* group READ Group WRITE SetGroup)
  // When false a tap only raises Clicked, and the screen decides what becomes of the state.
  Q_PROPERTY(bool flipsOnTap MEMBER m_flipsOnTap)

 public:
  using Button::Button;

  bool IsOn() const { return m_isOn; }
  void SetIsOn(bool on) { Set(on, true); }
  void Set(bool on, bool sendCallback);
  QObject* Group() const;
  void SetGroup(QObject* owner);

 signals:
  void onValueChanged(bool on);
  void isOnChanged();
  void travelChanged();

 protected:
  void OnClick() override;

 private:
  void Change(bool on, bool sendCallback, bool animate);
  void SetTravel(double travel);

  bool m_isOn = false;
  bool m_flipsOnTap = true;
  double m_travel = 0;
  QPointer<ToggleGroup> m_group;
};

// Tells the toggles of one group about each other. It is a child of the object that they name.
class ToggleGroup : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

 signals:
  void TurnedOn(kelvo::Toggle* toggle, bool sendCallback);
};

}  // namespace kelvo
