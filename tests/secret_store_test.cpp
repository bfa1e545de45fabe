// The remembered password in the desktop's secret store through QtKeychain.
// Suite KeychainStore needs a session bus with an unlocked keyring
// (run_with_keyring.sh); suite NoKeychainStore runs with a bus address that
// leads nowhere; suite StandInSecretService plays the Secret Service itself
// on a private session bus (dbus-run-session), one case per process, since a
// store that leaves a request unanswered is not asked again in that process.
#include "core/secret_store.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace halvane {

void PrintTo(SecretOutcome::Kind kind, std::ostream* out) {
  static const char* const names[] = {"done", "failed", "timed out"};
  *out << names[static_cast<int>(kind)];
}

namespace {

using Kind = SecretOutcome::Kind;
using namespace std::chrono_literals;

// A service name of its own per run, so that no other entry is touched.
QString testService() { return QStringLiteral("HalvaneTest-%1").arg(QCoreApplication::applicationPid()); }

std::string show(const SecretOutcome& outcome) {
  return testing::PrintToString(outcome.kind) + ": " + outcome.reason.toStdString();
}

// The three requests, for tables of cases.
struct Request {
  const char* name;
  std::function<SecretOutcome(SecretStore&)> call;
};
const Request kRequests[] = {
    {"store", [](SecretStore& s) { return s.store(QStringLiteral("secret")); }},
    {"read", [](SecretStore& s) -> SecretOutcome { return s.read(); }},
    {"remove", [](SecretStore& s) { return s.remove(); }},
};

TEST(KeychainStore, StoresReadsReplacesAndRemoves) {
  const auto store = makeKeychainStore(testService());
  ASSERT_TRUE(store->remove().ok()) << "nothing stored yet counts as removed";
  const SecretRead none = store->read();
  EXPECT_TRUE(none.ok()) << show(none);
  EXPECT_EQ(none.secret, std::nullopt);

  const QString secret = QStringLiteral("p\u00e4ss w\u00f6rd \u20ac \U0001F511");
  ASSERT_TRUE(store->store(secret).ok());
  EXPECT_EQ(store->read().secret, secret);
  // Another instance sees the same entry: it lives in the store, not in the object.
  EXPECT_EQ(makeKeychainStore(testService())->read().secret, secret);

  ASSERT_TRUE(store->store(QStringLiteral("second")).ok());
  EXPECT_EQ(store->read().secret, QStringLiteral("second"));

  EXPECT_TRUE(store->remove().ok());
  EXPECT_EQ(store->read().secret, std::nullopt);
  EXPECT_TRUE(store->remove().ok());
}

TEST(KeychainStore, KeysAreSeparate) {
  const auto a = makeKeychainStore(testService(), QStringLiteral("a"));
  const auto b = makeKeychainStore(testService(), QStringLiteral("b"));
  ASSERT_TRUE(a->store(QStringLiteral("one")).ok());
  EXPECT_EQ(b->read().secret, std::nullopt);
  EXPECT_TRUE(a->remove().ok());
}

// No bus at all: every request fails at once with a reason; none waits out
// its limit to end as "timed out".
TEST(NoKeychainStore, EveryCallFailsWithAReason) {
  if (qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS") != QStringLiteral("unix:path=/nonexistent"))
    GTEST_SKIP() << "needs DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent";
  const auto store = makeKeychainStore(testService());
  for (const Request& request : kRequests) {
    SCOPED_TRACE(request.name);
    const SecretOutcome outcome = request.call(*store);
    EXPECT_EQ(outcome.kind, Kind::Failed) << show(outcome);
    EXPECT_FALSE(outcome.reason.isEmpty());
  }
  EXPECT_EQ(store->read().secret, std::nullopt);
}

// Plays the Secret Service on the session bus, as a service that never
// answers at all, or as one without a default keyring: creating one opens a
// prompt whose answer never comes, as when nobody is at the desktop.
class FakeSecretService : public QDBusVirtualObject {
 public:
  enum class Behaviour { Silent, NoDefaultKeyring };

  explicit FakeSecretService(Behaviour behaviour)
      : behaviour_(behaviour), bus_(QDBusConnection::connectToBus(QDBusConnection::SessionBus, kConnection)) {
    running_ = bus_.registerVirtualObject(kRoot, this, QDBusConnection::SubPath) &&
               bus_.registerService(QStringLiteral("org.freedesktop.secrets"));
  }
  ~FakeSecretService() override {
    bus_.unregisterService(QStringLiteral("org.freedesktop.secrets"));
    bus_.unregisterObject(kRoot, QDBusConnection::UnregisterTree);
    QDBusConnection::disconnectFromBus(kConnection);
  }

  bool running() const { return running_; }
  void setBehaviour(Behaviour behaviour) { behaviour_ = behaviour; }
  // The methods called so far, in order.
  const QStringList& calls() const { return calls_; }

  QString introspect(const QString&) const override { return {}; }

  bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
    const QString method = message.member();
    calls_ << method;
    if (behaviour_ == Behaviour::Silent) return true;  // no answer, ever
    QVariantList answer;
    if (method == QStringLiteral("GetAll")) {
      answer << QVariantMap();
    } else if (method == QStringLiteral("OpenSession")) {
      if (message.arguments().value(0).toString() != QStringLiteral("plain"))
        return connection.send(message.createErrorReply(QDBusError::NotSupported, QStringLiteral("plain only")));
      answer << QVariant::fromValue(QDBusVariant(QString())) << path(QStringLiteral("/session/1"));
    } else if (method == QStringLiteral("ReadAlias")) {
      answer << QVariant::fromValue(QDBusObjectPath(QStringLiteral("/")));
    } else if (method == QStringLiteral("CreateCollection")) {
      answer << QVariant::fromValue(QDBusObjectPath(QStringLiteral("/"))) << path(QStringLiteral("/prompt/1"));
    } else if (method == QStringLiteral("Prompt")) {
      // The prompt is shown; its Completed signal never comes.
    } else if (method == QStringLiteral("SearchItems")) {
      answer << QVariant::fromValue(QList<QDBusObjectPath>()) << QVariant::fromValue(QList<QDBusObjectPath>());
    } else {
      return connection.send(message.createErrorReply(QDBusError::UnknownMethod, method));
    }
    return connection.send(message.createReply(answer));
  }

 private:
  static inline const QString kConnection = QStringLiteral("fake-secret-service");
  static inline const QString kRoot = QStringLiteral("/org/freedesktop/secrets");
  static QVariant path(const QString& below) { return QVariant::fromValue(QDBusObjectPath(kRoot + below)); }

  Behaviour behaviour_;
  QDBusConnection bus_;
  bool running_ = false;
  QStringList calls_;
};

class StandInSecretService : public testing::Test {
 protected:
  void SetUp() override {
    if (qEnvironmentVariableIsEmpty("HALVANE_PRIVATE_BUS"))
      GTEST_SKIP() << "needs a private session bus (dbus-run-session) and HALVANE_PRIVATE_BUS=1";
  }
  std::string calls(const FakeSecretService& fake) const { return fake.calls().join(QLatin1Char(' ')).toStdString(); }
};

TEST_F(StandInSecretService, NeverAnsweringServiceTimesOutAndHoldsUpNothing) {
  FakeSecretService fake(FakeSecretService::Behaviour::Silent);
  ASSERT_TRUE(fake.running());
  KeychainStore store(testService());
  store.setTimeLimit(200ms);

  // A request made while another waits (from a timer, a second close of the
  // window) is refused, not nested inside the first one's wait.
  std::optional<SecretOutcome> nested;
  QTimer::singleShot(0, [&] { nested = store.store(QStringLiteral("secret")); });
  const SecretRead first = store.read();
  EXPECT_EQ(first.kind, Kind::TimedOut) << show(first);
  EXPECT_FALSE(first.reason.isEmpty());
  EXPECT_FALSE(fake.calls().isEmpty()) << "the request never reached the service";
  ASSERT_TRUE(nested.has_value());
  EXPECT_EQ(nested->kind, Kind::Failed) << show(*nested);

  // The unanswered request still holds QtKeychain's queue; later requests
  // end at once instead of waiting out a limit each (here ten minutes).
  store.setTimeLimit(10min);
  for (const Request& request : kRequests) {
    SCOPED_TRACE(request.name);
    EXPECT_EQ(request.call(store).kind, Kind::TimedOut);
  }
}

// Storing asks the service for its default keyring first: without one, the
// service would open a prompt to create it.
TEST_F(StandInSecretService, StoringAsksForTheDefaultKeyringFirst) {
  FakeSecretService fake(FakeSecretService::Behaviour::NoDefaultKeyring);
  ASSERT_TRUE(fake.running());
  KeychainStore store(testService());

  const SecretOutcome stored = store.store(QStringLiteral("secret"));
  EXPECT_EQ(stored.kind, Kind::Failed) << show(stored);
  EXPECT_FALSE(stored.reason.isEmpty());
  EXPECT_FALSE(fake.calls().contains(QStringLiteral("CreateCollection"))) << calls(fake);
  EXPECT_FALSE(fake.calls().contains(QStringLiteral("Prompt"))) << calls(fake);

  // Reading and removing look in every keyring and need no default one.
  const SecretRead read = store.read();
  EXPECT_TRUE(read.ok()) << show(read);
  EXPECT_EQ(read.secret, std::nullopt);
  const SecretOutcome removed = store.remove();
  EXPECT_TRUE(removed.ok()) << show(removed);

  // A service that leaves the question unanswered: timed out, and nothing
  // more is asked of it in this run (here with ten minutes' limit).
  fake.setBehaviour(FakeSecretService::Behaviour::Silent);
  store.setTimeLimit(200ms);
  const SecretOutcome unanswered = store.store(QStringLiteral("secret"));
  EXPECT_EQ(unanswered.kind, Kind::TimedOut) << show(unanswered);
  store.setTimeLimit(10min);
  for (const Request& request : kRequests) {
    SCOPED_TRACE(request.name);
    EXPECT_EQ(request.call(store).kind, Kind::TimedOut);
  }
}

}  // namespace
}  // namespace halvane

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
