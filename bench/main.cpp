// Prints "name measured limit" for every figure, or for those named as arguments, and fails if one is over its limit.

#include <QCoreApplication>
#include <cstdio>

#include "figure.h"
#include "start_up.h"
#include "support/environment.h"

int main(int argc, char** argv) {
  if (const std::optional<int> child = kelvo::bench::RunChild(argc, argv)) return *child;
  const kelvo::TestEnvironment environment(argc, argv);
  const QStringList wanted = QCoreApplication::arguments().mid(1);

  bool withinLimits = true;
  for (const kelvo::bench::Figure* figure : kelvo::bench::Figure::All()) {
    if (!wanted.isEmpty() && !wanted.contains(QString::fromStdString(figure->name))) continue;
    const double measured = figure->measure();
    std::printf("%s %.2f %.2f\n", figure->name.c_str(), measured, figure->limit);
    std::fflush(stdout);
    withinLimits = withinLimits && measured <= figure->limit;
  }
  return withinLimits ? 0 : 1;
}
