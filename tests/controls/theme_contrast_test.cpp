/*
 * Measures the contrast ratio of theme colours that are seen together and fails where a pair falls
 * below the least it may have. One table holds the cases and one loop checks them, so a new use of
 * a colour needs just a row. The colours come straight from Theme, so changing one there can fail
 * several rows at once.
 */
#include <gtest/gtest.h>

#include "controls/theme.h"
#include "support/contrast.h"

namespace kelvo {
namespace {

// Words need 4.5 to 1 against what they stand on; large bold words and the edge of a control need 3 to 1.
constexpr double kText = 4.5;
constexpr double kLargeText = 3.0;
constexpr double kEdge = 3.0;

// One colour on another: ground is what lies directly behind fore, and what names the place in the
// failure message.
struct Pair {
  const char* what;
  QColor fore;
  QColor ground;
  double least;
};

TEST(ThemeContrast, TextAndTheEdgesOfControlsStandOutFromTheirGround) {
  using T = Theme;
  // A fore is repeated for each ground, since a colour that passes on the page may fail on a
  // tinted row. White on Button_Normal is held to kLargeText because that caption is bold.
  const Pair pairs[] = {
      {"text on the page", T::Text_Normal, T::Background, kText},
      {"text on a card", T::Text_Normal, T::Background_Light, kText},
      {"text in a field", T::Text_Normal, T::Field, kText},
      {"text on a pressed row", T::Text_Normal, T::Tint_Pressed, kText},
      {"quiet text on the page", T::Text_Muted, T::Background, kText},
      {"quiet text on a card", T::Text_Muted, T::Background_Light, kText},
      {"quiet text on a chosen row", T::Text_Muted, T::Tint, kText},
      {"orange words on the page", T::Orange_Text, T::Background, kText},
      {"orange words on a card", T::Orange_Text, T::Background_Light, kText},
      {"orange words on a sunny card", T::Orange_Text, T::Sun_Tint, kText},
      {"a warning on the page", T::Danger, T::Background, kText},
      {"a warning on a card", T::Danger, T::Background_Light, kText},
      {"a danger button's caption", T::Danger, T::Danger_Tint, kText},
      {"a quiet button's caption and links", T::Button_Pressed, T::Background_Light, kText},
      {"a secondary button's caption", T::Button_Pressed, T::Tint_Pressed, kText},
      {"white words on a pressed button", T::Text_On_Dark, T::Button_Pressed, kText},
      {"white words on danger", T::Text_On_Dark, T::Danger, kText},
      {"a primary button's bold caption", T::Text_On_Dark, T::Button_Normal, kLargeText},
      {"an empty tick box's ring in its card", T::Button_Normal, T::Background_Light, kEdge},
      {"an empty tick box's ring on the page", T::Button_Normal, T::Background, kEdge},
      {"an empty tick box's ring on a chosen row", T::Button_Normal, T::Tint, kEdge},
      {"a switch that is off, on a card", T::Edge, T::Background_Light, kEdge},
      {"a switch that is off, on the page", T::Edge, T::Background, kEdge},
      {"a switch's knob on the switch that is off", T::Field, T::Edge, kEdge},
      {"a switch's knob on the switch that is on", T::Field, T::Button_Normal, kEdge},
  };
  // EXPECT lets the loop go on after a failure, so one run lists every pair that falls short.
  for (const Pair& pair : pairs)
    EXPECT_GE(ContrastRatio(pair.fore, pair.ground), pair.least)
        << pair.what << ": " << pair.fore.name().toStdString() << " on " << pair.ground.name().toStdString();
}

}  // namespace
}  // namespace kelvo
