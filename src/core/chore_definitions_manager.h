#pragma once

#include <QObject>
#include <vector>

#include "model/chore_definition.h"
#include "platform/single_instance.h"
#include "service/error_response.h"

namespace kelvo {

class AllowanceServer;

// The family's chore library: loaded on demand, and dropped whenever the sign-in is renewed.
class ChoreDefinitionsManager : public QObject, public SingleInstance<ChoreDefinitionsManager> {
  Q_OBJECT

 public:
  explicit ChoreDefinitionsManager(AllowanceServer& server) : m_server(server) {}

  const std::vector<ChoreDefinitionPtr>& Definitions() const { return m_definitions; }
  bool IsLoad() const { return m_isLoad; }

  // A failure leaves the library empty and not loaded.
  void LoadDefinitions(Callback<> onSuccess, FailureCallback onFailure);
  void RemoveDefinition(int pk, Callback<> onSuccess, FailureCallback onFailure);
  // Raises no event.
  void Clear();

 signals:
  void UpdatedDefinitions();

 private:
  AllowanceServer& m_server;
  std::vector<ChoreDefinitionPtr> m_definitions;
  bool m_isLoad = false;
};

}  // namespace kelvo
