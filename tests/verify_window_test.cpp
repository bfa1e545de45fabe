#include <QTest>
class VerifyWindowTest : public QObject {
  Q_OBJECT
};
QTEST_MAIN(VerifyWindowTest)
#include "verify_window_test.moc"
