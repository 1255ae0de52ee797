#include "devserver/net/form.h"

#include <QRegularExpression>
#include <algorithm>
#include <functional>

namespace kelvo::devserver {
namespace {

// Matches `; name=value` or `; name="value"` in a header. Made once: a body may hold a great many parts.
QRegularExpression ParameterPattern(const char* name) {
  return QRegularExpression(QString(";\\s*%1").arg(name) + R"re(=(?|"([^"]*)"|([^;\s]*)))re",
                            QRegularExpression::CaseInsensitiveOption);
}

std::optional<QString> Parameter(const QByteArray& header, const QRegularExpression& pattern) {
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

// Each byte is looked at a bounded number of times: a part's headers end is looked for inside that part alone, so that
// a body of parts without one can't make every part search to the end, and the delimiter is looked for with a search
// whose time doesn't grow with the boundary's length, which the sender chooses.
Form ParseMultipart(const QByteArray& boundary, const QByteArray& body) {
  Form form;
  const QByteArray text = "\r\n" + body;
  const QByteArray delimiter = "\r\n--" + boundary;
  const std::boyer_moore_searcher searcher(delimiter.begin(), delimiter.end());
  const auto find = [&](qsizetype from) -> qsizetype {
    const auto found = std::search(text.begin() + from, text.end(), searcher);
    return found == text.end() ? -1 : found - text.begin();
  };
  for (qsizetype at = find(0); at >= 0;) {
    const qsizetype start = at + delimiter.size();
    at = find(start);
    if (at < 0) break;
    const qsizetype gap = QByteArrayView(text).sliced(start, at - start).indexOf("\r\n\r\n");
    if (gap < 0) continue;
    const QByteArray headers = text.sliced(start, gap);
    const QByteArray content = text.sliced(start + gap + 4, at - start - gap - 4);
    static const QRegularExpression kName = ParameterPattern("name");
    static const QRegularExpression kFileName = ParameterPattern("filename");
    const auto name = Parameter(headers, kName);
    if (!name) continue;
    if (Parameter(headers, kFileName)) {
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
  static const QRegularExpression kBoundary = ParameterPattern("boundary");
  const QByteArray boundary = Parameter(contentType, kBoundary).value_or("").toUtf8();
  // The longest that a boundary may be, which also bounds the work of looking for it.
  constexpr qsizetype kLongestBoundary = 70;
  return boundary.size() <= kLongestBoundary ? ParseMultipart(boundary, body) : Form();
}

}  // namespace kelvo::devserver
