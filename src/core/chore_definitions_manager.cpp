/*
 * Holds a local copy of the chore definitions. Loading and removing go to the server first, and
 * the copy changes only once the answer arrives, before the caller's callback runs.
 */
#include "core/chore_definitions_manager.h"

#include "core/merge_then.h"
#include "service/allowance_server.h"

namespace kelvo {

void ChoreDefinitionsManager::LoadDefinitions(Callback<> onSuccess, FailureCallback onFailure) {
  const auto merge = [this](const ChoreDefinitionArrayResponse& response) {
    m_definitions = response.data.choredefinitions;
    m_isLoad = true;
    emit UpdatedDefinitions();
  };
  const auto fail = [this, onFailure](const ErrorResponsePtr& error) {
    // An error marked signInEnded leaves the copy alone; after others it is emptied before the
    // caller hears of the failure.
    if (!error->signInEnded) Clear();
    onFailure(error);
  };
  m_server.GetChoreDefinitions(MergeThen<ChoreDefinitionArrayResponse>(this, onSuccess, merge), {this, fail});
}

void ChoreDefinitionsManager::RemoveDefinition(int pk, Callback<> onSuccess, FailureCallback onFailure) {
  const auto merge = [this, pk](const ChoreDefinitionPkResponse&) {
    const auto removed = std::erase_if(m_definitions, [pk](const auto& definition) { return definition->pk == pk; });
    // A pk that is not in the copy raises no event, but onSuccess still runs.
    if (removed > 0) emit UpdatedDefinitions();
  };
  m_server.DeleteChoreDefinition(pk, MergeThen<ChoreDefinitionPkResponse>(this, onSuccess, merge), onFailure);
}

void ChoreDefinitionsManager::Clear() {
  m_definitions.clear();
  m_isLoad = false;
}

}  // namespace kelvo
