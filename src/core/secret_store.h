// The desktop's secret store (Secret Service, Credential Manager, Keychain)
// through QtKeychain, behind a small interface that tests can replace.
#pragma once

#include <QString>
#include <memory>
#include <optional>

namespace halvane {

class SecretStore {
 public:
  virtual ~SecretStore() = default;
  // False when no store answers or the store refused.
  virtual bool store(const QString& secret) = 0;
  // std::nullopt when nothing is stored or no store answers.
  virtual std::optional<QString> read() = 0;
  // True when nothing is stored afterwards.
  virtual bool remove() = 0;
};

// The remembered password of Halvane in the desktop's store; each call waits
// for the store's answer (with a time limit) in a local event loop.
std::unique_ptr<SecretStore> makeKeychainStore(const QString& service = QStringLiteral("Halvane"),
                                               const QString& key = QStringLiteral("password"));

// Keeps the secret in memory; `available` false makes every call fail.
class MemorySecretStore : public SecretStore {
 public:
  explicit MemorySecretStore(bool available = true) : available_(available) {}
  bool store(const QString& secret) override;
  std::optional<QString> read() override;
  bool remove() override;
  void setAvailable(bool on) { available_ = on; }

 private:
  bool available_;
  std::optional<QString> secret_;
};

}  // namespace halvane
