#pragma once

#include <QDateTime>
#include <QStringList>
#include <QTimeZone>

namespace kelvo::devserver {

QTimeZone ZoneNamed(const QString& name);
// The zones that a family can choose from.
QStringList ZoneNames();
// A device may name its zone in any way ("CET"), so an unknown name gives a zone with the device's offset.
QString GuessZone(const QString& name, int offsetSeconds, const QDateTime& now);

}  // namespace kelvo::devserver
