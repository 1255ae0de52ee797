#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace kelvo::bench {

// When the program was started as one of the figures' children, runs that and gives its exit code.
std::optional<int> RunChild(int argc, char** argv);
// Resident memory of this process.
long ResidentKilobytes();
// The role that shows the sample family's home list from the service at `host`, and prints its resident memory.
int ShowHome(const QString& host, const QString& caFile);
// The role that opens every screen of the sample family's app at the service at `host`, the slowest ones many times,
// and prints the least time of the slowest one's own, in seconds.
int OpenScreens(const QString& host, const QString& caFile);
// The role that opens and closes every screen of the sample family's app at the service at `host` for the given
// numbers of rounds in all, and prints its resident memory after each.
int ReopenScreens(const QString& host, const QString& caFile, const QStringList& rounds);

}  // namespace kelvo::bench
