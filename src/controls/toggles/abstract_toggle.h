#pragma once

#include <QQmlListProperty>
#include <QQmlParserStatus>

#include "controls/button.h"

namespace kelvo {

// A toggle that a tap can only turn on; its group turns it off again.
class AbstractToggle : public Button {
  Q_OBJECT
  QML_NAMED_ELEMENT(AbstractToggle)
  QML_UNCREATABLE("Use one of its looks")
  Q_PROPERTY(bool isOn READ IsOn WRITE SetIsOn NOTIFY isOnChanged)
  // When false, turning on a toggle that is on already is announced too.
  Q_PROPERTY(bool fireEventOnlyOnChange MEMBER FireEventOnlyOnChange)

 public:
  using Button::Button;

  bool IsOn() const { return m_IsOn; }
  void SetIsOn(bool on) { Set(on); }

  bool FireEventOnlyOnChange = true;

 signals:
  void AbstractToggleOn(kelvo::AbstractToggle* toggle);
  void isOnChanged();

 protected:
  // Draws the state.
  virtual void UpdateToggleState(bool on) = 0;

  void OnClick() override { Set(true); }
  void OnSubmit() override { Set(!m_IsOn); }
  void componentComplete() override;

 private:
  void Set(bool on);

  bool m_IsOn = false;
};

// Keeps at most one of its toggles on, the first to begin with: `ColoredToggleGroup { toggles: [one, two] }`.
class AbstractToggleGroup : public QObject, public QQmlParserStatus {
  Q_OBJECT
  QML_ANONYMOUS
  Q_INTERFACES(QQmlParserStatus)
  Q_PROPERTY(QQmlListProperty<kelvo::AbstractToggle> toggles READ ToggleList)

 public:
  using QObject::QObject;

  const QList<AbstractToggle*>& Toggles() const { return m_toggles; }
  // -1 when none is on.
  int SelectedIndex() const;
  void SetSelectedIndex(int index);

 signals:
  void onToggleChanged(int index, kelvo::AbstractToggle* toggle);

 protected:
  void classBegin() override {}
  void componentComplete() override;

 private:
  QQmlListProperty<AbstractToggle> ToggleList() { return {this, &m_toggles}; }
  void OnToggleOn(AbstractToggle* toggle);

  QList<AbstractToggle*> m_toggles;
  bool m_bStartFinished = false;
};

}  // namespace kelvo
