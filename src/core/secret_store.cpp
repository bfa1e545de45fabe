#include "secret_store.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <qt6keychain/keychain.h>

namespace halvane {

namespace {

constexpr int kTimeLimitMs = 5000;

// Runs a job in a local event loop until it finishes or the time limit
// passes. Returns the finished job, or nullptr after a time-out: the job is
// then left to delete itself whenever the store answers, since destroying a
// running job would stall the queue of later jobs.
std::unique_ptr<QKeychain::Job> run(std::unique_ptr<QKeychain::Job> job) {
  job->setAutoDelete(false);
  QEventLoop loop;
  bool finished = false;
  QObject::connect(job.get(), &QKeychain::Job::finished, &loop, [&finished, &loop] {
    finished = true;
    loop.quit();
  });
  QTimer limit;
  limit.setSingleShot(true);
  QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
  job->start();
  if (!finished) {
    limit.start(kTimeLimitMs);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
  }
  if (finished) return job;
  QObject::disconnect(job.get(), nullptr, &loop, nullptr);
  job->setAutoDelete(true);
  job.release();  // owned by itself from now on
  return nullptr;
}

class KeychainStore : public SecretStore {
 public:
  KeychainStore(QString service, QString key) : service_(std::move(service)), key_(std::move(key)) {}

  bool store(const QString& secret) override {
    if (!QCoreApplication::instance()) return false;
    auto job = std::make_unique<QKeychain::WritePasswordJob>(service_);
    job->setKey(key_);
    job->setTextData(secret);
    const auto done = run(std::move(job));
    return done && done->error() == QKeychain::NoError;
  }

  std::optional<QString> read() override {
    if (!QCoreApplication::instance()) return std::nullopt;
    auto job = std::make_unique<QKeychain::ReadPasswordJob>(service_);
    job->setKey(key_);
    const auto done = run(std::move(job));
    if (!done || done->error() != QKeychain::NoError) return std::nullopt;
    return static_cast<QKeychain::ReadPasswordJob*>(done.get())->textData();
  }

  bool remove() override {
    if (!QCoreApplication::instance()) return false;
    auto job = std::make_unique<QKeychain::DeletePasswordJob>(service_);
    job->setKey(key_);
    const auto done = run(std::move(job));
    return done && (done->error() == QKeychain::NoError || done->error() == QKeychain::EntryNotFound);
  }

 private:
  QString service_;
  QString key_;
};

}  // namespace

std::unique_ptr<SecretStore> makeKeychainStore(const QString& service, const QString& key) {
  return std::make_unique<KeychainStore>(service, key);
}

bool MemorySecretStore::store(const QString& secret) {
  if (!available_) return false;
  secret_ = secret;
  return true;
}

std::optional<QString> MemorySecretStore::read() {
  if (!available_) return std::nullopt;
  return secret_;
}

bool MemorySecretStore::remove() {
  if (!available_) return false;
  secret_.reset();
  return true;
}

}  // namespace halvane
