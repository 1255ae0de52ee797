/*
 * Runs the development server: it opens the store, listens for HTTPS requests and web sockets, and
 * passes the news from each request on to the sockets. A request goes through `Receive`, which may
 * spoil it as planned, then `Answer`, which has the service carry it out, and `Deliver`, which
 * replies and publishes. `Start` must succeed before there is a port to connect to. The remaining
 * methods let a test plan faults and look at what happened.
 */
#include "devserver/server.h"

#include <QDir>
#include <QPointer>
#include <QTimer>
#include <QWebSocket>
#include <deque>
#include <variant>

#include "devserver/content/sample.h"
#include "devserver/net/certificate.h"
#include "devserver/net/listener.h"
#include "devserver/requests/service.h"

namespace kelvo::devserver {
namespace {

constexpr QLatin1String kPrefix("/websvc2/");

// The path by which a request is routed, spoilt and recorded.
QString ShortPath(const Request& request) {
  // The slash that ends the prefix is kept, so "/websvc2/login" becomes "/login". Faults have to
  // be planned under this short form.
  return request.isPost && request.path.startsWith(kPrefix) ? request.path.sliced(kPrefix.size() - 1) : request.path;
}

}  // namespace

// Joins the listener, the service and the sockets, and spoils the requests that it has been asked to.
class Server::Private {
 public:
  // The callbacks hold `this`, so the object must stay where it was made; `Server` keeps it behind
  // a pointer.
  explicit Private(Options options) : context{std::move(options), {}, {}} {
    QObject::connect(&listener, &QAbstractHttpServer::newWebSocketConnection, &sockets, [this] {
      while (listener.hasPendingWebSocketConnections()) sockets.Adopt(listener.nextPendingWebSocketConnection());
    });
  }

  void Receive(const Request& request, QTcpSocket* connection) {
    const QString path = ShortPath(request);
    // Recorded before any fault is chosen, so spoilt requests are on record too.
    if (context.options.disposable) requests[path].push_back(request.form.fields);
    std::variant<Fault, Status> fault;
    // Planned faults are used up in order and come before the spoiler, which isn't asked while any
    // are left for the path. A used-up queue stays in the map, hence the check for an empty one.
    if (const auto planned = faults.find(path); planned != faults.end() && !planned->second.empty()) {
      fault = planned->second.front();
      planned->second.pop_front();
    } else if (const auto chosen = spoiler ? spoiler(path, request.form.fields) : std::nullopt) {
      fault = *chosen;
    } else {
      return Answer(request, connection);
    }
    // A planned refusal is sent without the service seeing the request, so nothing changes in the
    // family's data.
    if (const auto* status = std::get_if<Status>(&fault)) return Listener::Send(*connection, Service::Refusal(*status));

    switch (std::get<Fault>(fault)) {
      case Fault::HttpError: return Listener::Send(*connection, {"text/plain", "Failed on purpose", 500});
      case Fault::NotJson: return Listener::Send(*connection, {"text/html", "<p>Failed on purpose</p>"});
      // Only kept for now: the service carries it out when `ReleaseStalled` is called. The
      // connection may close in the meantime.
      case Fault::Stall: stalled.emplace_back(request, connection); return;
      // From here to `BadGateway` the request is carried out in full and only its reply is spoilt,
      // so its changes stay although the sender sees a failure.
      case Fault::Truncated:
        return Answer(request, connection, [](Reply reply) {
          reply.body.truncate(reply.body.size() / 2);
          return reply;
        });
      case Fault::WrongJson:
        return Answer(request, connection, [](Reply reply) {
          reply.body = R"({"status":0,"data":[null,-1,"0.00",{"allowancepk":"none"}],"updatecount":"many"})";
          return reply;
        });
      case Fault::BadGateway:
        return Answer(request, connection, [](const Reply&) { return Reply{"text/plain", "Bad gateway", 502}; });
      // Carried out without a connection to reply to, then dropped like `Drop`, which never
      // reaches the service.
      case Fault::DropAnswer: Answer(request, nullptr); [[fallthrough]];
      case Fault::Drop:
        // Not from inside the connection's own read.
        QMetaObject::invokeMethod(connection, &QTcpSocket::abort, Qt::QueuedConnection);
    }
  }

  void Answer(const Request& request, QTcpSocket* connection, const std::function<Reply(Reply)>& spoil = {}) {
    if (!request.isPost) return Deliver({service.Get(request.path), {}}, connection, spoil);
    if (!request.path.startsWith(kPrefix)) return Deliver({NotFound(), {}}, connection, spoil);
    // The guarded pointer becomes null if the socket is destroyed before the outcome arrives, and
    // `Deliver` then takes the path without a reply.
    service.Post(ShortPath(request), request.form,
                 [this, connection = QPointer(connection), spoil](const Service::Outcome& outcome) {
                   Deliver(outcome, connection, spoil);
                 });
  }

  void Deliver(Service::Outcome outcome, QTcpSocket* connection, const std::function<Reply(Reply)>& spoil) {
    if (connection && connection->state() == QAbstractSocket::ConnectedState) {
      Listener::Send(*connection, spoil ? spoil(outcome.reply) : outcome.reply);
    } else {
      // Without its answer, the sender needs the news like everybody else.
      outcome.news.actor.reset();
    }
    // News goes out whether or not the reply could be sent, because the request has been carried
    // out either way.
    sockets.Publish(outcome.news);
  }

  // Members are built in this order and destroyed in reverse. The service needs the context first,
  // and the listener, the sockets and the timer are gone before the service that their callbacks
  // use.
  Context context;
  Service service{context};
  quint16 port = 0;
  bool madeSample = false;
  std::map<QString, std::deque<std::variant<Fault, Status>>> faults;
  Spoiler spoiler;
  std::vector<std::pair<Request, QPointer<QTcpSocket>>> stalled;
  std::map<QString, std::vector<Fields>> requests;
  Listener listener{[this](const Request& request, QTcpSocket* connection) { Receive(request, connection); }};
  SocketHub sockets{[this](int family, const QString& device) { return service.StoredNotices(family, device); }};
  QTimer dayWatch;
};

Server::Server(Options options) : m_private(std::make_unique<Private>(std::move(options))) {}

// Defined here, where `Private` is a complete type, as the destructor of `std::unique_ptr`
// requires.
Server::~Server() = default;

// Returns an empty string on success, or else a message for the user. The steps build on each
// other: the folder before the files in it, the store before the sample, and the certificate
// before listening.
QString Server::Start() {
  Context& context = m_private->context;
  const Options& options = context.options;
  const QDir folder(options.dataDir);
  if (options.dataDir.isEmpty() || !folder.mkpath(".")) return "Can't make the data folder " + options.dataDir;
  const QString database = folder.filePath("kelvo.sqlite");
  if (const QString error = context.store.Open(database, !options.disposable); !error.isEmpty()) {
    return "Can't open " + database + ": " + error;
  }
  if (options.sample) {
    const SampleAdded added = AddSampleOnce(context);
    if (added == SampleAdded::Failed) return "Can't add the sample family. " + context.store.Error();
    m_private->madeSample = added == SampleAdded::Now;
  }

  const auto tls = LoadOrMakeCertificate(CertificatePath(), folder.filePath("key.pem"));
  if (!tls) return "Can't make the certificate " + CertificatePath();
  m_private->port = m_private->listener.Listen(*tls, options.port);
  if (Port() == 0) return QString("Can't listen on port %1. Is another service using it?").arg(options.port);
  // Has to wait for `Listen`, since `Host` uses the port that it returned.
  context.origin = "https://" + Host();

  m_private->dayWatch.callOnTimeout([this] { CatchUp(); });
  // Checking every minute lets devices that stay connected over midnight hear of the new day
  // without sending a request.
  m_private->dayWatch.start(std::chrono::minutes(1));
  return {};
}

quint16 Server::Port() const { return m_private->port; }

bool Server::MadeSample() const { return m_private->madeSample; }

QString Server::Host() const { return QString("localhost:%1").arg(Port()); }

QString Server::CertificatePath() const {
  return QDir(m_private->context.options.dataDir).absoluteFilePath("cert.pem");
}

// Goes straight to the service, so it takes the short path, meets no planned faults and isn't
// recorded. Its news still reaches the sockets.
QByteArray Server::Post(const QString& path, const Fields& fields) {
  const Service::Outcome outcome = m_private->service.Post(path, {fields, {}});
  m_private->sockets.Publish(outcome.news);
  return outcome.reply.body;
}

void Server::CatchUp() {
  for (const int family : m_private->sockets.Families()) m_private->sockets.Publish(m_private->service.CatchUp(family));
}

void Server::FailNext(const QString& path, Fault fault, int times) {
  auto& faults = m_private->faults[path];
  // Added behind whatever is already planned for the path, so calls for different faults play out
  // in the order they were made.
  faults.insert(faults.end(), times, fault);
}

void Server::RefuseNext(const QString& path, int status) {
  // Any number will do, even one that `Status` doesn't name, because the enum is held as an `int`.
  m_private->faults[path].emplace_back(static_cast<Status>(status));
}

void Server::SpoilWith(Spoiler spoiler) { m_private->spoiler = std::move(spoiler); }

int Server::StalledCount() const { return static_cast<int>(m_private->stalled.size()); }

void Server::ReleaseStalled() {
  // The list is emptied before the first answer, so the loop doesn't walk over one that is
  // changing. Going to `Answer` and not `Receive` keeps the requests from being spoilt or recorded
  // again.
  for (const auto& [request, connection] : std::exchange(m_private->stalled, {}))
    m_private->Answer(request, connection);
}

void Server::DropSockets() { m_private->sockets.DropAll(); }

int Server::SocketCount() const { return m_private->sockets.Count(); }

int Server::NoticesSent() const { return m_private->sockets.Sent(); }

int Server::NoticesReceived() const { return m_private->sockets.Received(); }

int Server::PasswordChecks() const { return m_private->context.passwords.Checks(); }

void Server::HoldPasswordWork(bool held) { m_private->context.passwords.Hold(held); }

// Gives a copy, oldest first. It stays empty unless the server is disposable.
std::vector<Fields> Server::Requests(const QString& path) const {
  const auto found = m_private->requests.find(path);
  return found == m_private->requests.end() ? std::vector<Fields>() : found->second;
}

}  // namespace kelvo::devserver
