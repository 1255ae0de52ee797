/*
 * Parses command lines together with an environment made for the test. Parse gives either the
 * options or an exit with a message and a code; std::get throws if it is the other one, so each
 * test also checks which of the two came back.
 */
#include "platform/options.h"

#include <gmock/gmock.h>

#include "support/printers.h"

namespace kelvo {
namespace {

TEST(Options, ArgumentsHoldOverTheEnvironment) {
  QProcessEnvironment environment;
  environment.insert("KELVO_HOST", "ignored.example");
  environment.insert("KELVO_DATA_DIR", "/data/second");
  // One argument is given as two words and the other with an equals sign; both forms have to work.
  const auto options =
      std::get<Options>(Options::Parse({"kelvo", "--host", "localhost:8443", "--device=tablet"}, environment));
  EXPECT_EQ(options.host, "localhost:8443");
  // No web host was given, so it follows the host.
  EXPECT_EQ(options.webHost, "localhost:8443");
  // The folder comes from the environment because no argument names one.
  EXPECT_EQ(options.dataDir, "/data/second");
  EXPECT_EQ(options.device, DeviceKind::Tablet);
  EXPECT_FALSE(options.verbose);
}

TEST(Options, DebugLinesAreAskedForByAnArgumentOrTheEnvironment) {
  const struct {
    QString verbose;
    bool argument;
    bool expected;
  } cases[] = {{"", false, false}, {"0", false, false}, {"1", false, true}, {"", true, true}, {"0", true, true}};
  for (const auto& [verbose, argument, expected] : cases) {
    QProcessEnvironment environment;
    // An empty text in the cases stands for a variable that is not set at all. A "0" counts as
    // off, but does not hold back the argument.
    if (!verbose.isEmpty()) environment.insert("KELVO_VERBOSE", verbose);
    QStringList arguments{"kelvo", "--host", "localhost:8443"};
    if (argument) arguments << "--verbose";
    EXPECT_EQ(std::get<Options>(Options::Parse(arguments, environment)).verbose, expected)
        << verbose << ' ' << argument;
  }
}

TEST(Options, SaysWhatIsWrongInsteadOfStarting) {
  const struct {
    QString arguments;
    QString said;
    bool fails;
  } cases[] = {
      {"kelvo", "--host", true},
      {"kelvo --host http://a.example", "not a HOST", true},
      {"kelvo --host a.example --device watch", "phone or tablet", true},
      {"kelvo --host a.example --ca-file /nowhere.pem", "/nowhere.pem", true},
      {"kelvo --colour", "colour", true},
      {"kelvo --help", "KELVO_CA_FILE", false},
      {"kelvo --help", "KELVO_VERBOSE", false},
  };
  for (const auto& [arguments, said, fails] : cases) {
    // The environment is empty, so a host has to come from the arguments. Help is the exception:
    // it is given without a host and with code 0.
    const auto exit = std::get<Options::Exit>(Options::Parse(arguments.split(' '), {}));
    EXPECT_TRUE(exit.message.contains(said)) << arguments << ": " << exit.message;
    EXPECT_EQ(exit.code != 0, fails) << arguments;
  }
}

}  // namespace
}  // namespace kelvo
