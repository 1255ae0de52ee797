/*
 * Starts the server as a real process on a temporary folder and checks what outlives it and what
 * it prints. A Program object stands for one run, and replacing it in its optional kills that run
 * before the next starts on the same folder. Requests go through the app's own Transport.
 */
#include <QCoreApplication>
#include <QProcess>

#include "family_fixture.h"
#include "service/service_fixture.h"

namespace kelvo {
namespace {

// The program, as a process of its own.
class Program {
 public:
  // Port 0 lets the system pick a free one, so the address has to be read from the output. The
  // loop ends when the address is announced or when no more output comes, and in the latter case
  // the address stays empty.
  Program(const QString& folder, const QString& today) {
    m_process.start(QCoreApplication::applicationDirPath() + "/kelvo-devserver",
                    {"--data-dir", folder, "--port", "0", "--sample", "--today", today});
    while (!output.contains("listening on") && m_process.waitForReadyRead()) output += m_process.readAll();
    address = output.section("listening on ", 1).trimmed();
  }
  ~Program() {
    // Killing gives the program no chance to save on its way out, so a later run finds just what
    // was already written.
    m_process.kill();
    m_process.waitForFinished();
  }

  QString output;
  QString address;

 private:
  QProcess m_process;
};

TEST(ServiceProgram, KeepsWhatItAcknowledgedWhenKilledAndPaysTheDaysItMissed) {
  const QTemporaryDir folder;
  std::optional<Program> program(std::in_place, folder.path(), "2025-03-12");
  ASSERT_TRUE(program->address.startsWith("https://localhost:"));
  Options options;
  options.caFile = folder.filePath("cert.pem");
  TestDevice device(options);
  RecordingDelegate app;
  Transport transport(*device.http, app);
  const auto post = [&](const QString& path, FormFields fields) {
    fields.Set("username", devserver::kSampleLogin);
    fields.Set("password", LocalService::kPassword);
    QJsonValue data;
    transport.Post(program->address + "/websvc2" + path, fields, {}, {},
                   [&](HttpExchange::Result, const QByteArray& text, const QString&) {
                     data = QJsonDocument::fromJson(text)["data"];
                   });
    // The handler writes to the local data, so the answer must have come before this returns.
    EXPECT_TRUE(device.WaitForAnswers());
    return data;
  };

  const QString child = Text(post("/addallowance", {{"name", "Cy"}, {"total", "1.00"}})["allowancepk"]);
  post("/setuserdetails", {{"autoapprove", "1"}});
  post("/setallowanceparams", {{"allowancepk", child}, {"weekly", "2.00"}});
  // Two weekly payments fall due between the two dates, so Cy's 1.00 becomes 1.00 + 2 * 2.00 =
  // 5.00.
  program.emplace(folder.path(), "2025-03-23");

  const QJsonValue later = post("/addallowance", {{"name", "Di"}, {"total", "0.00"}});
  // Keys must go on rising after a restart, or a new child could take over an existing one's key.
  EXPECT_GT(later["allowancepk"].toInt(), child.toInt());
  const QJsonValue children = post("/getallowances", {});
  EXPECT_EQ(Column(children, "name"), QStringList({"Maya", "Leo", "Nora", "Cy", "Di"}));
  EXPECT_EQ(Text(children[3]["total"]), "5.00");

  // Days that have been lived aren't lived again, nor paid twice.
  program.emplace(folder.path(), "2025-03-23");
  EXPECT_EQ(Text(post("/getallowances", {})[3]["total"]), "5.00");
}

TEST(ServiceProgram, PrintsTheSamplesSignInOnlyWhenItHasJustMadeIt) {
  const QTemporaryDir folder;
  std::optional<Program> program(std::in_place, folder.path(), "2025-03-12");
  EXPECT_THAT(program->output.toStdString(),
              testing::HasSubstr("sample family: family@example.com, password kelvo-sample, parental passcode 1234"));
  program.emplace(folder.path(), "2025-03-12");
  EXPECT_THAT(program->output.toStdString(), testing::Not(testing::HasSubstr("kelvo-sample")));
  EXPECT_THAT(program->output.toStdString(), testing::HasSubstr("delete that folder to start afresh"));
  EXPECT_FALSE(program->address.isEmpty());
}

}  // namespace
}  // namespace kelvo
