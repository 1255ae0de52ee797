#include "devserver/net/form.h"

#include <QRegularExpression>

namespace kelvo::devserver {
namespace {

// The value of `name=value` or `name="value"` in a header.
std::optional<QString> Parameter(const QByteArray& header, const QString& name) {
  const QRegularExpression pattern(";\\s*" + name + R"re(=(?|"([^"]*)"|([^;\s]*)))re",
                                   QRegularExpression::CaseInsensitiveOption);
  const auto match = pattern.match(QString::fromUtf8(header));
  return match.hasMatch() ? std::optional(match.captured(1)) : std::nullopt;
}

QString Unescape(QByteArray text) { return QString::fromUtf8(QByteArray::fromPercentEncoding(text.replace('+', ' '))); }

Form ParseUrlEncoded(const QByteArray& body) {
  Form form;
  for (const QByteArray& pair : body.split('&')) {
    const qsizetype equals = pair.indexOf('=');
    if (equals > 0) form.fields[Unescape(pair.first(equals))] = Unescape(pair.sliced(equals + 1));
  }
  return form;
}

Form ParseMultipart(const QByteArray& boundary, const QByteArray& body) {
  Form form;
  const QByteArray text = "\r\n" + body;
  const QByteArray delimiter = "\r\n--" + boundary;
  for (qsizetype at = text.indexOf(delimiter); at >= 0;) {
    const qsizetype start = at + delimiter.size();
    at = text.indexOf(delimiter, start);
    const qsizetype gap = text.indexOf("\r\n\r\n", start);
    if (at < 0 || gap < 0 || gap > at) continue;
    const QByteArray headers = text.sliced(start, gap - start);
    const QByteArray content = text.mid(gap + 4, std::max<qsizetype>(0, at - gap - 4));
    const auto name = Parameter(headers, "name");
    if (!name) continue;
    if (Parameter(headers, "filename")) {
      form.files[*name] = content;
    } else {
      form.fields[*name] = QString::fromUtf8(content);
    }
  }
  return form;
}

}  // namespace

Form ParseForm(const QByteArray& contentType, const QByteArray& body) {
  if (!contentType.toLower().startsWith("multipart/")) return ParseUrlEncoded(body);
  return ParseMultipart(Parameter(contentType, "boundary").value_or("").toUtf8(), body);
}

}  // namespace kelvo::devserver
