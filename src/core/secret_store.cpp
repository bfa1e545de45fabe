#include "core/secret_store.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <qt6keychain/keychain.h>

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID) && !defined(Q_OS_HAIKU)
#define HALVANE_SECRET_SERVICE 1
#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#endif

namespace halvane {

namespace {

// QtKeychain runs one request at a time for the whole program, so a request
// that never got its answer holds up every later one. It is remembered here
// until its answer comes, and later requests end at once instead of each
// waiting out its limit. The same holds for this run of the program once
// the store has left the question for its default keyring unanswered.
QPointer<QKeychain::Job> g_unanswered;
bool g_aliasUnanswered = false;
// Set while a request waits in its local event loop: a request made from
// inside that loop (a second close of the window, say) is refused rather
// than nested.
bool g_waiting = false;

class WaitingFlag {
 public:
  WaitingFlag() { g_waiting = true; }
  ~WaitingFlag() { g_waiting = false; }
  WaitingFlag(const WaitingFlag&) = delete;
  WaitingFlag& operator=(const WaitingFlag&) = delete;
};

// Why a request cannot start now, if it cannot.
std::optional<SecretOutcome> refusal() {
  if (!QCoreApplication::instance())
    return SecretOutcome::failed(
        QCoreApplication::translate("SecretStore", "there is no event loop to wait for the secret store in"));
  if (g_waiting)
    return SecretOutcome::failed(
        QCoreApplication::translate("SecretStore", "another request to the secret store is waiting"));
  if (g_unanswered || g_aliasUnanswered)
    return SecretOutcome::timedOut(
        QCoreApplication::translate("SecretStore", "the secret store has not answered an earlier request"));
  return std::nullopt;
}

SecretOutcome noAnswer(std::chrono::milliseconds limit, const QDeadlineTimer& deadline) {
  if (!deadline.hasExpired())
    return SecretOutcome::timedOut(
        QCoreApplication::translate("SecretStore", "the wait for the secret store was cut short"));
  return SecretOutcome::timedOut(
      QCoreApplication::translate("SecretStore", "the secret store did not answer within %1 s")
          .arg(static_cast<double>(limit.count()) / 1000.0));
}

// Runs the event loop, user input held back, until `signal` of `sender`
// fires or `deadline` passes. True when the signal fired.
template <typename Sender, typename Signal>
bool waitFor(const Sender* sender, Signal signal, const QDeadlineTimer& deadline) {
  QEventLoop loop;
  bool fired = false;
  QObject::connect(sender, signal, &loop, [&fired, &loop] {
    fired = true;
    loop.quit();
  });
  QTimer limit;
  limit.setSingleShot(true);
  limit.setTimerType(Qt::PreciseTimer);
  QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
  limit.start(static_cast<int>(std::max<qint64>(0, deadline.remainingTime())));
  loop.exec(QEventLoop::ExcludeUserInputEvents);
  return fired;
}

#ifdef HALVANE_SECRET_SERVICE
// A password goes into the Secret Service's collection named by the alias
// "default". Without one, the service asks the user to create a new keyring,
// a prompt that nobody answers while the program exits; so the alias is
// asked for first, and its absence counts as a refusal. KDE sessions keep
// the passwords in KWallet, which QtKeychain prefers there.
std::optional<SecretOutcome> newKeyringNeeded(std::chrono::milliseconds limit, const QDeadlineTimer& deadline) {
  if (qEnvironmentVariable("XDG_CURRENT_DESKTOP").contains(QStringLiteral("KDE")) ||
      !qEnvironmentVariableIsEmpty("KDE_FULL_SESSION"))
    return std::nullopt;
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return std::nullopt;  // QtKeychain says why
  auto call = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.secrets"), QStringLiteral("/org/freedesktop/secrets"),
      QStringLiteral("org.freedesktop.Secret.Service"), QStringLiteral("ReadAlias"));
  call << QStringLiteral("default");
  // The call ends with the limit, so that none is left over at exit.
  QDBusPendingCallWatcher watcher(bus.asyncCall(call, static_cast<int>(std::max<qint64>(1, deadline.remainingTime()))));
  const bool answered = waitFor(&watcher, &QDBusPendingCallWatcher::finished, deadline);
  const QDBusPendingReply<QDBusObjectPath> reply = watcher;
  if (!answered || reply.error().type() == QDBusError::NoReply) {
    g_aliasUnanswered = true;
    return noAnswer(limit, deadline);
  }
  if (reply.isError() || reply.value().path() != QStringLiteral("/")) return std::nullopt;
  return SecretOutcome::failed(QCoreApplication::translate(
      "SecretStore", "the secret store has no default keyring, and creating one would need an answer from the user"));
}
#else
std::optional<SecretOutcome> newKeyringNeeded(std::chrono::milliseconds, const QDeadlineTimer&) { return std::nullopt; }
#endif

// Reads and removals search every keyring; a new password goes into the default one.
enum class Target { AnyKeyring, DefaultKeyring };

// One request: refused at once when it cannot start now, else `job` is
// started and waited for until the time limit. A job still running then is
// let go: the store's callbacks hold on to it, so it must live until the
// answer comes, and it deletes itself then. `job` is left empty then.
SecretOutcome request(std::unique_ptr<QKeychain::Job>& job, std::chrono::milliseconds limit, Target target) {
  if (auto refused = refusal()) return *refused;
  const WaitingFlag waiting;
  const QDeadlineTimer deadline(limit);
  if (target == Target::DefaultKeyring) {
    if (auto refused = newKeyringNeeded(limit, deadline)) return *refused;
    if (deadline.hasExpired()) return noAnswer(limit, deadline);
  }
  job->setAutoDelete(false);
  job->start();
  if (waitFor(job.get(), &QKeychain::Job::finished, deadline)) {
    if (job->error() == QKeychain::NoError) return SecretOutcome::done();
    return SecretOutcome::failed(job->errorString().isEmpty()
                                     ? QCoreApplication::translate("SecretStore", "the secret store refused")
                                     : job->errorString());
  }
  QKeychain::Job* left = job.release();
  left->setAutoDelete(true);
  g_unanswered = left;
  QObject::connect(left, &QKeychain::Job::finished, left, [] { g_unanswered = nullptr; });
  return noAnswer(limit, deadline);
}

bool nothingStored(const std::unique_ptr<QKeychain::Job>& job) {
  return job && job->error() == QKeychain::EntryNotFound;
}

}  // namespace

KeychainStore::KeychainStore(QString service, QString key) : service_(std::move(service)), key_(std::move(key)) {}

SecretOutcome KeychainStore::store(const QString& secret) {
  auto write = std::make_unique<QKeychain::WritePasswordJob>(service_);
  write->setKey(key_);
  write->setTextData(secret);
  std::unique_ptr<QKeychain::Job> job = std::move(write);
  return request(job, limit_, Target::DefaultKeyring);
}

SecretRead KeychainStore::read() {
  std::unique_ptr<QKeychain::Job> job = std::make_unique<QKeychain::ReadPasswordJob>(service_);
  job->setKey(key_);
  const SecretOutcome outcome = request(job, limit_, Target::AnyKeyring);
  if (outcome.ok()) return {outcome, static_cast<const QKeychain::ReadPasswordJob&>(*job).textData()};
  if (nothingStored(job)) return {SecretOutcome::done(), std::nullopt};
  return {outcome, std::nullopt};
}

SecretOutcome KeychainStore::remove() {
  std::unique_ptr<QKeychain::Job> job = std::make_unique<QKeychain::DeletePasswordJob>(service_);
  job->setKey(key_);
  const SecretOutcome outcome = request(job, limit_, Target::AnyKeyring);
  return nothingStored(job) ? SecretOutcome::done() : outcome;
}

std::unique_ptr<KeychainStore> makeKeychainStore(const QString& service, const QString& key) {
  return std::make_unique<KeychainStore>(service, key);
}

void MemorySecretStore::setAvailable(bool on) {
  outcome_ =
      on ? SecretOutcome::done() : SecretOutcome::failed(QCoreApplication::translate("SecretStore", "no secret store"));
}

SecretOutcome MemorySecretStore::store(const QString& secret) {
  if (outcome_.ok()) secret_ = secret;
  return outcome_;
}

SecretRead MemorySecretStore::read() { return {outcome_, outcome_.ok() ? secret_ : std::nullopt}; }

SecretOutcome MemorySecretStore::remove() {
  if (outcome_.ok()) secret_.reset();
  return outcome_;
}

}  // namespace halvane
