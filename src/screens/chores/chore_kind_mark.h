#pragma once

#include <QQmlEngine>

#include "controls/icon.h"
#include "model/chore_types.h"

namespace kelvo {

class ChoreAssignment;

// The icon before a chore group's status that tells its kind: a tick in a ring for a required chore, a star for a
// reward, a raised hand for one up for grabs; nothing for a group without a chore.
class ChoreKindMark : public Icon {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(Kind kind READ CurrentKind NOTIFY kindChanged)

 public:
  enum class Kind { None, Required, Reward, UpForGrabs };
  Q_ENUM(Kind)

  explicit ChoreKindMark(QQuickItem* parent = nullptr);

  // The kind of `chore`; none without one.
  static Kind Of(const ChoreAssignment* chore);
  Kind CurrentKind() const { return m_kind; }
  void SetKind(Kind kind);

 signals:
  void kindChanged();

 private:
  Kind m_kind = Kind::None;
};

}  // namespace kelvo
