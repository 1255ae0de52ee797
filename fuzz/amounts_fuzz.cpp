// Reads amounts as the service writes them and as a user types them on phones of several cultures, and checks that
// whatever is read is written so that it reads back as the same amount.
//
// An input is a culture's number on its first line (as a digit) and one amount on each line after it.

#include <array>

#include "fuzz/fuzz_world.h"
#include "model/decimal.h"
#include "model/profile_locale.h"

namespace kelvo::fuzz {
namespace {

// Points, commas, blanks and apostrophes between groups, and minus signs that are not "-".
constexpr std::array kCultures{"en_US", "de_DE", "fr_FR", "de_CH", "sv_SE",
                               "hi_IN", "ja_JP", "pt_BR", "es_MX", "nb_NO"};

void CheckService(const QString& text) {
  const std::optional<Decimal> read = Decimal::Parse(text);
  if (!read) return;
  const QString written = read->ToString();
  const std::optional<Decimal> again = Decimal::Parse(written);
  Require(again && *again == *read && again->ToString() == written, "an amount reads differently than it prints",
          text + " -> " + written);

  const QString wire = ProfileLocale::AsCurrencyNoSymbolUSLocale(*read);
  Decimal cents;
  Require(ProfileLocale::TryParseUSLocaleDecimal(wire, cents) &&
              cents == read->Round(2, Decimal::Rounding::HalfAwayFromZero),
          "the service's form of an amount reads back as another", text + " -> " + wire);

  // Each side names the same amount on purpose: the arithmetic must give it back unchanged.
  // NOLINTNEXTLINE(misc-redundant-expression)
  Require(*read - *read == 0 && *read * 1 == *read && *read / 1 == *read && *read + 0 == *read,
          "an amount is not itself", written);
  Require(read->Round(2) == read->Round(2).Round(2), "rounding twice differs from once", written);
  Require(read->Floor() <= *read && *read <= read->Ceiling(), "an amount lies outside its floor and ceiling", written);
}

void CheckTyped(const QString& text) {
  Decimal typed;
  if (!ProfileLocale::TryParse(text, typed)) return;
  ProfileLocale::AsCurrency(typed, "EUR");
  const QString plain = ProfileLocale::AsLocaleString(typed);
  Decimal plainAgain;
  Require(ProfileLocale::TryParse(plain, plainAgain) && plainAgain == typed, "a plain number reads back as another",
          text + " -> " + plain);
  // Finer amounts are shown to the cent.
  if (typed.Round(2) != typed) return;
  for (const bool useMinusSign : {true, false}) {
    const QString shown = ProfileLocale::AsCurrencyNoSymbol(typed, useMinusSign);
    Decimal again;
    Require(ProfileLocale::TryParse(shown, again) && again == typed, "an amount in an edit field reads back as another",
            text + " -> " + shown);
  }
}

}  // namespace
}  // namespace kelvo::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kelvo;
  fuzz::World& world = fuzz::World::Get();
  fuzz::Input input(data, size);
  const QString culture = input.TakeLine();
  world.UseLocale(fuzz::kCultures[culture.isEmpty() ? 0 : culture.front().unicode() % fuzz::kCultures.size()]);

  std::optional<Decimal> previous;
  while (!input.IsEmpty()) {
    const QString text = input.TakeLine();
    fuzz::CheckService(text);
    fuzz::CheckTyped(text);
    int whole = 0;
    ProfileLocale::TryParseUSLocaleInt32(text, whole);

    const std::optional<Decimal> read = Decimal::Parse(text);
    if (read && previous) {
      fuzz::Require(*read + *previous == *previous + *read && *read * *previous == *previous * *read,
                    "adding or multiplying depends on the order", text);
      fuzz::Require(std::is_eq(*read <=> *previous) ? *read == *previous : *read != *previous,
                    "comparing disagrees with equality", text);
      fuzz::Require((*read <=> *previous) == (*read - *previous <=> 0), "comparing disagrees with subtracting", text);
    }
    if (read) previous = read;
  }
  return 0;
}
