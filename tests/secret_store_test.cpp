// The remembered password in the desktop's secret store through QtKeychain.
// Suite KeychainStore needs a session bus with an unlocked keyring
// (run_with_keyring.sh); suite NoKeychainStore runs with a bus address that
// leads nowhere.
#include "secret_store.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace halvane {
namespace {

// A service name of its own per run, so that no other entry is touched.
QString testService() {
  return QStringLiteral("HalvaneTest-%1").arg(QCoreApplication::applicationPid());
}

TEST(KeychainStore, StoresReadsReplacesAndRemoves) {
  const auto store = makeKeychainStore(testService());
  ASSERT_TRUE(store->remove()) << "nothing stored yet counts as removed";
  EXPECT_EQ(store->read(), std::nullopt);

  const QString secret = QStringLiteral("p\u00e4ss w\u00f6rd \u20ac \U0001F511");
  ASSERT_TRUE(store->store(secret));
  EXPECT_EQ(store->read(), secret);
  // Another instance sees the same entry: it lives in the store, not in the object.
  EXPECT_EQ(makeKeychainStore(testService())->read(), secret);

  ASSERT_TRUE(store->store(QStringLiteral("second")));
  EXPECT_EQ(store->read(), QStringLiteral("second"));

  EXPECT_TRUE(store->remove());
  EXPECT_EQ(store->read(), std::nullopt);
  EXPECT_TRUE(store->remove());
}

TEST(KeychainStore, KeysAreSeparate) {
  const auto a = makeKeychainStore(testService(), QStringLiteral("a"));
  const auto b = makeKeychainStore(testService(), QStringLiteral("b"));
  ASSERT_TRUE(a->store(QStringLiteral("one")));
  EXPECT_EQ(b->read(), std::nullopt);
  EXPECT_TRUE(a->remove());
}

TEST(NoKeychainStore, EveryCallFails) {
  if (qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS") != QStringLiteral("unix:path=/nonexistent"))
    GTEST_SKIP() << "needs DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent";
  const auto store = makeKeychainStore(testService());
  EXPECT_FALSE(store->store(QStringLiteral("secret")));
  EXPECT_EQ(store->read(), std::nullopt);
  EXPECT_FALSE(store->remove());
}

}  // namespace
}  // namespace halvane

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
