#pragma once

#include <QString>
#include <map>

namespace kelvo {

class LocalService;

// Every balance of the child by account key (0 the main account), as the service holds it. It adds a failure where
// the app's manager holds anything else: every cent must agree.
std::map<int, QString> AgreedBalances(LocalService& service, const QString& child);

}  // namespace kelvo
