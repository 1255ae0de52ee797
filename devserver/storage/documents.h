#pragma once

#include <QByteArray>
#include <optional>

#include "devserver/rules/family.h"

// The stored form of a family and of an archive page.
namespace kelvo::devserver {

QByteArray Encode(const Family& family);
QByteArray Encode(const History& page);
std::optional<Family> DecodeFamily(const QByteArray& bytes);
std::optional<History> DecodeHistory(const QByteArray& bytes);

}  // namespace kelvo::devserver
