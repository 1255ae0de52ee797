#pragma once

#include <QString>
#include <memory>

#include "model/decimal.h"

namespace kelvo {

class JsonReader;

// An account that a child has beside the main balance, such as a savings goal.
class ExtraAccount {
 public:
  void Read(JsonReader& reader);
  void OnBeforeSerialize();
  void OnAfterDeserialize();

  bool HasGoal() const { return goalDV > 0; }
  bool ReachedGoal() const { return HasGoal() && totalDV >= goalDV; }
  // 0 to 100, rounded down.
  int GetProgressPercent() const;
  // The keys are not compared.
  bool Equals(const ExtraAccount* other) const;

  int pk = 0;
  QString name;
  QString currency;
  qint64 inserted = 0;
  QString total;
  Decimal totalDV;
  QString goal;
  Decimal goalDV;
  int order = 0;
  // The percentage of the child's earnings that goes here by itself.
  QString autodeposit;
  Decimal autodepositDV;
  QString image;
  int stopatgoal = 0;
};

using ExtraAccountPtr = std::shared_ptr<ExtraAccount>;

}  // namespace kelvo
