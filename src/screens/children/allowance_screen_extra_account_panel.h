#pragma once

#include <QPointer>

#include "controls/component_ext.h"
#include "controls/label.h"
#include "model/decimal.h"
#include "model/extra_account.h"

namespace kelvo {

// One tile of a child's account area: the account's name and balance and, for a savings goal, a ring that fills with
// what has been saved and a check mark that flashes once the goal is reached. It is filled once, before it first
// draws; the child's screen makes new tiles on every refresh.
class AllowanceScreenExtraAccountPanel : public ComponentExt {
  Q_OBJECT
  QML_NAMED_ELEMENT(AllowanceScreenExtraAccountPanelBase)
  Q_PROPERTY(kelvo::Label* name MEMBER Name REQUIRED)
  Q_PROPERTY(kelvo::Label* balance MEMBER Balance REQUIRED)
  // May be missing from a template; it is shown as far as its opacity.
  Q_PROPERTY(QQuickItem* checkMark MEMBER CheckMark)
  // 1 for an account with a goal, else 0.
  Q_PROPERTY(double ringFill READ RingFill NOTIFY fillChanged)
  // The share of the goal saved, 0 to 1.
  Q_PROPERTY(double progressFill READ ProgressFill NOTIFY fillChanged)

 public:
  explicit AllowanceScreenExtraAccountPanel(QQuickItem* parent = nullptr);
  ~AllowanceScreenExtraAccountPanel() override;

  // The main savings tile.
  void SetText(const QString& name, const Decimal& value, float progress);
  void SetExtraAccount(const ExtraAccount& account);
  void OnBlink(int count);

  double RingFill() const { return m_shown ? m_ring : 0; }
  double ProgressFill() const { return m_shown ? m_progress : 0; }
  double CheckMarkFill() const { return CheckMark ? CheckMark->opacity() : 0; }
  bool IsBlinking() const { return m_blinking; }

  // The share of `goal` that `total` makes up, held to 0..1; 0 without a goal.
  static float GoalProgress(const Decimal& total, const Decimal& goal);

  Label* Name = nullptr;
  Label* Balance = nullptr;
  QQuickItem* CheckMark = nullptr;

 signals:
  void fillChanged();

 protected:
  void componentComplete() override;

 private:
  void Draw();
  void SetCheckMarkFill(double fill);
  void FollowBlinker(bool follow);

  QString m_name;
  QString m_value;
  Decimal m_valueDV;
  float m_ring = 0;
  float m_progress = 0;
  bool m_shown = false;
  bool m_blinking = false;
};

// A tile that shows one small text. Nothing on the child's screen makes one; a template that holds one shows the text
// it was given, or nothing.
class AllowanceScreenExtraAccountSmallTextPanel : public ComponentExt {
  Q_OBJECT
  QML_NAMED_ELEMENT(AllowanceScreenExtraAccountSmallTextPanelBase)
  Q_PROPERTY(kelvo::Label* smallText MEMBER SmallText REQUIRED)

 public:
  using ComponentExt::ComponentExt;

  void SetText(const QString& text);

  Label* SmallText = nullptr;

 protected:
  void componentComplete() override;

 private:
  QString m_smalltext;
};

}  // namespace kelvo
