// Window tests that open a modal window: what to do inside it once shown.
#pragma once

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <functional>

namespace halvane::test {

// Runs `act`, which opens a modal window of type T, and `inside` on that
// window once it is the active modal one; fails if it never was.
template <typename T>
void withModal(const std::function<void()>& act, const std::function<void(T&)>& inside) {
  bool reached = false;
  QTimer::singleShot(0, [&] {
    QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<T*>(QApplication::activeModalWidget()), 20000);
    reached = true;
    inside(*qobject_cast<T*>(QApplication::activeModalWidget()));
  });
  act();
  QVERIFY(reached);
}

}  // namespace halvane::test
