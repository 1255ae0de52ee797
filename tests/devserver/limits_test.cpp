/*
 * Checks the service's size limits from both sides: what just fits is taken, and what goes past is
 * refused. The ServiceForms tests hand bodies in memory straight to ParseForm. The ServiceLimits
 * tests go through a running service, with RawClient writing the HTTP by hand where the framing
 * matters and StatusFor where just the length of a field does. Part builds the multipart pieces
 * for both groups, so their heads must name x as the boundary.
 */
#include <QSslConfiguration>
#include <QSslSocket>

#include "devserver/net/form.h"
#include "devserver/net/http.h"
#include "devserver/requests/reader.h"
#include "family_fixture.h"

namespace kelvo {
namespace {

using devserver::kLongestBody;
using devserver::Reader;

// The division rounds down, so the result doesn't exceed size: a piece of 5 bytes and a size of 12
// give two copies, 10 bytes. An empty piece would divide by zero.
QByteArray Repeated(const QByteArray& piece, qint64 size) { return piece.repeated(size / piece.size()); }

// Each part opens with its delimiter and ends with a line break, so parts can be strung together
// directly, but the caller has to add the closing "--x--". Without a file name the part is a plain
// field.
QByteArray Part(const QByteArray& name, const QByteArray& value, const QByteArray& file = {}) {
  return "--x\r\nContent-Disposition: form-data; name=\"" + name + '"' +
         (file.isEmpty() ? "" : "; filename=\"" + file + '"') + "\r\n\r\n" + value + "\r\n";
}

TEST(ServiceForms, ReadFieldsAndFilesOfAMultipartBody) {
  const devserver::Form form =
      devserver::ParseForm("multipart/form-data; boundary=x",
                           Part("a", "one") + Part("p", "\x01\r\n\x02", "p.jpg") + Part("b", "") + "--x--");
  EXPECT_EQ(form.fields, (devserver::Fields{{"a", "one"}, {"b", ""}}));
  ASSERT_EQ(form.files.size(), 1U);
  // The line break inside the file isn't followed by the delimiter, so it belongs to the content
  // and must survive along with the control bytes.
  EXPECT_EQ(form.files.at("p"), "\x01\r\n\x02");

  // A boundary is at most 70 characters. A longer one, which a head has room for, would make every search for it slow.
  for (const qsizetype length : {70, 71, 60'000}) {
    const QByteArray boundary(length, 'x');
    // The body is well formed at each length, so the boundary's length alone decides whether the
    // field is found.
    const QByteArray body =
        "--" + boundary + "\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\none\r\n--" + boundary + "--";
    const auto fields = devserver::ParseForm("multipart/form-data; boundary=" + boundary, body).fields;
    EXPECT_EQ(fields.size(), length <= 70 ? 1U : 0U) << length;
  }
}

// Each of these at the largest body the service takes would have kept a reader that searched the rest of the body for
// every part busy for hours; the test's time limit stands for that.
TEST(ServiceForms, ReadAHostileMultipartBodyInOnePass) {
  // Just the last piece makes complete parts, so just that one may yield a field, and its
  // repetitions collapse into a single entry.
  const struct {
    const char* name;
    QByteArray piece;
    devserver::Fields fields;
  } cases[] = {
      {"delimiters alone", "--x\r\n", {}},
      {"parts whose headers never end", "--x\r\nContent-Disposition: form-data; name=\"a\"\r\n", {}},
      {"empty boundaries", "\r\n--\r\n\r\n", {}},
      {"one field over and over", Part("a", "v"), {{"a", "v"}}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    // The piece that starts with a line break is the one for an empty boundary, where a delimiter
    // shrinks to "--".
    const QByteArray boundary = each.piece.startsWith("\r\n") ? "" : "x";
    // None of these bodies has the closing delimiter, yet the repeated field must still be read.
    const devserver::Form form =
        devserver::ParseForm("multipart/form-data; boundary=" + boundary, Repeated(each.piece, kLongestBody));
    EXPECT_EQ(form.fields, each.fields);
    EXPECT_TRUE(form.files.empty());
  }
}

// Speaks HTTP over TLS to the service byte by byte, as a hostile client would.
class RawClient {
 public:
  struct Answer {
    int status = 0;
    QByteArray body;
  };

  // The service's own certificate takes the place of the default authorities, so the handshake
  // succeeds with that one. The reader is connected before the socket, and the constructor waits
  // for encryption so that Send can follow at once. A failed handshake is recorded, but the test
  // goes on.
  RawClient(const LocalService& service, TestDevice& device) : m_device(device) {
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setCaCertificates(QSslCertificate::fromPath(service.CertificatePath()));
    m_socket.setSslConfiguration(tls);
    QObject::connect(&m_socket, &QIODevice::readyRead, [this] { m_received += m_socket.readAll(); });
    m_socket.connectToHostEncrypted("localhost", service.Port());
    EXPECT_TRUE(device.WaitUntil([this] { return m_socket.isEncrypted(); }));
  }

  // Each line in headers must bring its own line break, because the last one added here is the
  // blank line that ends the head.
  static QByteArray Head(const QByteArray& path, const QByteArray& headers) {
    return "POST /websvc2" + path + " HTTP/1.1\r\nHost: localhost\r\n" + headers + "\r\n";
  }

  void Send(const QByteArray& bytes) { m_socket.write(bytes); }

  // The next whole answer; a status of 0 if none comes.
  Answer Next() {
    qsizetype end = -1;
    qsizetype length = 0;
    // The condition runs again as bytes arrive, and its last run leaves end and length for the
    // code below. "Content-Length: " has 16 characters, hence the offset, and the answer must
    // spell it exactly so. With the head ending at 50 and a length of 20, the answer is whole at
    // 74 bytes.
    const bool whole = m_device.WaitUntil([&] {
      end = m_received.indexOf("\r\n\r\n");
      if (end < 0) return false;
      const qsizetype at = m_received.indexOf("Content-Length: ");
      length = m_received.mid(at + 16, m_received.indexOf("\r\n", at) - at - 16).toLongLong();
      return m_received.size() >= end + 4 + length;
    });
    if (!whole) return {};
    // The status follows the 9 characters of "HTTP/1.1 ".
    Answer answer{m_received.mid(9, 3).toInt(), m_received.mid(end + 4, length)};
    // Removes this answer alone, so bytes of a following one stay for the next call.
    m_received.remove(0, end + 4 + length);
    return answer;
  }

 private:
  TestDevice& m_device;
  QSslSocket m_socket;
  QByteArray m_received;
};

class ServiceLimits : public FamilyTest {
 protected:
  // Feedback, which needs no sign-in and writes a file, with a picture that takes the body to `size`.
  static QByteArray FeedbackOf(qint64 size) {
    const QByteArray fields = Part("fromemail", "pat@example.com") + Part("message", "Hello");
    // The 100 bytes held back leave room for the last part's head and the closing delimiter. These
    // take 82, so the body ends 18 bytes short of size, within the 200 that the test below allows.
    return fields + Part("padding", QByteArray(size - fields.size() - 100, 'p'), "p.jpg") + "--x--\r\n";
  }
  static QByteArray MultipartHead(qint64 length) {
    return RawClient::Head("/sendfeedback", "Content-Type: multipart/form-data; boundary=x\r\nContent-Length: " +
                                                QByteArray::number(length) + "\r\n");
  }
};

TEST_F(ServiceLimits, TakeBodiesUpToTheLimitOneAfterAnother) {
  RawClient client(service, device);
  const QByteArray body = FeedbackOf(kLongestBody);
  ASSERT_LE(body.size(), kLongestBody);
  ASSERT_GE(body.size(), kLongestBody - 200);
  // The second round shows that the connection is still usable after a body of nearly the full
  // size.
  for (int request = 0; request < 2; ++request) {
    client.Send(MultipartHead(body.size()) + body);
    const RawClient::Answer answer = client.Next();
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(QJsonDocument::fromJson(answer.body)["status"].toInt(-1), 0);
  }
  EXPECT_EQ(Outbox().size(), 2);
}

TEST_F(ServiceLimits, RefuseALongerBodyBeforeItHasCome) {
  RawClient client(service, device);
  // Just the head is sent. A service that waited for the body would give no answer, and Next would
  // return 0.
  client.Send(MultipartHead(kLongestBody + 1));
  EXPECT_EQ(client.Next().status, 413);
  EXPECT_THAT(Outbox(), testing::IsEmpty());
}

// Without a length the body is counted as it comes; the last chunk is never sent, so only a cut gives an answer.
TEST_F(ServiceLimits, CutOffABodyInChunksOnceItIsTooLong) {
  RawClient client(service, device);
  client.Send(RawClient::Head("/sendfeedback", "Transfer-Encoding: chunked\r\n"));
  const QByteArray chunk = "fromemail=pat%40example.com&message=" + QByteArray(64 * 1024, 'm');
  // Chunk sizes are written in hexadecimal: the chunk is 36 + 65536 = 65572 bytes, sent as 10024.
  const QByteArray framed = QByteArray::number(chunk.size(), 16) + "\r\n" + chunk + "\r\n";
  // The quotient rounds down, so four more chunks take the body more than three chunks past the
  // limit.
  client.Send(framed.repeated(static_cast<qsizetype>(kLongestBody / chunk.size() + 4)));
  EXPECT_EQ(client.Next().status, 413);
  EXPECT_THAT(Outbox(), testing::IsEmpty());
}

TEST_F(ServiceLimits, TakeTextsUpToTheirLimits) {
  const struct {
    const char* path;
    const char* field;
    qsizetype longest;
    devserver::Fields others;
  } cases[] = {
      {"/addallowance", "name", Reader::kLongestName, {{"total", "0.00"}}},
      {"/setchoredefinition", "name", Reader::kLongestName, {}},
      {"/setchoredefinition", "description", Reader::kLongestNote, {{"name", "Dust"}}},
      {"/allowancespend", "description", Reader::kLongestNote, {{"accountpk", "0"}, {"spend", "1.00"}}},
      {"/sendfeedback", "message", Reader::kLongestFeedback, {{"fromemail", "pat@example.com"}}},
      {"/reportunexpectederror", "message", Reader::kLongestReport, {}},
      {"/imagesearch", "search", Reader::kLongestLine, {}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(std::string(each.path) + ' ' + each.field);
    devserver::Fields fields = each.others;
    fields[each.field] = QString(each.longest, 'a');
    EXPECT_EQ(StatusFor(ann, each.path, fields), 0);
    // The same request with one more letter must fail. The name differs from the one just saved,
    // so /addallowance refuses it for its length and not as a duplicate.
    fields[each.field] += 'a';
    EXPECT_EQ(StatusFor(ann, each.path, fields), -104);
  }
}

}  // namespace
}  // namespace kelvo
