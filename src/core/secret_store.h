// The desktop's secret store (Secret Service, Credential Manager, Keychain)
// through QtKeychain, behind a small interface that tests can replace.
#pragma once

#include <QString>

#include <chrono>
#include <memory>
#include <optional>

namespace halvane {

// What became of one request to a secret store.
struct SecretOutcome {
  enum class Kind {
    Done,      // the store did what was asked
    Failed,    // no store, or the store refused
    TimedOut,  // the store did not answer within the time limit, or has
               // still not answered an earlier request
  };
  Kind kind = Kind::Done;
  QString reason;  // one line for the user when not done, else empty

  static SecretOutcome done() { return {}; }
  static SecretOutcome failed(QString why) { return {Kind::Failed, std::move(why)}; }
  static SecretOutcome timedOut(QString why) { return {Kind::TimedOut, std::move(why)}; }
  bool ok() const { return kind == Kind::Done; }
};

struct SecretRead : SecretOutcome {
  std::optional<QString> secret;  // std::nullopt when nothing is stored or not done
};

class SecretStore {
 public:
  virtual ~SecretStore() = default;
  virtual SecretOutcome store(const QString& secret) = 0;
  // Done with no secret when nothing is stored.
  virtual SecretRead read() = 0;
  // Done also when nothing was stored.
  virtual SecretOutcome remove() = 0;
};

// The remembered password of Halvane in the desktop's store. Each call waits
// for the store's answer in a local event loop (user input held back), never
// longer than the time limit, prompts included. A store that would have to
// ask the user for a new keyring counts as refusing. Calls made while another
// one waits, or while an earlier request still has no answer, end at once.
// For the application's thread only.
class KeychainStore : public SecretStore {
 public:
  static constexpr std::chrono::milliseconds kDefaultTimeLimit{5000};

  explicit KeychainStore(QString service = QStringLiteral("Halvane"), QString key = QStringLiteral("password"));
  SecretOutcome store(const QString& secret) override;
  SecretRead read() override;
  SecretOutcome remove() override;

  // How long one request may wait for the store, whatever it waits for.
  void setTimeLimit(std::chrono::milliseconds limit) { limit_ = limit; }
  std::chrono::milliseconds timeLimit() const { return limit_; }

 private:
  QString service_;
  QString key_;
  std::chrono::milliseconds limit_ = kDefaultTimeLimit;
};

std::unique_ptr<KeychainStore> makeKeychainStore(const QString& service = QStringLiteral("Halvane"),
                                                 const QString& key = QStringLiteral("password"));

// Keeps the secret in memory; stands in for a store that works, refuses or
// never answers.
class MemorySecretStore : public SecretStore {
 public:
  explicit MemorySecretStore(bool available = true) { setAvailable(available); }
  SecretOutcome store(const QString& secret) override;
  SecretRead read() override;
  SecretOutcome remove() override;
  // False makes every call fail, true makes them work again.
  void setAvailable(bool on);
  // Every call ends with `outcome` until it is set back to done.
  void setOutcome(SecretOutcome outcome) { outcome_ = std::move(outcome); }

 private:
  SecretOutcome outcome_;
  std::optional<QString> secret_;
};

}  // namespace halvane
