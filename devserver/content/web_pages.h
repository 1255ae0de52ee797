#pragma once

#include <QByteArray>
#include <QString>

namespace kelvo::devserver {

// The terms, privacy and help pages that the app links to; empty for any other path.
QByteArray WebPage(const QString& path);

}  // namespace kelvo::devserver
