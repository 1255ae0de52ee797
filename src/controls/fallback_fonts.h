#pragma once

#include <QString>

namespace kelvo::FallbackFonts {

// Quicksand draws Latin letters only. Cyrillic, Hangul, Han and kana come from Noto faces of the same weight, and Han
// in the forms that the interface language writes: a character is drawn one way in Chinese and another in Japanese.
// For a language such as "ZH"; call again when the language changes. Qt keeps the faces that it has already found for a
// font and size, so Han that is on screen keeps its forms until the app starts again. A family name of its own for
// each language, or a list of families, doesn't change that: Qt keeps the faces under the face it found first,
// Quicksand, whatever name was asked for.
void Use(const QString& language);

}  // namespace kelvo::FallbackFonts
